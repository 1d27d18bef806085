/*
 * Gives an object a decoded image and a size in twips, and writes images back as PNGs that carry
 * such a size. Dots and twips are kept apart, because decoding may change the number of dots but
 * must not change how large the picture shows.
 */
#include "objects/ObjectPicture.h"

#include "objects/Decoding.h"
#include "ui/Twips.h"

#include <QBuffer>
#include <QDataStream>

namespace zeb {
namespace {

constexpr double kTwipsPerMeter = 1440 / 0.0254;
constexpr int kLargestTwips = ui::twips(32000);

/// Of one dot, in twips. Read from the PNG itself: QImage passes off the screen's resolution as a stated one.
QSizeF dotSize(const QByteArray& bytes)
{
    const qsizetype chunk = rasterFormat(bytes) == "png" ? bytes.indexOf("pHYs") : -1;
    // The chunk has to stand before the image data; a later match could be chance bytes within it.
    if (chunk >= 0 && chunk < bytes.indexOf("IDAT")) {
        quint32 across = 0;
        quint32 down = 0;
        bool perMeter = false;
        // After the four letters of the name come two big-endian numbers and a unit byte. 11811
        // dots per metre, or 300 per inch, make a dot 4.8 twips.
        QDataStream(bytes.mid(chunk + 4, 9)) >> across >> down >> perMeter;
        if (perMeter && across > 0 && down > 0)
            return {kTwipsPerMeter / across, kTwipsPerMeter / down};
    }
    return {ui::kTwipsPerPixel, ui::kTwipsPerPixel};
}

QSize withinBounds(QSizeF twips)
{
    if (twips.width() > kLargestTwips || twips.height() > kLargestTwips)
        twips.scale(kLargestTwips, kLargestTwips, Qt::KeepAspectRatio);
    return twips.toSize().expandedTo({1, 1});
}

} // namespace

ObjectPicture::ObjectPicture(const StoredObject& object)
    : ObjectPicture(ofFile(object.picture.isEmpty() ? object.data : object.picture))
{
    // A size stored with the object wins over the one that follows from the file.
    if (!isEmpty() && !object.size.isEmpty())
        m_size = withinBounds(object.size);
}

ObjectPicture ObjectPicture::ofFile(const QByteArray& bytes)
{
    const DecodedImage decoded = rasterFormat(bytes).isEmpty() ? decodeSvg(bytes) : decodeRaster(bytes);
    if (decoded.image.isNull())
        return {};

    const QSizeF dot = dotSize(bytes);
    ObjectPicture picture;
    picture.m_image = decoded.image;
    picture.m_size = withinBounds({decoded.size.width() * dot.width(), decoded.size.height() * dot.height()});
    return picture;
}

QImage ObjectPicture::rendered(QSize dots) const
{
    if (isEmpty() || dots.isEmpty())
        return {};
    return m_image.scaled(dots, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray encodePng(QImage image, QSizeF twips)
{
    // The reverse of dotSize: 1000 dots over 4800 twips give 11811 per metre. Both sides of the
    // size must be above 0.
    image.setDotsPerMeterX(roundHalfEven(image.width() * kTwipsPerMeter / twips.width()));
    image.setDotsPerMeterY(roundHalfEven(image.height() * kTwipsPerMeter / twips.height()));
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

} // namespace zeb
