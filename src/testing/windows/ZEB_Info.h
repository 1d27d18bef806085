#pragma once

#include "testing/Conditions.h"

class QWidget;

namespace zeb {

/// The conditions of a run. The testee is asked about those that the test leaves open, if there are any.
Conditions ShowInfoOptions(QWidget* parent, const Regim& regim);

} // namespace zeb
