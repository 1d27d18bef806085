/*
 * Drives the authoring windows from the choice of a form to the saved item, with a scripted user
 * and a test bank. Windows and messages are announced before the click that raises them, and
 * scripts nest: the one for an editor announces the library or layout window it will open.
 * Pictures of known colours let a pixel tell which object is on show. In several tests a second
 * program holds the bank exclusively, to check what an editor shows and keeps when a picture
 * cannot be read.
 */
#include "authoring/windows/Wizard.h"

#include "authoring/windows/EntryList.h"
#include "authoring/windows/ObjectPreview.h"
#include "presentation/Loader.h"
#include "support/OtherProgram.h"
#include "support/TestBank.h"
#include "support/User.h"

#include <QTest>

namespace zeb::test {
namespace {

using testing::ElementsAre;
using ui::Coded;

constexpr auto kAbandonQuestion = "Вы действительно не будете сохранять";

QStringList entriesOf(QWidget& window, const QString& name)
{
    const auto& list = child<EntryList>(window, name);
    QStringList entries;
    for (int place = 0; place < list.count(); ++place)
        entries << list.item(place)->text();
    return entries;
}

/// A click, when both places are the same.
void drag(QWidget& window, const QString& name, int from, int to)
{
    // Events go to the viewport because visualItemRect gives viewport coordinates. The centre is
    // worked out anew for each event, so it follows a list that changes on the press.
    auto& list = child<EntryList>(window, name);
    const auto centre = [&](int place) { return list.visualItemRect(list.item(place)).center(); };
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, centre(from));
    QTest::mouseMove(list.viewport(), centre(to));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, centre(to));
}

void clickEach(QWidget& window, const QString& names)
{
    // Names are parted by exactly one blank; two in a row would yield an empty name.
    for (const QString& name : names.split(u' '))
        click(window, name);
}

QString editorOf(int tipTZ)
{
    // For example, 6, 13 and 22 give the three windows in turn.
    return tipTZ < 10 ? "YQ_OpenClose" : tipTZ < 20 ? "YQ_OrderTZ" : "YQ_SootvTZ";
}

/// The buttons that lead from an editor's first step to the characteristics.
QString stepsOf(int tipTZ)
{
    // Ordering and matching have one step before the characteristics. The other forms pass through
    // Go4, and a list of objects has an onward button of its own, so 6 gives "Go4 Go5obj".
    return tipTZ > 10 ? "Go5" : optionsAreObjects(tipTZ) ? "Go4 Go5obj" : "Go4 Go5";
}

class Wizard : public ::testing::Test {
protected:
    // The pictures are numbered from 1, so red is 1, green 2 and blue 3. The colour checks rely on
    // this order.
    Wizard()
    {
        for (const auto color : {Qt::red, Qt::green, Qt::blue})
            file.addPicture(color);
    }

    /// Presses a button that opens the library, and picks an object there.
    void pick(QWidget& editor, const QString& button, ObjectId id)
    {
        // MnuOleInsert(2) asks for a number and goes to that object; MnuOleInsert(10) hands it
        // back.
        user.expectWindow("YQ_VstavkaOLE", [this, id](QWidget& library) {
            user.expectPrompt(QString::number(id));
            clickEach(library, "MnuOleInsert(2) MnuOleInsert(10)");
        });
        click(editor, button);
    }

    void layOut(QWidget& editor, bool choosesScheme = false)
    {
        // The scheme chooser is announced on request: new items above type 2 bring it up, while
        // stored items are laid out without it.
        user.expectWindow("YQ_ResizeTZ", [](QWidget& designer) { click(designer, "MnuTestResize(6)"); });
        if (choosesScheme)
            user.expectWindow("YQ_ShemaTZ", [](QWidget& chooser) { click(chooser, "Command1"); });
        click(editor, "Go6");
    }

    void abandon(QWidget& editor, const QString& button = "Cancel")
    {
        // The question is accepted and the changes are dropped. A test that wants to stay in the
        // editor announces the message itself, with Cancel.
        user.expectMessage(kAbandonQuestion);
        click(editor, button);
    }

