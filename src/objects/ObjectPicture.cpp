#include "objects/ObjectPicture.h"

#include "objects/Decoding.h"
#include "ui/Twips.h"

#include <QBuffer>

namespace zeb {
namespace {

constexpr double kTwipsPerMeter = 1440 / 0.0254;
constexpr int kLargestTwips = ui::twips(32000);

bool statesResolution(const QByteArray& bytes)
{
    return rasterFormat(bytes) == "png" &&
           QByteArrayView(bytes).first(qMax(0, bytes.indexOf("IDAT"))).contains("pHYs");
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
    if (!isEmpty() && !object.size.isEmpty())
        m_size = withinBounds(object.size);
}

ObjectPicture ObjectPicture::ofFile(const QByteArray& bytes)
{
    const DecodedImage decoded = rasterFormat(bytes).isEmpty() ? decodeSvg(bytes) : decodeRaster(bytes);
    if (decoded.image.isNull())
        return {};

    QSizeF twips = QSizeF(decoded.size) * ui::kTwipsPerPixel;
    if (statesResolution(bytes)) {
        twips = {decoded.size.width() * kTwipsPerMeter / qMax(1, decoded.image.dotsPerMeterX()),
                 decoded.size.height() * kTwipsPerMeter / qMax(1, decoded.image.dotsPerMeterY())};
    }
    ObjectPicture picture;
    picture.m_image = decoded.image;
    picture.m_size = withinBounds(twips);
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
    image.setDotsPerMeterX(roundHalfEven(image.width() * kTwipsPerMeter / twips.width()));
    image.setDotsPerMeterY(roundHalfEven(image.height() * kTwipsPerMeter / twips.height()));
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

} // namespace zeb
