/*
 * Checks the printed item list, first as lines of text and then as pages of a PDF file, and the
 * printout of a whole window. NTZListLines is the common reference: one test fixes its exact
 * columns, the next compares the text extracted from the PDF with it. Output format and file name
 * are set on the printer belonging to the main window, and both PrintNTZList and printWindow use
 * that printer.
 */
#include "presentation/Printout.h"

#include "presentation/windows/YQ_Print.h"
#include "store/Identity.h"
#include "support/TestBank.h"
#include "support/User.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Printing.h"

#include <QPdfDocument>
#include <QPdfSelection>

namespace zeb::test {
namespace {

TEST(Printout, ListsTheItemsUnderTheirNodesDecoded)
{
    TestBank bank(FileKind::TestFile);
    const NodeId part = bank.addNode({}, "Механика");
    const NodeId topic = bank.addNode(part, "Кинематика");
    // An emptied level name keeps its width in the heading, which then shows three blanks before
    // the colon.
    updateIdentity(bank.bank(), {{"level2", ""}});
    // An item in no node appears neither in the lines nor in the total, which stays at 2.
    bank.addItem({.name = "В корне"});
    // Values are cut and not rounded: 90.9 seconds become 01:30, 0.256 becomes 0,25 and 1234 loses
    // its last digit. The name stops after 20 characters, with the \r shown as a space.
    bank.addItem({.tipTZ = 13,
                  .node = topic,
                  .name = "Равноускоренное\rдвижение тела",
                  .fields = {{"baseTZ", true}, {"timelimit", 90.9}, {"mera1", 1234}, {"mera3", 0.256}}});
    // Nulls leave their columns blank, unlike a stored 0, which is printed.
    bank.addItem({.tipTZ = 30, .node = topic, .fields = {{"mera1", {}}, {"mera2", {}}, {"timelimit", {}}}});

    const QString blank(80, u' ');
    const QString rule(80, u'-');
    EXPECT_THAT(NTZListLines(bank.bank()),
                testing::ElementsAre(
                    blank, blank, "Раздел: Механика", blank, "   : Кинематика", rule,
                    "  №№   Наименование ТЗ       Форма ТЗ      БЭ  СЭ t огр. №сп сложн. к.п.  в.о.  ", rule,
                    " 1.   Равноускоренное движ На упорядочение ДА  НЕТ 01:30 123 0,500   0,25  0    ",
                    " 2.                                        НЕТ НЕТ                   0     0    ", rule,
                    blank, " Итого ТЗ: 2"));
}

TEST(Printout, ReachesAPdfFileWholeOnSeveralPages)
{
    TestBank bank;
    // 95 characters, more than the 80 of a line, so a cut at the edge would lose "Конец" and show
    // in the comparison.
    const NodeId node = bank.addNode({}, QString("Механика ").repeated(10) + "Конец");
    for (int i = 0; i < 150; ++i)
        bank.addItem({.node = node, .name = QString("Задание_%1_").arg(i)});
    QWidget main;
    User user;

    // PDF output without a file name: the first printing has to end in a message. The expectation
    // is registered before the call because the message comes up during it.
    ui::printerOf(main).setOutputFormat(QPrinter::PdfFormat);
    user.expectCoded(ui::Coded::PrinterFailed);
    PrintNTZList(&main, bank.bank());

    ui::printerOf(main).setOutputFileName(bank.beside("list.pdf"));
    PrintNTZList(&main, bank.bank());

    QPdfDocument pdf;
    pdf.load(bank.beside("list.pdf"));
    EXPECT_GT(pdf.pageCount(), 1);
    QString text;
    for (int page = 0; page < pdf.pageCount(); ++page) {
        const QPdfSelection all = pdf.getAllText(page);
        // Text beyond the edge of the paper could still be extracted, so its position is checked
        // separately from its content.
        EXPECT_TRUE(QRectF({}, pdf.pagePointSize(page)).contains(all.boundingRectangle()));
        text += all.text();
    }
    // Spaces and line breaks need not survive extraction from a PDF, so just the other characters
    // and their order are compared.
    const auto ink = [](const QString& spaced) { return spaced.simplified().remove(u' '); };
    EXPECT_EQ(ink(text), ink(NTZListLines(bank.bank()).join(u' ')));
}

TEST(Printout, AWindowFitsItsPageAlsoAfterAList)
{
    TestBank bank;
    QWidget main;
    main.resize(1366, 740);
    ui::setBackColor(&main, Qt::black);
    ui::printerOf(main).setOutputFileName(bank.beside("out.pdf"));
    PrintNTZList(&main, bank.bank());
    // Both printouts go to the same file, and the window's replaces the list. The page loaded
    // below is therefore the window, printed after the list has used the printer.
    ui::printWindow(main);

    QPdfDocument pdf;
    pdf.load(bank.beside("out.pdf"));
    const QImage page = pdf.render(0, {297, 210}); // a dot for each millimetre
    const auto inked = [&](int x) { return page.pixelColor(x, 50) == Qt::black; };
    // Probes at a height of 50 mm: black must reach to within 20 mm of the left and right edges
    // (297 - 277 = 20) but stay out of the outer 5 mm.
    EXPECT_TRUE(inked(20) && inked(277));
    EXPECT_FALSE(inked(5) || inked(292));
}

} // namespace
} // namespace zeb::test
