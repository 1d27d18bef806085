#pragma once

#include "generation/windows/FormControls.h"
#include "store/Regim.h"

#include <QWidget>

class QLineEdit;

namespace zeb {

/// The generator's six frames of parameters, `Picture2`.
class RegimPanel : public QWidget {
public:
    RegimPanel();

    void showRegim(const Regim& regim);

    /// `regim` with the parameters that the frames show.
    Regim applyTo(Regim regim) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The indexes of `CheckScreen`.
    enum Screen { TimeSpent, TimeLeft, ItemsLeft, ItemsShown, TesteeChooses };

    void build();
    QLayout* timeLimits();

    /// A choice offers the one form of the counter, or of the clock, that suits it.
    void followAlgorithm();
    void followTimeMode();
    void offer(Screen box, bool offered);

    int typedMinutes() const;
    Display display(Screen one, Screen other) const;
    bool hasFixedOrder() const;

    QButtonGroup* OptAlgTesting;
    QButtonGroup* OptTimeLimit;
    QButtonGroup* OptRezult;
    CheckBoxes OptControl;
    CheckBoxes CheckOcenka;
    CheckBoxes CheckScreen;
    QLineEdit* InputTime;
};

} // namespace zeb
