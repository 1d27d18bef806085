#pragma once

#include <QByteArray>

namespace zeb {

/// The drawing without its references to outside files, which Qt's renderer would follow. Empty when it is
/// not well-formed, or is so large, deep or repetitive that drawing it might never end.
QByteArray safeSvg(const QByteArray& svg);

} // namespace zeb
