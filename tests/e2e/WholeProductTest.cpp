/*
 * Takes one bank of test items from its creation to a graded test, then through conversion to a
 * test file and a second grading. The steps run in a fixed order within a single test, because
 * each needs the files and windows that the one before has left. The helpers drive the current
 * Program by the names of its windows and controls, while m_reader queries the files directly,
 * after the program that wrote them has exited. What is typed in, answered and expected in the
 * tables comes largely from the same constants.
 */
#include "e2e/Program.h"
#include "support/TestBank.h"
#include "support/Testing.h"

#include <QDir>

#include <iostream>

namespace zeb::test {
namespace {

using ::testing::ElementsAre;

constexpr auto kBank = "Физика.zeb";
constexpr auto kTestFile = "Зачет.zeq";

// These texts also tell answer() which item it has before it, so they must differ from one
// another.
constexpr auto kOpenQuestion = "Дополните";
constexpr auto kClosedQuestion = "Отметьте векторы";
constexpr auto kOrderQuestion = "Расставьте по возрастанию";
constexpr auto kSootvQuestion = "Найдите единицы";

// In ascending order, which is the right answer: the item is authored, solved and checked in the
// table in this order.
constexpr std::array kLengths{"миллиметр", "метр", "километр"};
constexpr std::pair<const char*, const char*> kUnits[] = {
    {"работа", "джоуль"}, {"мощность", "ватт"}, {"частота", "герц"}};

/// A teacher's whole way, through the real programs with a real mouse and keyboard.
class WholeProduct : public ::testing::Test {
protected:
    // A picture found after the run is then known to come from this run.
    void SetUp() override { QFile::remove(SCREENSHOT_FILE); }

    void TearDown() override
    {
        if (!HasFailure())
            return;
        // The fixture's members still live at this point, so the program's window can be in the
        // picture.
        m_desktop.saveScreenshot(SCREENSHOT_FILE);
        std::cout << "Stopped at the step \"" << m_step << "\". The screen is in " SCREENSHOT_FILE "\n";
    }

    void step(const char* name)
    {
        // A failed EXPECT does not stop a test by itself, so the check is made here. It stands
        // before m_step changes, and so the report names the step that failed.
        if (HasFailure())
            giveUp("The later steps depend on this one");
        m_step = name;
        std::cout << "Step: " << name << std::endl;
    }

    // emplace() destroys the earlier Program before it starts the next, so no two run at once.
    void start(const QString& name) { program.emplace(m_desktop, name); }
    QString path(const QString& name) const { return m_desktop.document(name); }

    QStringList rows(const QString& file, const QString& sql)
    {
        m_reader.reopen(path(file));
        QStringList found = m_reader.rows(sql);
        // Closed after each query, so that the reader does not hold the file while a program works
        // on it.
        m_reader.close();
        return found;
    }

    void nameFile(const QString& name)
    {
        // The name is relative and so falls into the folder in which the dialog opens, the one
        // that path() looks in.
        program->awaitWindow("OpenLog");
        program->type("fileNameEdit", name);
        program->press("Return");
    }

    void agreeTo(const QString& message)
    {
        program->awaitWindow("QMessageBox");
        // The message is compared before the box is closed, so a box with another message fails
        // the test instead of being clicked away.
        program->awaitText("qt_msgbox_label", message);
        program->click("Ok");
    }

    void openFromMainWindow(const QString& key, const QString& window)
    {
        // Waiting for the main window first makes sure that the window of the step before has
        // closed.
        program->awaitWindow("BasedWindow");
        program->click(key);
        program->awaitWindow(window);
    }

    void createBank();
    void buildStructure();

    void authorItems();
    void beginItem(int family, const QString& form, const QString& editor, const QString& question);
    void layOutAndSave(const QString& editor, bool asksForScheme);
    void addAnswers(const QStringList& answers);
    void authorOpenItem();
    void authorClosedItem();
    void authorOrderItem();
    void authorSootvItem();

    void defineTest();
    void takeTest();
    void clickElement(const QString& marker, const QString& text);
    bool answer(const QString& question);

