/*
 * Turns the bytes of a picture into an image of bounded size, together with the size that the file
 * itself states. Raster files are recognised by their first bytes, measured from the header and
 * refused if too large before any dots are decoded. An SVG is first passed through safeSvg and
 * then drawn. Both ways limit the dots through keptSize.
 */
#include "objects/Decoding.h"

#include "objects/SafeSvg.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace zeb {
namespace {

constexpr double kMostFileDots = 64e6;
constexpr int kLongestSide = 32000;

constexpr double kSvgMagnification = 4;
constexpr double kShortestSvgDots = 1000;
constexpr double kLongestSvgDots = 2000;

double area(QSizeF size)
{
    return size.width() * size.height();
}

/// Reads by the signature alone, so that no other decoder is ever tried.
class RasterReader : public QImageReader {
public:
    explicit RasterReader(const QByteArray& bytes)
    {
        m_buffer.setData(bytes);
        setDevice(&m_buffer);
        setFormat(rasterFormat(bytes));
        setAutoDetectImageFormat(false);
        setAutoTransform(true);
    }

    // Members are destroyed before the base class, so the reader has to let go of m_buffer while
    // it still exists.
    ~RasterReader() { setDevice(nullptr); }

private:
    QBuffer m_buffer;
};

} // namespace

QByteArray rasterFormat(const QByteArray& bytes)
{
    constexpr std::pair<const char*, const char*> kSignatures[] = {
        {"\x89PNG", "png"}, {"\xff\xd8\xff", "jpeg"}, {"BM", "bmp"}, {"GIF8", "gif"}};
    for (const auto& [signature, format] : kSignatures) {
        if (bytes.startsWith(signature))
            return format;
    }
    return {};
}

QSize keptSize(QSizeF dots)
{
    // 4000 by 4000 is 16e6 dots, so each side is multiplied by sqrt(4e6 / 16e6) = 0.5, giving 2000
    // by 2000. A strip whose short side rounds to 0 keeps one dot there.
    return (dots * std::min(1.0, std::sqrt(kMostKeptDots / area(dots)))).toSize().expandedTo({1, 1});
}

QSize rasterSize(const QByteArray& bytes)
{
    if (rasterFormat(bytes).isEmpty())
        return {};
    const QSize size = RasterReader(bytes).size();
    // An unreadable header gives -1 by -1, which passes both limits but still counts as empty for
    // the caller.
    return area(size) <= kMostFileDots && qMax(size.width(), size.height()) <= kLongestSide ? size : QSize();
}

DecodedImage decodeRaster(const QByteArray& bytes)
{
    QSize size = rasterSize(bytes);
    if (size.isEmpty())
        return {};
    RasterReader reader(bytes);
    if (keptSize(size) != size)
        reader.setScaledSize(keptSize(size));
    // The header's size and the scaled size are both meant before the turn that the file asks for.
    // So a 4000 by 3000 photo with a quarter turn is reported as 3000 by 4000, and only after the
    // scaling is set.
    if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        size.transpose();
    return {reader.read(), size};
}

DecodedImage decodeSvg(const QByteArray& bytes)
{
    const QByteArray safe = safeSvg(bytes);
    QSvgRenderer renderer;
    if (safe.isEmpty() || !renderer.load(safe) || renderer.defaultSize().isEmpty())
        return {};

    const QSize size = renderer.defaultSize();
    // The longer side decides: 100 by 50 would give 400, is raised to 1000 and is drawn as 1000 by
    // 500.
    const double side =
        std::clamp(kSvgMagnification * qMax(size.width(), size.height()), kShortestSvgDots, kLongestSvgDots);
    QImage image(keptSize(QSizeF(size).scaled(side, side, Qt::KeepAspectRatio)),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the drawing may leave parts uncovered.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    painter.end();
    return {image, size};
}

} // namespace zeb