    bool edit(ItemId id, int tipTZ, const User::Action& action)
    {
        // The action runs inside editItem, which returns after the editor has closed; a saved item
        // gives true.
        user.expectWindow(editorOf(tipTZ), action);
        return editItem(nullptr, file.bank(), id);
    }

    TestBank file;
    User user;
};

struct Form {
    int tipTZ;
    const char* choices;
};

/// Whether they are texts or objects, the content is "3" and the answers are "1", "2" and "3".
class EveryForm : public Wizard, public ::testing::WithParamInterface<Form> {
protected:
    // One number serves as an object's id or as typed text, so a single expected() fits text and
    // object forms alike.
    void enter(QWidget& editor, bool isObject, const QString& button, const QString& box, int number)
    {
        if (isObject)
            pick(editor, button, number);
        else
            type(editor, box, QString::number(number));
    }

    void enterOpenClose(QWidget& editor)
    {
        EXPECT_FALSE(isEnabled(editor, "Go4"));
        enter(editor, contentIsObject(tipTZ), "CmdInsObj", "ElementText", 3);
        click(editor, "Go4");
        const bool objects = optionsAreObjects(tipTZ);
        for (const int number : {1, 2, 3}) {
            enter(editor, objects, "CmdInsertObj", "OtvetEtalon", number);
            // A typed answer needs Return to enter the list; a picked object enters at once.
            if (!objects)
                press(editor, Qt::Key_Return);
        }
        if (familyOf(tipTZ) == Family::Closed) {
            // Equal places make this a click that selects the second option, which the next button
            // marks as correct. In expected() that is correct = {1}, counted from zero.
            drag(editor, objects ? "otvetEtalonObj" : "OtvetEtalonList", 1, 1);
            clickEach(editor, objects ? "CmdAddobj AllCallobj" : "CmdAddREA AllCall");
        }
        click(editor, objects ? "Go5obj" : "Go5");
    }

    void enterOrder(QWidget& editor)
    {
        for (const int number : {1, 2, 3}) {
            // For texts the button adds an element to type into. For objects the same button opens
            // the library, so an extra press here would raise an unannounced window.
            if (tipTZ == 11)
                click(editor, "CmdInsElement");
            enter(editor, tipTZ == 12, "CmdInsElement", "ElementText", number);
        }
        // The arrow is enabled only as this click takes the focus out of the text box.
        const auto& arrow = child<QWidget>(editor, "Go5");
        // The event goes to the window and Qt finds the widget under the point, so focus moves as
        // with a real mouse. The arrow's centre is therefore mapped to the editor's coordinates.
        QTest::mouseClick(editor.windowHandle(), Qt::LeftButton, {},
                          arrow.mapTo(&editor, arrow.rect().center()));
    }

    void enterSootv(QWidget& editor)
    {
        for (const int number : {1, 2, 3}) {
            click(editor, "CmdAddPara");
            enter(editor, groupIsObjects(tipTZ, 0), "CmdInsObject(0)", "ElementText(0)", number);
            // 4 - number gives 3, 2, 1, the seconds of expected(), so the outer pairs have
            // different sides and a swap would show.
            enter(editor, groupIsObjects(tipTZ, 1), "CmdInsObject(1)", "ElementText(1)", 4 - number);
        }
        click(editor, "Go5");
    }

    void enterItem(QWidget& editor)
    {
        // The bracket and the ampersand must come through literally. The line break reaches the
        // trial as "\r" and the bank as "\r\n".
        type(editor, "WhatMadeTZ", "a<b\nR&D");
        tipTZ < 10 ? enterOpenClose(editor) : tipTZ < 20 ? enterOrder(editor) : enterSootv(editor);
        // The matching editor's caption has a blank of its own.
        EXPECT_EQ(textOf(editor, "OptionTZ(2)"), tipTZ > 20 ? "средней трудности " : "средней трудности");
        clickEach(editor, "OptionTZ(1) CheckLimitTime");
        // Saved as 1.5: the sign and the unit drop out, and the comma serves as the decimal point.
        type(editor, "InputTimeTZ", "-1,5 мин");
        EXPECT_FALSE(isEnabled(editor, "CmdSave"));
        layOut(editor, tipTZ > 2);
        // Announced here because CmdExecute runs the trial; CmdSave is pressed after the trial has
        // been broken off.
        user.expectWindow("ZEB_Test", [this](QWidget& trial) {
            EXPECT_EQ(textOf(trial, "Fraza"), "a<b\rR&D");
            user.expectMessage("прервать тест");
            click(trial, "CmdTest(4)");
        });
        clickEach(editor, "CmdExecute CmdSave");
    }