    void convertBank();
    void expectWholeWorkIn(const QString& file);

private:
    Desktop m_desktop;
    TestBank m_reader;
    const char* m_step = "";

protected:
    std::optional<Program> program; ///< ends before the desktop does
};

void WholeProduct::createBank()
{
    openFromMainWindow("NewNTZ", "OpenLog");
    // Given without a suffix; the file is later looked for as kBank, which has one.
    nameFile("Физика");
    program->awaitWindow("YQ_CreateNTZ");
    program->type("Txt_n(1)", "Физика 7");
    program->type("Txt_n(2)", "Иванова");
    program->type("Txt_n(3)", "Школа");
    program->type("Txt_n(7)", "Раздел");
    program->type("Txt_n(8)", "Тема");
    program->click("CmdExit");
    program->awaitWindow("BasedWindow");
    // The main window shows the title typed above, so the new bank is the open one.
    program->awaitText("SimpleText", "Физика 7(");
}

void WholeProduct::buildStructure()
{
    openFromMainWindow("Structure", "YQ_StructuraNTZ");
    // The outer level comes first, and the second goes under it: the items are later expected
    // under "Механика|Величины". For level 2 the clicks go to MnuStr(2) and MnuMore2(1).
    for (const auto& [level, name] : {std::pair(1, "Механика"), std::pair(2, "Величины")}) {
        program->click(QString("MnuStr(%1)").arg(level));
        program->click(QString("MnuMore%1(1)").arg(level));
        program->type("TxtName", name);
        program->press("Return");
        // Called for its wait alone: the new node must be in the tree before the next level is
        // added.
        program->showing("trvNTZ", name);
    }
    program->click("MnuStr(5)");
}

void WholeProduct::authorItems()
{
    openFromMainWindow("MasterTZ", "YQ_StepOneMTZ");
    // The node chosen here receives all four items. The order of authoring matters as well, since
    // expectWholeWorkIn() lists them by idTZ.
    program->click(program->showing("trvTest", "Величины"));
    authorOpenItem();
    program->click("Go1Open");
    authorClosedItem();
    program->click("Go1Close");
    authorOrderItem();
    program->click("Go1Order");
    authorSootvItem();
    program->click("Cancel(5)");
}

void WholeProduct::beginItem(int family, const QString& form, const QString& editor, const QString& question)
{
    // The family picks the option button and the form completes a button's name: 2 and "Order"
    // click Typ(2), Go2 and Go3Order.
    program->click(QString("Typ(%1)").arg(family));
    program->click("Go2");
    program->click("Go3" + form);
    program->awaitWindow(editor);
    program->type("WhatMadeTZ", question);
}

void WholeProduct::layOutAndSave(const QString& editor, bool asksForScheme)
{
    program->click("Go5");
    program->click("Go6");
    // The scheme window comes up for every family here except the open item. Waiting for it there
    // would end the test.
    if (asksForScheme) {
        program->awaitWindow("YQ_ShemaTZ");
        program->click("Command1");
    }
    program->awaitWindow("YQ_ResizeTZ");
    program->click("MnuTestResize(6)");
    // The editor has to be back in front before its save button can be found.
    program->awaitWindow(editor);
    program->click("CmdSave");
    program->awaitWindow("YQ_StepOneMTZ");
}

void WholeProduct::addAnswers(const QStringList& answers)
{
    program->click("Go4");
    for (const QString& text : answers) {
        program->type("OtvetEtalon", text);
        // Return enters the answer; the next round types over what the box still holds.
        program->press("Return");
    }
}

void WholeProduct::authorOpenItem()
{
    beginItem(0, "Open", "YQ_OpenClose", kOpenQuestion);
    program->type("ElementText", "Единица силы");
    addAnswers({"ньютон"});
    layOutAndSave("YQ_OpenClose", false);
}

void WholeProduct::authorClosedItem()
{
    beginItem(1, "Close", "YQ_OpenClose", kClosedQuestion);
    program->type("ElementText", "Величины механики");
    addAnswers({"сила", "масса", "скорость"});
    // The third answer, "масса", stays unmarked and is the wrong one: the table is expected to
    // hold 1, 0, 1.
    for (const char* correct : {"сила", "скорость"}) {
        program->click(program->showing("OtvetEtalonList", correct));
        program->click("CmdAddREA");
    }
    layOutAndSave("YQ_OpenClose", true);
}

void WholeProduct::authorOrderItem()
{
    beginItem(2, "Order", "YQ_OrderTZ", kOrderQuestion);
    for (const char* length : kLengths) {
        program->click("CmdInsElement");
        program->type("ElementText", length);
    }
    program->press("Tab"); // the list counts as complete once its text box is left
    layOutAndSave("YQ_OrderTZ", true);
}

void WholeProduct::authorSootvItem()
{
    beginItem(3, "Sootv", "YQ_SootvTZ", kSootvQuestion);
    for (const auto& [quantity, unit] : kUnits) {
        program->click("CmdAddPara");
        program->type("ElementText(0)", quantity);
        program->type("ElementText(1)", unit);
    }
    layOutAndSave("YQ_SootvTZ", true);
}

void WholeProduct::defineTest()
{
    openFromMainWindow("Generator", "YQ_GenTest");
    program->click("cmdGen(2)");
    program->type("TextRegim", "Контрольная");
    program->press("Return");
    program->click("OptAlgTesting(2)"); // in random order

    program->click("CmdAlgoritm");
    program->awaitWindow("YQ_TreeTest");
    // Shows that the four items were saved under the node. The same number is entered beside it,
    // so that the test draws every item.
    program->awaitText("FlexGrid[0,2]", "4"); // the items that the node has
    program->click("FlexGrid[0,3]");          // and how many of them to draw
    program->press("Return");
    program->type("TxtEdit", "4");
    program->click("Cmd(0)");

    program->awaitWindow("YQ_GenTest");
    program->click("cmdGen(4)");
    agreeTo("Сохранить Параметры");
}

void WholeProduct::takeTest()
{
    openFromMainWindow("Testing", "YQ_ViborTest");
    program->click(program->showing("TrvBT", "Контрольная"));
    program->click("Testing");
    program->awaitWindow("ZEB_Test");

    QStringList asked;
    // The order is random, so each round reads the question and lets answer() find the fitting
    // reply. It must reply before CmdTest(1) asks for the verdict.
    while (asked.size() < 4) {
        asked << program->text("Fraza");
        const bool right = answer(asked.last());
        program->click("CmdTest(1)");
        // The comparison heeds case, so the two verdicts cannot be confused: "НЕверный ответ" does
        // not contain "Верный ответ" with its capital letter.
        program->awaitText("RezAnswer", right ? "Верный ответ" : "НЕверный ответ");
        program->click("CmdTest(2)");
    }
    // removeDuplicates() returns how many it removed, so 0 means that four different questions
    // were asked.
    EXPECT_EQ(asked.removeDuplicates(), 0);

    program->awaitText("LblItogi(21)", "Зачет");
    // Three right answers of four make 75 of 100.
    program->awaitText("LblItogi(20)", "75 из 100");
    program->awaitText("LblItogi(13)", "5 [ отлично ]");
    program->click("CmdRezultTesting(0)");
    // The way back ends at the main window, where both callers go on to click "Exit".
    program->awaitWindow("YQ_ViborTest");
    program->click("Nazad");
    program->awaitWindow("BasedWindow");
}

/// Elements are shuffled, so a marker is found by the text beside it.
void WholeProduct::clickElement(const QString& marker, const QString& text)
{
    // Text and marker of an element share their index: if the text is in FieldForText(2), the
    // marker to click is FrmCircle(2).
    program->click(program->showing("FieldForText", text).replace("FieldForText", marker));
}

/// Returns whether the answer is right. One of the four is not, so that both verdicts are seen.
bool WholeProduct::answer(const QString& question)
{
    if (question == kOpenQuestion) {
        program->awaitText("OneTZtext", "Единица силы");
        program->type("OtvetTZ", "ньютон");
    } else if (question == kClosedQuestion) {
        clickElement("FieldForCheck", "сила");
        // The deliberate mistake: the right pair is "сила" and "скорость".
        clickElement("FieldForCheck", "масса");
    } else if (question == kOrderQuestion) {
        // The order of the clicks is the answer, and kLengths holds it from the smallest up.
        for (const char* length : kLengths)
            clickElement("FrmCircle", length);
    } else if (question == kSootvQuestion) {
        // Quantity and unit are clicked one right after the other, which joins them into a pair.
        for (const auto& [quantity, unit] : kUnits) {
            clickElement("FrmCircle", quantity);
            clickElement("FrmCircle", unit);
        }
    } else {
        giveUp("No item asks " + question);
    }
    return question != kClosedQuestion;
}

void WholeProduct::convertBank()
{
    // The converter opens with a file dialog, which takes the bank. The second dialog, after
    // cmdMorv(1), takes the name of the file to write.
    nameFile(kBank);
    program->awaitWindow("ZEB_KNV");
    program->click("cmdMorv(1)");
    nameFile(kTestFile);
    program->awaitWindow("ZEB_KNV");
    program->awaitText("lblProtocol", "Конвертация прошла успешно!");
}

// Run on the bank and again on the converted file, so the conversion has to keep every value
// compared here.
void WholeProduct::expectWholeWorkIn(const QString& file)
{
    EXPECT_THAT(rows(file, "PRAGMA integrity_check"), ElementsAre("ok"));
    EXPECT_THAT(rows(file, "SELECT NTZname, author, level1, level2 FROM RGBT"),
                ElementsAre("Физика 7|Иванова|Раздел|Тема"));
    // The joins also check that each item hangs under both levels of the structure.
    EXPECT_THAT(rows(file, "SELECT Level1.name, Level2.name, tipTZ, quest "
                           "FROM TestZad JOIN Level1 USING (id1) JOIN Level2 USING (id2) ORDER BY idTZ"),
                ElementsAre("Механика|Величины|1|Дополните", "Механика|Величины|3|Отметьте векторы",
                            "Механика|Величины|11|Расставьте по возрастанию",
                            "Механика|Величины|21|Найдите единицы"));
    EXPECT_THAT(rows(file, "SELECT answer FROM OpenOtvet"), ElementsAre("ньютон"));
    EXPECT_THAT(rows(file, R"(SELECT answer, "True" FROM CloseOtvet ORDER BY counter)"),
                ElementsAre("сила|1", "масса|0", "скорость|1"));
    EXPECT_THAT(rows(file, "SELECT Element FROM OrderAll ORDER BY inorder"),
                ::testing::ElementsAreArray(kLengths));
    EXPECT_THAT(rows(file, "SELECT element1, element2 FROM Sootvt ORDER BY counter"),
                ElementsAre("работа|джоуль", "мощность|ватт", "частота|герц"));
    EXPECT_THAT(rows(file, "SELECT TestName, opt03, procent FROM Regim JOIN TreeTest USING (idTest)"),
                ElementsAre("Контрольная|3|4"));
}

TEST_F(WholeProduct, FromANewBankToAGradeInItsTestFile)
{
    step("create a bank");
    start("YQ_ZEB-12");
    createBank();

    step("build its structure");
    buildStructure();

    step("author an item of each family");
    authorItems();

    step("define a test");
    defineTest();

    step("take the test");
    takeTest();
    // Exiting before the file is read means that nothing the program still had to write is missed.
    program->exitBy("Exit");

    step("look into the bank");
    expectWholeWorkIn(kBank);
    // Kept to show, after the conversion, that the source did not change by a single byte.
    const QByteArray bank = fileBytes(path(kBank));

    step("convert the bank");
    start("ZEB_Morv-12");
    convertBank();
    program->exitBy("cmdMorv(2)");

    step("look into the test file");
    expectWholeWorkIn(kTestFile);
    // The queries find this answer in both files, but its plain bytes may stand only in the bank.
    // The first check shows that the search would find them.
    EXPECT_TRUE(bank.contains("ньютон"));
    EXPECT_FALSE(fileBytes(path(kTestFile)).contains("ньютон"));
    EXPECT_TRUE(fileBytes(path(kBank)) == bank);

    step("open the test file");
    start("YQ_ZEB-12");
    openFromMainWindow("OpenNTZ", "OpenLog");
    nameFile(kTestFile);
    agreeTo("Нарушений не обнаружено."); // a file is checked when it is first opened
    program->awaitWindow("BasedWindow");
    program->awaitText("SimpleText", kTestFile);
    // Items cannot be authored in a test file. isEnabled() waits for the control to appear, not
    // for it to be enabled, so a disabled one is an answer and not a timeout.
    EXPECT_FALSE(program->isEnabled("MasterTZ"));

    step("take the test again");
    // The same questions, verdicts and grade are expected from the converted file.
    takeTest();
    program->exitBy("Exit");
    // The two files must be all that the programs leave in the folder. Hidden ones are listed too,
    // so a forgotten temporary file would show.
    EXPECT_THAT(QDir(path(".")).entryList(QDir::Files | QDir::Hidden),
                ::testing::UnorderedElementsAre(kBank, kTestFile));
}

} // namespace
} // namespace zeb::test
