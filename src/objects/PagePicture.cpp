/*
 * Finds the ink of a PDF's first page in a coarse rendering, then renders just that part finely.
 * Page holds the loaded document and the coarse survey; inkWithin() gives a box in survey dots and
 * crop() turns it into the final picture and its size in twips. For a formula, framesOf() first
 * narrows the search to the middle one of three printed frames.
 */
#include "objects/PagePicture.h"

#include "base/Failure.h"
#include "objects/Decoding.h"

#include <QBuffer>
#include <QPdfDocument>

#include <vector>

namespace zeb {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kSurveyDotsPerPoint = 2;
constexpr double kFinestDotsPerPoint = 12;

// In the survey's dots.
constexpr int kMargin = 4;
constexpr int kFrameLine = 4;

/// The first page of a PDF, with a coarse picture of it in which its ink is looked for.
class Page {
public:
    explicit Page(const QByteArray& pdf)
    {
        m_file.setData(pdf);
        m_file.open(QIODevice::ReadOnly);
        m_document.load(&m_file);
        if (m_document.status() == QPdfDocument::Status::Ready && m_document.pageCount() > 0)
            m_points = m_document.pagePointSize(0);
        if (!m_points.isEmpty())
            m_survey = m_document.render(0, keptSize(m_points * kSurveyDotsPerPoint));
        // One test covers a failed load, a document without pages, a page without size and a
        // failed rendering, since each leaves the survey null.
        if (m_survey.isNull())
            throw Failure(ErrorNumber::Explained,
                          "Документ не читается: файл поврежден или защищен паролем.");
    }

    QRect whole() const { return m_survey.rect(); }

    bool hasInk(int x, int y) const
    {
        const QRgb dot = m_survey.pixel(x, y);
        // Nearly transparent and nearly white dots count as bare paper, so faint smoothing does
        // not widen the ink.
        return qAlpha(dot) > 8 && qGray(dot) < 248;
    }

    QRect inkWithin(const QRect& area) const
    {
        QRect ink;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (hasInk(x, y))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        if (ink.isEmpty())
            throw Failure(ErrorNumber::Explained, "На первой странице документа ничего нет.");
        return ink;
    }

    PagePicture crop(const QRect& ink)
    {
        // The margin is cut at the page's edge. Ink of 100 x 50 dots well inside the page becomes
        // 108 x 58 dots, or 54 x 29 points, which makes 1080 x 580 twips.
        const QRect area = (ink + (QMargins() + kMargin)) & whole();
        const QSizeF points = QSizeF(area.size()) * (m_points.width() / m_survey.width());
        const QSize dots = keptSize(points * kFinestDotsPerPoint);
        // Taken from what keptSize() returned, not from the constant, so the scale fits the dots
        // really granted.
        const double zoom = double(dots.width()) / area.width();

        QPdfDocumentRenderOptions options;
        options.setScaledSize(m_survey.size() * zoom);
        options.setScaledClipRect({area.topLeft() * zoom, dots});
        return {m_document.render(0, dots, options), (points * kTwipsPerPoint).toSize()};
    }

private:
    QBuffer m_file;
    QPdfDocument m_document;
    QSizeF m_points;
    QImage m_survey;
};

/// The boxes that stand one above the other and are as wide as all the ink, found by their left sides.
std::vector<QRect> framesOf(const Page& page)
{
    const QRect ink = page.inkWithin(page.whole());
    std::vector<QRect> frames;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        if (!page.hasInk(ink.left(), y))
            continue;
        // A new box starts after at least one bare row: ink in rows 10-29 and 40-59 of the left
        // column gives two boxes.
        if (frames.empty() || frames.back().bottom() + 1 < y)
            frames.emplace_back(ink.left(), y, ink.width(), 1);
        frames.back().setBottom(y);
    }
    return frames;
}

} // namespace

PagePicture pagePicture(const QByteArray& pdf)
{
    Page page(pdf);
    return page.crop(page.inkWithin(page.whole()));
}

PagePicture formulaPicture(const QByteArray& pdf)
{
    Page page(pdf);
    const std::vector<QRect> frames = framesOf(page);
    // The width test keeps a narrow formula, whose own left edge may break into three runs, from
    // being taken for frames.
    const bool framed = frames.size() == 3 && frames[1].width() > page.whole().width() / 2;
    const QRect room = framed ? frames[1] - (QMargins() + kFrameLine) : page.whole();
    const QRect ink = page.inkWithin(room);
    // Ink this close to the edge has probably been cut off. The test also leaves room for the
    // margin that crop() adds, so the frame's line stays out of the picture.
    if (!(room - (QMargins() + kMargin)).contains(ink))
        throw Failure(ErrorNumber::Explained, "Формула не помещается на странице. Разбейте ее на строки "
                                              "(команда newline) или уменьшите шрифт.");
    return page.crop(ink);
}

} // namespace zeb
