#pragma once

#include "generation/windows/FormControls.h"
#include "store/Identity.h"
#include "store/Regim.h"

#include <QWidget>

// The two panels of the family of tests, which only show.

namespace zeb {

/// `Picture1`: what the author has said about the bank.
QWidget* identityPanel(const Identity& identity);

/// `Picture3`: the parameters of a test, in words.
class RegimSummary : public QWidget {
public:
    RegimSummary();

    void ShowRegim(const Regim& regim);

private:
    /// The indexes of `TxT3`.
    enum Line { AlgorithmLine = 1, TimeLine, VerdictLine, CounterLine, TimerLine, LineEnd };

    CheckBoxes Check1;
    CheckBoxes Check2;
    std::array<QLabel*, LineEnd> TxT3{};
};

} // namespace zeb