    Sketch expected() const
    {
        return {.tipTZ = tipTZ,
                .content = "3",
                .answers = {"1", "2", "3"},
                .seconds = {"3", "2", "1"},
                .correct = {1},
                .all = false};
    }

    const int tipTZ = GetParam().tipTZ;
};

TEST_P(EveryForm, IsEnteredTriedSavedAndSavedAgainUnchanged)
{
    user.expectWindow("YQ_StepOneMTZ", [&](QWidget& wizard) {
        user.expectWindow(editorOf(tipTZ), [&](QWidget& editor) { enterItem(editor); });
        clickEach(wizard, GetParam().choices);
        EXPECT_FALSE(isVisible(wizard, "Pct1"));
        wizard.close();
    });
    enterNewItems(nullptr, file.bank());

    const Item saved = LoadTZ(file.bank(), 1).value();
    EXPECT_EQ(saved.tipTZ, tipTZ);
    EXPECT_EQ(saved.quest, "a<b\r\nR&D");
    EXPECT_EQ(saved.timeLimit, 1.5F);
    // The yardstick is an item written by the test bank itself, not by an editor.
    EXPECT_EQ(saved.body, LoadTZ(file.bank(), file.addItem(expected()))->body);

    // Read after that second item was added, so that both snapshots hold the same rows.
    const QStringList records = file.rows("SELECT * FROM TestZad");
    EXPECT_TRUE(edit(1, tipTZ, [&](QWidget& editor) {
        clickEach(editor, stepsOf(tipTZ));
        layOut(editor);
        click(editor, "CmdSave");
    }));
    EXPECT_EQ(LoadTZ(file.bank(), 1), saved);
    EXPECT_EQ(file.rows("SELECT * FROM TestZad"), records);
    EXPECT_EQ(file.bank().CurrentIdTZ, 0);
}

// The last argument names the instances by type, for example 21. Type 13 is not among them;
// ADraggedElementTakesItsKindAlong edits such an item.
INSTANTIATE_TEST_SUITE_P(
    Wizard, EveryForm,
    ::testing::Values(Form{1, "Go2 Go3Open"}, Form{2, "Go2 TypOpen(1) Go3Open"},
                      Form{3, "Typ(1) Go2 Go3Close"}, Form{4, "Typ(1) Go2 TypClose(1) Go3Close"},
                      Form{5, "Typ(1) Go2 TypClose(3) Go3Close"},
                      Form{6, "Typ(1) Go2 TypClose(1) TypClose(3) Go3Close"}, Form{11, "Typ(2) Go2 Go3Order"},
                      Form{12, "Typ(2) Go2 TypOrder(1) Go3Order"}, Form{21, "Typ(3) Go2 Go3Sootv"},
                      Form{22, "Typ(3) Go2 TypSootv(2) Go3Sootv"},
                      Form{23, "Typ(3) Go2 TypSootv(1) Go3Sootv"}),
    [](const auto& form) { return std::to_string(form.param.tipTZ); });

