/*
 * Prints a window's picture or lines of text. printWindow and printLines each hand a paint
 * function to printDocument, which runs it on a worker thread through whileBusy. Windows under the
 * same topmost parent share one printer, so what is chosen in setUpPrinter holds for their later
 * documents.
 */
#include "ui/windows/Printing.h"

#include "ui/Look.h"
#include "ui/windows/Busy.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Prompts.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPrintDialog>
#include <QScopeGuard>

namespace zeb::ui {
namespace {

constexpr auto kPrinterName = "Printer";

class OwnedPrinter : public QObject {
public:
    explicit OwnedPrinter(QObject* owner) : QObject(owner)
    {
        constexpr double kMargin = 12;
        printer.setPageMargins({kMargin, kMargin, kMargin, kMargin}, QPageLayout::Millimeter);
    }

    QPrinter printer{QPrinter::HighResolution};
};

/// Paints a document and ends it. `paint` is given the page's printable size and runs on a worker thread.
void printDocument(QWidget& window, const QString& title,
                   const std::function<bool(QPrinter&, QPainter&, QSizeF page)>& paint)
{
    QPrinter& printer = printerOf(window);
    printer.setDocName(title);
    const bool printed = whileBusy([&] {
        // Where no printer is installed Qt falls back to a PDF file, which has no name until one is chosen.
        if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
            return false;
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        painter.resetTransform(); // else the printer's engine keeps the scale of the document before
        // The order counts: painting comes first, end then finishes the document, and only after
        // that is the printer's state asked.
        return paint(printer, painter, QSizeF(printer.width(), printer.height())) && painter.end() &&
               printer.printerState() != QPrinter::Error;
    });
    // By now whileBusy has returned, so the message appears in the caller's thread and without the
    // busy pointer.
    if (!printed)
        ShowErrS(&window, Coded::PrinterFailed);
}

QImage sharpImageOf(QWidget& window)
{
    constexpr double kDotsAlongPage = 4000;
    // A window of 1000 by 700 gets a ratio of 4 and an image of 4000 by 2800. For a very large
    // window the ratio would round to 0, hence the lower bound.
    const int ratio = std::max(1, qRound(kDotsAlongPage / std::max(window.width(), window.height())));
    QImage image(window.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    window.render(&image);
    return image;
}

} // namespace

QPrinter& printerOf(QWidget& window)
{
    QWidget* owner = &window;
    while (owner->parentWidget())
        owner = owner->parentWidget();
    // OwnedPrinter has no Q_OBJECT macro, so findChild cannot ask for its type. It is found by
    // name and then cast; a null result passes through the cast.
    auto* owned =
        dynamic_cast<OwnedPrinter*>(owner->findChild<QObject*>(kPrinterName, Qt::FindDirectChildrenOnly));
    return (owned ? owned : named<OwnedPrinter>(kPrinterName, owner))->printer;
}

void setUpPrinter(QWidget& window)
{
    QPrintDialog dialog(&printerOf(window), &window);
    dialog.setObjectName("OpenLog");
    dialog.setWindowTitle("Установка принтера");
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize);
    // Its button would say "Печать", though nothing is printed yet.
    for (const auto* buttons : dialog.findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly)) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText("ОК");
    }
    dialog.exec();
}

void printWindow(QWidget& window)
{
    // Rendered before the worker starts, as the paint function may not touch the window.
    const QImage image = sharpImageOf(window);
    QPrinter& printer = printerOf(window);
    // Remembers the orientation before it is changed below, and puts it back however printing
    // ends.
    const auto restore = qScopeGuard(
        [&printer, chosen = printer.pageLayout().orientation()] { printer.setPageOrientation(chosen); });
    printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);

    printDocument(window, window.windowTitle(), [&](QPrinter&, QPainter& painter, QSizeF page) {
        painter.setRenderHint(QPainter::LosslessImageRendering);
        // Fills the page as far as its shape allows, from the top left: 4000 by 2800 on a page of
        // 6000 by 4500 becomes 6000 by 4200.
        painter.drawImage(QRectF({}, QSizeF(image.size()).scaled(page, Qt::KeepAspectRatio)), image);
        return true;
    });
}

void printLines(QWidget& window, const QString& title, const QStringList& lines, int columns)
{
    QFont font = monoFont(10);
    font.setHintingPreference(QFont::PreferNoHinting);

    printDocument(window, title, [&](QPrinter& printer, QPainter& painter, QSizeF page) {
        const QFontMetricsF metrics(font, &printer);
        // Makes a full line exactly as wide as the page: if 80 columns measure 8000 and the page
        // 6000, the scale is 0.75. `columns` must be above zero, since it also steps the loop
        // below.
        const double scale = page.width() / metrics.horizontalAdvance(QString(columns, u'-'));
        // Line spacing is measured unscaled, so the page's height is divided by the scale first.
        // At least 1, because the row is a remainder by this number.
        const int linesOnPage = std::max(1, static_cast<int>(page.height() / scale / metrics.lineSpacing()));
        painter.setFont(font);
        painter.scale(scale, scale);

        int printed = 0;
        for (const QString& line : lines) {
            // The test for 0 gives an empty line its row. At 80 columns, a line of 200 characters
            // takes three rows, starting at 0, 80 and 160.
            for (qsizetype at = 0; at == 0 || at < line.size(); at += columns, ++printed) {
                const int row = printed % linesOnPage;
                // The first page is already open when painting begins, so a new one is asked for
                // only from the second page on.
                if (row == 0 && printed > 0 && !printer.newPage())
                    return false;
                // drawText takes the baseline, so the ascent keeps the first row wholly on the
                // page.
                painter.drawText(QPointF(0, metrics.ascent() + row * metrics.lineSpacing()),
                                 line.mid(at, columns));
            }
        }
        return true;
    });
}

} // namespace zeb::ui
