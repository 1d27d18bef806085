/*
 * Drives the sheet window as a user would, for a single item and for a list of wrong answers, and
 * then the help window. An expectation is registered with User before the call that opens the
 * window, and its handler checks the controls and closes the window so that the call can return.
 * Controls are found by name, and those of an array by name and index.
 */
#include "presentation/windows/ItemControls.h"
#include "presentation/windows/OtvetMark.h"
#include "presentation/windows/YQ_PrintTZ.h"
#include "presentation/windows/ZEB_Help.h"
#include "store/Items.h"
#include "support/TestBank.h"
#include "support/User.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Printing.h"

#include <QPdfDocument>

namespace zeb::test {
namespace {

// Buttons of one control array, with the index in brackets.
constexpr auto kPrevious = "CmdTest(0)";
constexpr auto kNext = "CmdTest(1)";
constexpr auto kPrint = "CmdTest(2)";
constexpr auto kExit = "CmdTest(3)";
constexpr auto kComment = "CmdTest(4)";

/// The texts of the visible controls of an array, joined by "|".
QString textsOf(const QWidget& window, const QString& array, int count)
{
    QStringList texts;
    // A hidden control adds an empty text and thus keeps its place, so three hidden ones give
    // "||". A visible control without text looks the same here.
    for (int i = 0; i < count; ++i)
        texts << (isVisible(window, ui::indexed(array, i)) ? textOf(window, ui::indexed(array, i)) : "");
    return texts.join(u'|');
}

// The cast to a reference throws std::bad_cast when the control has another class, so a wrong
// control ends the test at once.
template <typename T>
const T& control(const QWidget& window, const QString& array, int index)
{
    return dynamic_cast<const T&>(child(window, ui::indexed(array, index)));
}

class Sheet : public testing::Test {
protected:
    // Runs the action inside the window and then leaves by the exit button, so the action itself
    // must not close the window. The handler holds a reference to the action, which is valid
    // because the window opens before this method returns.
    void look(ItemId id, SheetMode mode, const User::Action& action)
    {
        user.expectWindow("YQ_PrintTZ", [&](QWidget& window) {
            action(window);
            click(window, kExit);
        });
        ShowPrintTZ(&main, bank.bank(), id, mode);
    }