TEST_F(Wizard, FilesUnderTheChosenNodeAndReturnsToTheRightStep)
{
    const NodeId section = file.addNode({}, "Механика");
    const NodeId topic = file.addNode(section, "Силы");
    file.bank().CurrentNodeIds = section;

    user.expectWindow("YQ_StepOneMTZ", [&](QWidget& wizard) {
        // The key moves from the section to its topic, which becomes the current node and receives
        // the saved item.
        press(wizard, Qt::Key_Down);
        user.expectWindow("YQ_OpenClose", [&](QWidget& editor) {
            type(editor, "ElementText", "Единица силы");
            click(editor, "Go4");
            type(editor, "OtvetEtalon", "ньютон\n");
            click(editor, "Go5");
            layOut(editor);
            click(editor, "CmdSave");
        });
        clickEach(wizard, "Go2 Go3Open");

        user.expectWindow("YQ_OpenClose", [&](QWidget& editor) {
            // Cancel leaves the editor open, so it can still be left by GoBack2.
            user.expectMessage(kAbandonQuestion, QMessageBox::Cancel);
            editor.close();
            abandon(editor, "GoBack2");
        });
        // After a save and after GoBack2 the next editor is one click on Go3Open away; after
        // Cancel the script chooses the kind again and passes Go2.
        click(wizard, "Go3Open");
        user.expectWindow("YQ_OpenClose", [&](QWidget& editor) { abandon(editor); });
        click(wizard, "Go3Open");
        user.expectWindow("YQ_OrderTZ", [&](QWidget& editor) { abandon(editor, "GoBack2"); });
        clickEach(wizard, "Typ(2) Go2 Go3Order Cancel(0)");
    });
    enterNewItems(nullptr, file.bank());

    EXPECT_EQ(file.bank().CurrentNodeIds, topic);
    EXPECT_THAT(file.rows("SELECT id1, id2, id3 FROM TestZad"), ElementsAre("1|1|0"));
}

TEST_F(Wizard, AFailedSaveLeavesTheEditorOpen)
{
    EXPECT_TRUE(edit(file.addItem(), 1, [&](QWidget& editor) {
        type(editor, "ElementText", "Новое");
        clickEach(editor, "Go4 Go5");
        layOut(editor);
        // Going back and forward again invalidates the layout: CmdSave stays off until the layout
        // step has been repeated.
        clickEach(editor, "GoBack4 Go5");
        EXPECT_FALSE(isEnabled(editor, "CmdSave"));
        layOut(editor);

        // query_only makes SQLite refuse writes, so the save fails with a message. The editor
        // keeps its text, and the same click succeeds once writing is allowed.
        file.database().execute("PRAGMA query_only = 1");
        user.expectMessage("доступна только для чтения");
        click(editor, "CmdSave");
        file.database().execute("PRAGMA query_only = 0");
        click(editor, "CmdSave");
    }));
    EXPECT_THAT(file.rows("SELECT text FROM OpenClose"), ElementsAre("Новое"));
}

TEST_F(Wizard, WarnsOfAPickedObjectThatTheCleanUpHasTaken)
{
    const ItemId id = file.addItem({.tipTZ = 12, .answers = {"1", "2", "3"}});
    // The fixture has added three pictures, so this one is number 4. The update leaves it alone
    // with NoTemp 0, and MnuDeleteOle(2) will then remove no other.
    const ObjectId unused = file.addPicture(Qt::black).toInt();
    file.database().execute("UPDATE OLE SET NoTemp = idOle <> ?", unused);
    EXPECT_TRUE(edit(id, 12, [&](QWidget& editor) {
        pick(editor, "CmdInsElement", unused);
        // Picking has not yet linked object 4 in the bank, so it still counts as unused. The
        // library is opened again just to delete it and is left without a choice.
        user.expectWindow("YQ_VstavkaOLE",
                          [](QWidget& library) { clickEach(library, "MnuDeleteOle(2) MnuOleInsert(12)"); });
        clickEach(editor, "CmdInsElement Go5");
        layOut(editor);

        const QStringList before = file.dump();
        // Cancel leaves the bank as it was; the second save meets the warning again and goes
        // through when it is accepted.
        user.expectMessage("из библиотеки: OLE-{4}.", QMessageBox::Cancel);
        click(editor, "CmdSave");
        EXPECT_EQ(file.dump(), before);
        user.expectMessage("Все равно сохранить");
        click(editor, "CmdSave");
    }));
}

