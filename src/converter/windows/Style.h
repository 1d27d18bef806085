#pragma once

#include <QColor>

namespace zeb {

/// Of the converter's buttons, paths and progress bar, on its black window.
constexpr QColor kConverterAccent(0x68, 0x75, 0xa8);

} // namespace zeb
