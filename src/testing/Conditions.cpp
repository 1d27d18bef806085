/*
 * Turns a test's settings into definite display and timing conditions, and tells whether any
 * display is left to the testee.
 */
#include "testing/Conditions.h"

namespace zeb {

Conditions conditionsOf(const Regim& regim)
{
    // The minutes are taken over only for WholeTest; in other modes the limit is 0.
    return {.RegimTimeMode = regim.timeMode == TimeMode::TesteeChooses ? TimeMode::None : regim.timeMode,
            .RegimTimeLimit = regim.timeMode == TimeMode::WholeTest ? regim.minutes : 0,
            .RegimShowResult = regim.verdicts != Display::Hidden,
            .RegimShowTimer = regim.timer != Display::Hidden,
            .RegimShowCounter = regim.counter != Display::Hidden};
}

bool testeeChoosesDisplay(const Regim& regim)
{
    return regim.verdicts == Display::TesteeChooses || regim.timer == Display::TesteeChooses ||
           regim.counter == Display::TesteeChooses;
}

} // namespace zeb