TEST_F(Wizard, ADamagedItemIsNotOpened)
{
    const ItemId withoutAnswers = file.addItem({.tipTZ = 3, .answers = {}});
    const QStringList before = file.dump();
    user.expectCoded(Coded::BrokenBank);
    // Called directly, since no editor may appear: a closed item without options and an id that is
    // not in the bank both give false.
    EXPECT_FALSE(editItem(nullptr, file.bank(), withoutAnswers));
    EXPECT_FALSE(editItem(nullptr, file.bank(), 500));
    EXPECT_EQ(file.dump(), before);
}

TEST_F(Wizard, RemovesAnOptionWithItsMarkAndRefusesATwentyFirst)
{
    for (const int tipTZ : {3, 5}) {
        const bool objects = optionsAreObjects(tipTZ);
        Sketch sketch{.tipTZ = tipTZ, .answers = {}};
        for (int number = 1; number <= kMaxElements; ++number)
            sketch.answers << QString::number(number);

        edit(file.addItem(sketch), tipTZ, [&](QWidget& editor) {
            click(editor, "Go4");
            // The list is at its limit of twenty. For objects the refusal comes before the library
            // opens, so no library window is announced.
            user.expectCoded(Coded::TooManyOptions);
            objects ? click(editor, "CmdInsertObj") : type(editor, "OtvetEtalon", "еще\n");

            const QString list = objects ? "otvetEtalonObj" : "OtvetEtalonList";
            drag(editor, list, 0, 0);
            // Focus leaves the list and returns; the first option must still be selected for F8 to
            // delete it.
            press(editor, Qt::Key_Tab);
            press(editor, Qt::Key_Backtab);
            press(editor, Qt::Key_F8);
            EXPECT_EQ(entriesOf(editor, list).first(), objects ? "МТЗ №2" : "2");
            // The mark went with the deleted option, so no correct one is left. The object form
            // reports this at Go6, while the text form disables Go5.
            if (objects) {
                user.expectCoded(Coded::NoEtalon);
                clickEach(editor, "Go5obj Go6");
            } else {
                EXPECT_FALSE(isEnabled(editor, "Go5"));
            }
            abandon(editor);
        });
    }
}

TEST_F(Wizard, APairWhosePicturesCannotBeReadShowsNone)
{
    const ItemId id = file.addItem({.tipTZ = 22, .answers = {"1", "2"}, .seconds = {"2", "3"}});
    edit(id, 22, [&](QWidget& editor) {
        const auto shown = [&] {
            QString sides;
            for (const char* side : {"ElementOle(0)", "ElementOle(1)"})
                sides += child<ObjectPreview>(editor, side).picture().isEmpty() ? u'-' : u'+';
            return sides;
        };
        EXPECT_EQ(shown(), "++");
        {
            // The lock ends with this block. One message covers both pictures, and both views go
            // empty instead of keeping those of the first pair.
            OtherProgram other(file.path());
            other.run("BEGIN EXCLUSIVE");
            user.expectMessage("открыта другим пользователем");
            drag(editor, "ParaList", 1, 1);
            EXPECT_EQ(shown(), "--");
        }
        // A click on the current pair has to read its pictures again, so there is no need to
        // select another one first.
        drag(editor, "ParaList", 1, 1); // the same pair
        EXPECT_EQ(shown(), "++");
        drag(editor, "ParaList", 0, 0);
        drag(editor, "ParaList", 1, 1);
        EXPECT_EQ(shown(), "++");
        abandon(editor);
    });
}

TEST_F(Wizard, AnElementWhosePictureCannotBeReadIsNamedAboveItsEmptyView)
{
    const ItemId id = file.addItem({.tipTZ = 12, .answers = {"1", "2", "3"}});
    edit(id, 12, [&](QWidget& editor) {
        drag(editor, "ElementList", 2, 2);
        {
            OtherProgram other(file.path());
            other.run("BEGIN EXCLUSIVE");
            user.expectMessage("открыта другим пользователем");
            press(editor, Qt::Key_Home);
            // The label follows the selection although the read failed, and the view does not keep
            // the third element's picture.
            EXPECT_EQ(textOf(editor, "LblNumberInOrder"), "1-ый Элемент в правильном порядке ");
            EXPECT_TRUE(child<ObjectPreview>(editor, "ElementOle").picture().isEmpty());
        }
        abandon(editor);
    });
}

