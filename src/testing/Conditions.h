#pragma once

#include "store/Regim.h"

namespace zeb {

/// What the testing window shows and how it keeps time. The initial values are those of an item's trial.
struct Conditions {
    TimeMode RegimTimeMode = TimeMode::EachItem; ///< never TesteeChooses
    float RegimTimeLimit = 0;                    ///< of the whole test, in minutes
    bool RegimShowResult = true;
    bool RegimShowTimer = true;
    bool RegimShowCounter = true;

    bool operator==(const Conditions&) const = default;
};

/// The test's own conditions. What it leaves to the testee is shown and not limited.
Conditions conditionsOf(const Regim& regim);

bool testeeChoosesDisplay(const Regim& regim);

} // namespace zeb
