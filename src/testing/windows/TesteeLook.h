#pragma once

#include <QColor>

namespace zeb {

/// The back colour of the dialogs before a run and of the results after it.
constexpr QColor kTesteeBlue(0xa0, 0xdf, 0xff);

/// A dialog with a title bar and no box that closes it.
constexpr Qt::WindowFlags kWithoutControlBox = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

} // namespace zeb
