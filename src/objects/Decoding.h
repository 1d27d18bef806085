#pragma once

#include <QImage>

// Pictures come with other people's banks, so decoding one is bounded in time and memory and reads nothing
// but the bytes given.

namespace zeb {

/// A larger picture is scaled down to this many dots when it is decoded.
constexpr double kMostKeptDots = 4e6;

struct DecodedImage {
    QImage image; ///< null when the bytes could not be decoded
    QSize size;   ///< in the file's own pixels, of which `image` may have fewer or more
};

/// "png", "jpeg", "bmp" or "gif", by the first bytes; empty for anything else.
QByteArray rasterFormat(const QByteArray& bytes);

/// From the header alone. Empty when the picture is unreadable or too large to decode.
QSize rasterSize(const QByteArray& bytes);

DecodedImage decodeRaster(const QByteArray& bytes);

/// Drawn finely enough to be enlarged and printed.
DecodedImage decodeSvg(const QByteArray& bytes);

/// The size itself, or one of the same proportions that has kMostKeptDots.
QSize keptSize(QSizeF dots);

} // namespace zeb