TEST_F(Wizard, AClickOnAnElementWhosePictureCouldNotBeReadReadsItAgain)
{
    const ItemId id = file.addItem({.tipTZ = 12, .answers = {"1", "2", "3"}});
    edit(id, 12, [&](QWidget& editor) {
        const auto& view = child<ObjectPreview>(editor, "ElementOle");
        drag(editor, "ElementList", 2, 2);
        {
            OtherProgram other(file.path());
            other.run("BEGIN EXCLUSIVE");
            // Each attempt to see an element says once why it cannot.
            const std::tuple<const char*, std::function<void()>, const char*> attempts[] = {
                {"Home", [&] { press(editor, Qt::Key_Home); }, "1-ый"},
                {"a click on another element", [&] { drag(editor, "ElementList", 1, 1); }, "2-ой"},
                {"a click on the same element", [&] { drag(editor, "ElementList", 1, 1); }, "2-ой"},
                {"the same click again", [&] { drag(editor, "ElementList", 1, 1); }, "2-ой"}};
            for (const auto& [attempt, run, place] : attempts) {
                // Announced anew for each attempt: a click on the element already selected must
                // read, and report, again.
                user.expectMessage("открыта другим пользователем");
                run();
                EXPECT_EQ(textOf(editor, "LblNumberInOrder"),
                          QString(place) + " Элемент в правильном порядке ")
                    << attempt;
                EXPECT_TRUE(view.picture().isEmpty()) << attempt;
            }
        }
        // The lock is gone, and place 1 holds object 2, the green one.
        drag(editor, "ElementList", 1, 1);
        EXPECT_EQ(view.picture().image().pixelColor(0, 0), QColor(Qt::green));
        abandon(editor);
    });
}

TEST_F(Wizard, AMessageThatAPressBringsUpEndsTheDrag)
{
    const ItemId id = file.addItem({.tipTZ = 12, .answers = {"1", "2", "3"}});
    edit(id, 12, [&](QWidget& editor) {
        auto& list = child<EntryList>(editor, "ElementList");
        const auto centre = [&](int place) { return list.visualItemRect(list.item(place)).center(); };
        {
            OtherProgram other(file.path());
            other.run("BEGIN EXCLUSIVE");
            user.expectMessage("открыта другим пользователем");
            QTest::mousePress(list.viewport(), Qt::LeftButton, {}, centre(1));
        }
        // The release went to the message: the pointer says nothing is under way, and nothing moves.
        EXPECT_FALSE(list.viewport()->testAttribute(Qt::WA_SetCursor));
        QTest::mouseMove(list.viewport(), centre(2));
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, centre(2));
        // Blue is object 3, which stood at place 2 from the start. A drag still under way would
        // have carried the green object 2 there.
        EXPECT_EQ(child<ObjectPreview>(editor, "ElementOle").picture().image().pixelColor(0, 0),
                  QColor(Qt::blue));
        abandon(editor);
    });
}

