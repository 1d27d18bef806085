#pragma once

#include "testing/Attempt.h"
#include "testing/Timekeeper.h"
#include "testing/windows/TestBar.h"
#include "ui/windows/Window.h"

class QTimer;

namespace zeb {

class AttemptView;
class VerdictBox;

/// The testing window. It presents an item, takes the answer and keeps the time; what comes after an item is
/// up to its two kinds, the trial of one item and the run of a test.
class ZEB_Test : public ui::Window {
public:
    /// The window cannot be closed in passing: that is the same as "Прервать".
    void reject() override;

protected:
    ZEB_Test(QWidget* parent, const QString& caption, const Bank& bank, const Conditions& conditions,
             const Clock& clock, Random& random);

    /// Presents the first or the next item with PrepareFormTZ, or ends the testing.
    virtual void presentNext() = 0;

    /// The presented item has got its verdict. That happens once at most.
    virtual void checked(const Attempt&) {}

    /// Whether "Пропустить" is offered.
    virtual bool allowsSkipping() const { return false; }
    virtual void skipped() {}

    /// By the testee's wish, or because the time for the whole test has run out.
    virtual void endEarly(bool interrupted) = 0;

    void PrepareFormTZ(Item item);
    void showCounter(int count);

    /// Stops the time and hides the item and the bar, for good.
    void endTesting();

    void firstShown() override { moveOn(); }
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void answerChanged();
    void check();
    void goNext();
    void moveOn();
    void askToInterrupt();
    void tick();
    void itemTimeIsUp();
    void enableButtons();
    void writeErrorNote();

    const Bank& m_bank;
    const bool m_showsVerdicts;
    const Clock& m_clock;
    Random& m_random;
    const QString CalcPath;
    Timekeeper m_time;
    std::optional<Attempt> m_attempt; ///< nothing between two items
    bool m_ended = false;
    bool m_f5Down = false; ///< its press has reached the window

    AttemptView* m_view;
    VerdictBox* m_verdictBox;
    TestBar m_bar;
    QTimer* m_timer;
};

} // namespace zeb
