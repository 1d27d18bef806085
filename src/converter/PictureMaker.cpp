#include "converter/PictureMaker.h"

#include "base/Failure.h"
#include "objects/Decoding.h"
#include "store/Objects.h"
#include "ui/Twips.h"

#include <QFileInfo>
#include <QPainter>

namespace zeb {
namespace {

constexpr qsizetype kCacheBytes = 16 << 20;

/// Enough for a sharp print; more dots would only make the test file heavier.
constexpr double kMostDotsPerPixel = 4;

/// No screen is larger, whatever a damaged item says about its box.
constexpr double kLargestBoxTwips = ui::twips(8000);

QString reasonText(const Failure& failure)
{
    return failure.numberText() + " - " + failure.description();
}

QSizeF shownSize(QSizeF natural, const std::optional<QSizeF>& box)
{
    const QSizeF onePixel(ui::kTwipsPerPixel, ui::kTwipsPerPixel);
    // An item that has never been laid out has no box to fit into.
    if (box && box->width() >= onePixel.width() && box->height() >= onePixel.height())
        natural.scale(box->boundedTo({kLargestBoxTwips, kLargestBoxTwips}), Qt::KeepAspectRatio);
    return natural.expandedTo(onePixel);
}

QByteArray pngOf(const ObjectPicture& picture, const PictureStyle& style)
{
    const QSizeF twips = shownSize(picture.naturalSize(), style.box);
    const QSizeF pixels = twips / ui::kTwipsPerPixel;
    const double density = std::clamp(picture.image().width() / pixels.width(), 1.0, kMostDotsPerPixel);

    QImage image(keptSize(pixels * density), QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();
    image.fill(style.back);
    QPainter painter(&image);
    painter.drawImage(image.rect(), picture.rendered(image.size()));
    if (style.contour) {
        // Half of the line falls outside the picture.
        painter.setPen(QPen(Qt::black, 2 * std::round(density), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(image.rect()));
    }
    painter.end();
    return encodePng(std::move(image), twips);
}

} // namespace

PictureMaker::PictureMaker(const Bank& bank) : m_bank(bank), m_drawn(kCacheBytes) {}

PictureMaker::Outcome PictureMaker::OleToImage(ObjectId id, const PictureStyle& style)
{
    const QSizeF box = style.box.value_or(QSizeF());
    const QString key = QString::asprintf("%d %.0f %.0f %x %d", id, box.width(), box.height(),
                                          style.back.rgb(), style.contour);
    if (const Outcome* drawn = m_drawn.object(key))
        return *drawn;

    Outcome outcome = draw(id, style);
    m_drawn.insert(key, new Outcome(outcome), outcome.png.capacity() + 256);
    return outcome;
}

PictureMaker::Outcome PictureMaker::draw(ObjectId id, const PictureStyle& style) const
{
    const std::optional<QByteArray> blob = objectBlob(m_bank, id);
    if (!blob) {
        return {.ErrorText =
                    "Нарушение информационной целостности. В исходном zeb-файле отсутствует OLE-объект {{" +
                    QString::number(id) + "}}."};
    }

    const StoredObject object = decodeObject(*blob).value_or(StoredObject());
    const auto failed = [&](const Failure& failure) -> Outcome {
        const QString lostLink = object.isLinked() ? "Потерян Связный объект " + object.link + "\r\n" : "";
        return {.ErrorText = lostLink + reasonText(failure)};
    };
    if (object.isLinked() && !QFileInfo::exists(object.link))
        return failed({ErrorNumber::FileNotFound, "Файл не найден."});
    const ObjectPicture picture(object);
    if (picture.isEmpty())
        return failed({ErrorNumber::Corrupt, "Изображение объекта повреждено."});
    return {.png = pngOf(picture, style)};
}

} // namespace zeb
