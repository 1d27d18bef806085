#pragma once

#include "converter/Progress.h"

#include <QTimer>
#include <QWidget>

#include <mutex>

class QFrame;
class QLabel;

namespace zeb {

/// The progress bar, and in its place the text that is being encoded. It looks at the latest report a few
/// times a second while it is visible, so reporting costs the conversion next to nothing.
class ProgressDisplay : public QWidget {
public:
    explicit ProgressDisplay(QWidget* parent);

    /// From any thread.
    void note(const ConversionProgress& progress);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showLatest();

    std::mutex m_mutex;
    ConversionProgress m_latest;
    QTimer m_timer;

    QFrame* S_pr;
    QLabel* progress1; ///< the whole bar
    QLabel* progress2; ///< its filled part, with the same text in other colours
    QLabel* Label1;
};

} // namespace zeb