TEST_F(Wizard, KeepsAnObjectChosenJustBeforeAnotherProgramHeldTheBank)
{
    struct Case {
        Sketch item;
        const char* button; ///< that opens the library
        const char* view;   ///< where the chosen object shows
        std::function<void(QWidget& editor)> showAgain;
    };
    // None of these items holds object 3, so a blue picture at the end can come from the pick
    // alone. showAgain makes the editor display the chosen object once more.
    const Case cases[] = {{{.tipTZ = 2, .content = "1"},
                           "CmdInsObj",
                           "ElementOle",
                           [](QWidget& editor) { clickEach(editor, "Go4 GoBack3"); }},
                          {{.tipTZ = 6, .content = "1", .answers = {"1", "2"}},
                           "CmdInsertObj",
                           "Prosmotr",
                           [](QWidget& editor) { drag(editor, "otvetEtalonObj", 2, 2); }},
                          {{.tipTZ = 12, .answers = {"1", "2", "1"}},
                           "CmdInsElement",
                           "ElementOle",
                           [](QWidget& editor) { drag(editor, "ElementList", 1, 1); }},
                          {{.tipTZ = 22, .answers = {"1", "2"}, .seconds = {"2", "1"}},
                           "CmdInsObject(0)",
                           "ElementOle(0)",
                           [](QWidget& editor) { drag(editor, "ParaList", 0, 0); }}};
    for (const Case& each : cases) {
        const int tipTZ = each.item.tipTZ;
        edit(file.addItem(each.item), tipTZ, [&](QWidget& editor) {
            if (tipTZ == 6)
                click(editor, "Go4");
            OtherProgram other(file.path());
            user.expectWindow("YQ_VstavkaOLE", [&](QWidget& library) {
                user.expectPrompt("3");
                click(library, "MnuOleInsert(2)");
                // The lock falls between finding object 3 and handing it back: the library has
                // already read the picture, but the editor then cannot.
                other.run("BEGIN EXCLUSIVE");
                click(library, "MnuOleInsert(10)");
            });
            user.expectMessage("открыта другим пользователем");
            click(editor, each.button);
            const auto& view = child<ObjectPreview>(editor, each.view);
            EXPECT_TRUE(view.picture().isEmpty()) << tipTZ;
            // The view is empty, but the choice is kept, so with the bank free again it is read on
            // the next display.
            other.run("COMMIT");
            each.showAgain(editor);
            EXPECT_EQ(view.picture().image().pixelColor(0, 0), QColor(Qt::blue)) << tipTZ;
            abandon(editor);
        });
    }
}

TEST_F(Wizard, AContentWhosePictureCouldNotBeReadIsReadAgainBeforeTheLayoutStep)
{
    edit(file.addItem({.tipTZ = 2, .content = "1"}), 2, [&](QWidget& editor) {
        OtherProgram other(file.path());
        user.expectWindow("YQ_VstavkaOLE", [&](QWidget& library) {
            other.run("BEGIN EXCLUSIVE");
            click(library, "MnuOleInsert(10)");
        });
        user.expectMessage("открыта другим пользователем");
        click(editor, "CmdInsObj");
        // The content is not said to be missing.
        user.expectMessage("открыта другим пользователем");
        // Go4 and Go5 still work with an unread picture. Go6 tries to read it and fails, so no
        // layout window is announced until the lock is released.
        clickEach(editor, "Go4 Go5 Go6");
        other.run("COMMIT");
        layOut(editor);
        EXPECT_TRUE(isEnabled(editor, "CmdSave"));
        abandon(editor);
    });
}

TEST_F(Wizard, ADraggedElementTakesItsKindAlong)
{
    const ItemId id = file.addItem({.tipTZ = 13, .answers = {"2", "б", "в", "г"}, .objects = {0}});
    edit(id, 13, [&](QWidget& editor) {
        // The order becomes б, в, object 2, г, with the moved object still selected and in view.
        // Up selects в, F8 removes it, and б is selected next, which leaves б, object 2, г.
        drag(editor, "ElementList", 0, 2);
        EXPECT_FALSE(child<ObjectPreview>(editor, "ElementOle").picture().isEmpty());
        press(editor, Qt::Key_Up);
        press(editor, Qt::Key_F8);
        EXPECT_THAT(entriesOf(editor, "ElementList"),
                    ElementsAre("1-ый Элемент <Текст>", "2-ой Элемент <Объект>", "3-ий Элемент <Текст>"));
        EXPECT_EQ(textOf(editor, "ElementText"), "б");
        click(editor, "Go5");
        layOut(editor);
        click(editor, "CmdSave");
    });
    EXPECT_THAT(file.rows("SELECT Element, TextOle FROM OrderAll ORDER BY inorder"),
                ElementsAre("б|0", "2|1", "г|0"));
}

} // namespace
} // namespace zeb::test
