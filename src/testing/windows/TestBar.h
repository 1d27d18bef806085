#pragma once

#include "testing/Conditions.h"

class QLabel;
class QPushButton;
class QWidget;

namespace zeb {

/// `PctDown`, the strip at the bottom of the testing window, and its controls.
struct TestBar {
    TestBar(const Conditions& conditions, bool hasCalculator);

    QPushButton* help;
    QPushButton* calculator;
    QPushButton* rearrange;
    QPushButton* ready; ///< hidden when no verdicts are shown: `next` then takes the answer
    QPushButton* next;
    QPushButton* skip;
    QPushButton* interrupt;
    QLabel* LblNumberTZ;
    QLabel* LblTime;
    QWidget* PctDown; ///< owns the others, and is to be given to a layout
};

} // namespace zeb
