#pragma once

class QString;
class QWidget;

// The modal window ZEB_Help in its three uses.

namespace zeb {

/// How an item of this form is answered.
void showAnswerRules(QWidget* parent, int tipTZ);

/// What to revise after a wrong answer.
void showRevisionComment(QWidget* parent, const QString& topicLine);

/// The protocol file of a run, over the results panel. Of a file that does not exist only the path is shown.
void showRecommendations(QWidget* parent, const QString& path, const QWidget& resultsPanel);

} // namespace zeb
