#pragma once

#include "e2e/Sight.h"

namespace zeb::test {

/// Looks at the application from inside and changes nothing. `pointer` is where it last saw the mouse.
Sight survey(QPoint pointer);

} // namespace zeb::test