    TestBank bank;
    QWidget main;
    User user;
};

TEST_F(Sheet, ShowsAnItemBlankOrAnsweredAndMakesItCurrent)
{
    const NodeId node = bank.addNode({}, "Механика");
    // The null mera1 is what makes the title say that the number is not defined.
    const ItemId open = bank.addItem({.node = node,
                                      .name = "Закон",
                                      .content = "Это ### закон",
                                      .answers = {"а", "б"},
                                      .fields = {{"mera1", std::nullopt}}});
    for (const auto& [mode, typed] : {std::pair(SheetMode::Print, ""), {SheetMode::PrintAnswer, "{а}{б}"}}) {
        look(open, mode, [expected = typed](QWidget& window) {
            EXPECT_EQ(window.windowTitle(), "№не определен - Закон - Физика");
            EXPECT_EQ(textOf(window, "OneTZtext"), "Это  ...  закон");
            EXPECT_EQ(textOf(window, "OtvetTZ"), expected);
            EXPECT_FALSE(isEnabled(window, "OtvetTZ") || isVisible(window, kNext));
        });
    }
    // Showing an item also makes it and its node the current ones of the bank.
    EXPECT_EQ(std::tie(bank.bank().CurrentIdTZ, bank.bank().CurrentNodeIds), std::tie(open, node));

    // Fourteen elements make a shuffle that happens to match the stored order practically
    // impossible, at 1 in 14!, or about 1 in 87 billion. With a handful of elements the EXPECT_NE
    // below would fail now and then by chance.
    const QStringList letters = QString("а б в г д е ж з и к л м н о").split(u' ');
    const ItemId order = bank.addItem({.tipTZ = 11, .answers = letters});
    look(order, SheetMode::Print, [&](QWidget& window) {
        EXPECT_NE(textsOf(window, "FieldForText", 14), letters.join(u'|'));
        EXPECT_EQ(textsOf(window, "Nom", 3), "||");
    });
    // With the answers shown, the elements stay in stored order and carry their numbers.
    look(order, SheetMode::PrintAnswer, [&](QWidget& window) {
        EXPECT_EQ(textsOf(window, "FieldForText", 14), letters.join(u'|'));
        EXPECT_EQ(textsOf(window, "Nom", 3), "1|2|3");
    });
}

TEST_F(Sheet, PrintsOnePageOrSaysThatItCannot)
{
    look(bank.addItem(), SheetMode::Print, [&](QWidget& window) {
        // The folder does not exist, so the file cannot be opened. The caption LbL must stay
        // hidden after the failure and appear with the printout that succeeds.
        ui::printerOf(main).setOutputFileName(bank.beside("no folder/sheet.pdf"));
        user.expectCoded(ui::Coded::PrinterFailed);
        click(window, kPrint);
        EXPECT_FALSE(isVisible(window, "LbL"));

        ui::printerOf(main).setOutputFileName(bank.beside("sheet.pdf"));
        click(window, kPrint);
        EXPECT_EQ(textOf(window, "LbL"), "№1 -  - Физика (" + bank.path() + ")");
    });
    QPdfDocument pdf;
    pdf.load(bank.beside("sheet.pdf"));
    EXPECT_EQ(pdf.pageCount(), 1);
}

TEST_F(Sheet, ADamagedItemIsReportedAndNotShown)
{
    const ItemId id = bank.addItem();
    bank.database().execute("DELETE FROM OpenOtvet");
    // Two expectations are needed for one call: the message about the bank, and the window, which
    // still opens but offers nothing to print.
    user.expectWindow("YQ_PrintTZ", [](QWidget& window) {
        EXPECT_FALSE(isVisible(window, "Fraza") || isEnabled(window, kPrint));
        click(window, kExit);
    });
    user.expectCoded(ui::Coded::BrokenBank);
    ShowPrintTZ(&main, bank.bank(), id, SheetMode::Print);
}

TEST_F(Sheet, StepsThroughTheWrongAnswers)
{
    const QStringList abc{"а", "б", "в"};
    // An entry holds the item, the order in which its elements were shown, and the answer given.
    // That answer follows the shown positions, not the stored ones.
    const ProtokolErrors errors{
        {bank.addItem({.node = bank.addNode({}, "1", "Механика")}), {}, {.typed = "Не то"}},
        {bank.addItem({.tipTZ = 3, .answers = abc, .correct = {0, 1}}),
         {2, 0, 1},
         {.checked = {true, true, false}}},
        {bank.addItem({.tipTZ = 11, .answers = abc}), {1, 0, 2}, {.numbers = {1, 2, 3}}},
        {bank.addItem({.tipTZ = 21, .answers = {"а", "б", ""}, .seconds = abc}),
         {0, 1, 2, 2, 1, 0},
         {.numbers = {1, 2, 0, 1, 2, 0}}},
        {bank.addItem()}};
    // The entry outlives its item, which gives the last step something that cannot be shown.
    EraseTZ(bank.bank(), errors.back().idTZ);

    user.expectWindow("YQ_PrintTZ", [&](QWidget& window) {
        EXPECT_FALSE(isEnabled(window, kPrevious) || isEnabled(window, kPrint));
        EXPECT_EQ(textOf(window, "Label1") + textOf(window, "OtvetTZ"), "Введен ответ:  Не то");
        EXPECT_EQ(textsOf(window, "FieldForText", 2), "{ответ}|Список правильных ответов: ");
        // Registered from inside the handler of the first window, because the help opens on top of
        // it.
        user.expectWindow("ZEB_Help", [](QWidget& help) {
            EXPECT_EQ(textOf(help, "Label1(1)"), "1.Механика; ");
            help.close();
        });
        click(window, kComment);

        click(window, kNext);
        EXPECT_EQ(window.windowTitle(), "Орвента  ПРОСМОТР ЗАДАНИЙ С НЕВЕРНЫМИ ОТВЕТАМИ  [ 2 из 5 ]");
        // The order {2, 0, 1} shows в, а, б. With ticks on the first two, в is ticked but not
        // correct, а is ticked and correct, and б is correct but not ticked, so three different
        // outcomes get their marks.
        EXPECT_EQ(textsOf(window, "FieldForText", 3), "в|а|б");
        for (const auto& [index, letters] : {std::pair(0, "R"), {1, "F"}, {2, "FG"}})
            EXPECT_EQ(control<OtvetMark>(window, "PctForMark", index).letters(), letters);

        const auto lookOf = [&](int index) {
            return control<NumberCircle>(window, "FrmCircle", index).look();
        };
        click(window, kNext);
        EXPECT_FALSE(isVisible(window, "PctForMark(0)"));
        // Shown as б, а, в, the right numbers are 2, 1, 3 and the typed ones 1, 2, 3. The first is
        // therefore wrong and the third right.
        EXPECT_EQ(textsOf(window, "TrueNom", 3), "2|1|3");
        EXPECT_EQ(std::pair(lookOf(0), lookOf(2)), std::pair(CircleLook::Wrong, CircleLook::Right));

        click(window, kNext);
        // The second group is shown as в, б, а. The partner of в is empty, so в has no number and
        // the typed 1 is wrong. For б the typed 2 is right, and а, whose number is 1, got no
        // number and stays plain. The first group shows no right numbers.
        EXPECT_EQ(textsOf(window, "TrueNom", 6), "||||2|1");
        EXPECT_EQ((std::array{lookOf(3), lookOf(4), lookOf(5)}),
                  (std::array{CircleLook::Wrong, CircleLook::Right, CircleLook::Plain}));

        click(window, kNext);
        EXPECT_FALSE(isVisible(window, "Fraza") || isEnabled(window, kNext));
        click(window, kExit);
    });
    ShowProtokol(&main, bank.bank(), errors);
}

TEST_F(Sheet, HelpShowsTheRulesOfTheFormOrTheProtocolFile)
{
    user.expectWindow("ZEB_Help", [](QWidget& help) {
        EXPECT_EQ(textOf(help, "Label1(0)"), "Установите правильную последовательность");
        EXPECT_EQ(help.size(), QSize(1297, 422));
        press(help, Qt::Key_Escape);
    });
    showAnswerRules(&main, 13);

    const QString path = bank.beside("5C97.txt");
    // The missing file comes first, since the second pass creates it.
    for (const bool exists : {false, true}) {
        if (exists)
            writeFileBytes(path, "a<b\r\n");
        user.expectWindow("ZEB_Help", [&](QWidget& help) {
            EXPECT_EQ(isVisible(help, "RTBox"), exists);
            // Without the file, the window names the path it looked for. With it, the content
            // appears literally, "<" included, and without the closing line break.
            EXPECT_EQ(textOf(help, exists ? "RTBox" : "Label1(1)"), exists ? "a<b" : path);
            help.close();
        });
        showRecommendations(&main, path, main);
    }
}

} // namespace
} // namespace zeb::test
