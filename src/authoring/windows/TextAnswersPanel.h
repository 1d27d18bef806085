#pragma once

#include "authoring/windows/AnswersPanel.h"

class QLineEdit;

namespace zeb {

/// Answers that are typed: an edit line over their list. The commands work on what the line holds, and
/// choosing an entry puts it there.
class TextAnswersPanel : public AnswersPanel {
public:
    explicit TextAnswersPanel(const Item& item);

private:
    QString optionInHand() const override;
    void keyPressEvent(QKeyEvent* event) override;

    int placeOfLine() const;
    void takeSelected();
    void addAnswer();
    void removeAnswer();

    QLineEdit* OtvetEtalon;
};

} // namespace zeb
