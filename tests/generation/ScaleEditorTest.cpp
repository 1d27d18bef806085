/*
 * Drives the grading-scale editor with simulated mouse and keyboard input and compares the outcome
 * with the row the bank then holds. Each test queues its window action and the message boxes it
 * expects, then opens the editor; the queued action runs while that call is still in progress. A
 * stored scale is text with three fields per grade, the last being its upper bound, each closed by
 * #. When read back it is followed by | and meraZachet.
 */
#include "generation/windows/YQ_ShkalaOtm.h"
#include "store/Identity.h"
#include "support/OtherProgram.h"
#include "support/TestBank.h"
#include "support/User.h"

#include <QTest>

namespace zeb::test {
namespace {

// The double click opens the input that receives the text. A trailing newline finishes the entry;
// without one the input is still open when the next step comes.
void typeLabel(QWidget& window, const QString& name, const QString& text)
{
    QTest::mouseDClick(&child(window, name), Qt::LeftButton);
    type(window, "txtInput", text);
}

void dragBar(QWidget& window, const QString& name, int by)
{
    QWidget& bar = child(window, name);
    // Taken once, before the press, so that the move and the release use the same point even if
    // the bar changes width during the drag.
    const QPoint end(bar.width() - 1, 5);
    QTest::mousePress(&bar, Qt::LeftButton, {}, end);
    QTest::mouseMove(&bar, end + QPoint(by, 0));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, end + QPoint(by, 0));
}

class ScaleEditor : public testing::Test {
protected:
    /// Edits the bank's default and returns what is stored afterwards.
    QString editDefault(const User::Action& action)
    {
        // Has to be queued first, because editDefault returns only after the window has closed.
        user.expectWindow("YQ_ShkalaOtm", action);
        YQ_ShkalaOtm::editDefault(nullptr, file.bank());
        return file.rows("SELECT ShkalaLevel, meraZachet FROM RGBT").first();
    }

    void leave(QWidget& window, QMessageBox::StandardButton answer)
    {
        user.expectMessage("Сохранить изменения?", answer);
        click(window, "MnuShkala(4)");
    }

    // An empty value ends up as NULL in the row.
    void store(const db::Value& text, const db::Value& level)
    {
        updateIdentity(file.bank(), {{"ShkalaLevel", text}, {"meraZachet", level}});
    }

    TestBank file{FileKind::TestFile};
    User user;
};

TEST_F(ScaleEditor, StoresWhatWasTypedDraggedAndSlid)
{
    store("н#нет#0.5#д#да#1#", 1);
    const QString stored = editDefault([&](QWidget& window) {
        EXPECT_FALSE(isEnabled(window, "MnuShkala(2)"));
        click(window, "lblOtmName(1)");
        click(window, "MnuShkala(1)");
        // # separates the stored fields, so it is dropped from typed text: №#1 is stored as №1,
        // and C# below as C.
        typeLabel(window, "lblOtmInVed(2)", "№#1\n");
        typeLabel(window, "LblUpperBoundClass(1)", "0,625\n");
        typeLabel(window, "LblUpperBoundClass(2)", "0.9\n");
        // The strip's full width stands for 1, so a tenth of it moves this bound from 0.5 to 0.4.
        dragBar(window, "Otmetka(0)", -child(window, "Picture1").width() / 10);
        // The last grade keeps showing 0,9 after this drag, yet its bound is stored as 1.
        dragBar(window, "Otmetka(2)", -20);
        EXPECT_EQ(textOf(window, "LblUpperBoundClass(2)"), "0,9");
        QTest::keyClick(&child(window, "Slider1"), Qt::Key_Down);
        // No newline here: leaving with the input still open must take the text too.
        typeLabel(window, "lblOtmName(2)", "C#");
        leave(window, QMessageBox::Yes);
    });
    EXPECT_EQ(stored, "н#нет#0.4#д#да#0.62#№1#C#1#|2");
}

TEST_F(ScaleEditor, ShowsATypedOrDraggedBoundAsItIsStored)
{
    // Bounds are kept in hundredths, shown with a comma and stored with a point. The tie 0.625
    // goes down to 0.62. A drag of -7 pixels is -0.014 of the strip, so 0.5 becomes 0.486 and then
    // 0.49; 12 pixels turn 0.75 into 0.774 and then 0.77.
    const struct {
        int row;
        QString typed; ///< else the bar's end is dragged
        int dragged;   ///< pixels, of a strip of 500
        QString shown;
        QString stored;
    } cases[] = {
        {2, "0.6667", 0, "0,67", "4#c#0.67#"},
        {1, "0,625", 0, "0,62", "3#b#0.62#"},
        {1, "", -7, "0,49", "3#b#0.49#"},
        {2, "", 12, "0,77", "4#c#0.77#"},
    };
    for (const auto& [row, typed, dragged, shown, stored] : cases) {
        store("2#a#0.25#3#b#0.5#4#c#0.75#5#d#1#", 1);
        const QString bound = QString("LblUpperBoundClass(%1)").arg(row);
        const QString text = editDefault([&](QWidget& window) {
            if (typed.isEmpty())
                dragBar(window, QString("Otmetka(%1)").arg(row), dragged);
            else
                typeLabel(window, bound, typed + u'\n');
            EXPECT_EQ(textOf(window, bound), shown) << typed << dragged;
            leave(window, QMessageBox::Yes);
        });
        EXPECT_TRUE(text.contains(stored)) << text;
        // Opening the editor again shows that the stored bound reads back as the same text; with
        // nothing edited, no question is expected on leaving.
        editDefault([&](QWidget& window) {
            EXPECT_EQ(textOf(window, bound), shown) << typed << dragged;
            click(window, "MnuShkala(4)");
        });
    }
}

TEST_F(ScaleEditor, GivesABankWithoutADefaultItsFirstOne)
{
    store({}, {});
    const QString stored = editDefault([&](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Установка шкалы отметок, задаваемой по умолчанию");
        click(window, "MnuShkala(2)");
        // No discards the edit, but the initial scale is in the bank all the same, with level 1.
        leave(window, QMessageBox::No);
    });
    EXPECT_EQ(stored, "2#неудовлетворительно#0.25#3#удовлетворительно#0.5#4#хорошо#0.75#5#олично#1#|1");

    // SQLite now refuses writes on this connection, so opening and leaving a bank that has a scale
    // must get by without one.
    file.database().execute("PRAGMA query_only = 1");
    EXPECT_EQ(editDefault([](QWidget& window) { click(window, "MnuShkala(4)"); }), stored);
}

TEST_F(ScaleEditor, StaysOpenWithTheEditWhileAnotherProgramHoldsTheBank)
{
    // In SQLite's rollback-journal mode an exclusive transaction shuts out readers as well, while
    // an immediate one still lets them read and blocks only other writers. Saving has to cope with
    // both.
    const std::pair<const char*, QString> holds[] = {
        {"BEGIN EXCLUSIVE", "есть"}, {"BEGIN IMMEDIATE; UPDATE RGBT SET author = author", "верно"}};
    for (const auto& [hold, name] : holds) {
        SCOPED_TRACE(hold);
        store("н#нет#0.5#д#да#1#", 1);
        const QString stored = editDefault([&](QWidget& window) {
            typeLabel(window, "lblOtmName(1)", name + "\n");
            OtherProgram other(file.path());
            other.run(hold);
            // Two boxes follow one click, the question and then the refusal, so both are queued
            // before it.
            user.expectMessage("Сохранить изменения?", QMessageBox::Yes);
            user.expectMessage("открыта другим пользователем");
            click(window, "MnuShkala(4)");
            EXPECT_EQ(textOf(window, "lblOtmName(1)"), name);
            other.run("ROLLBACK");
            leave(window, QMessageBox::Yes);
        });
        EXPECT_EQ(stored, "н#нет#0.5#д#" + name + "#1#|1");
    }
}

TEST_F(ScaleEditor, RestoringHoldsWithoutAQuestionAndKeepsTheSelectionInRange)
{
    store("н#нет#0.5#д#да#1#", 2);
    user.expectWindow("YQ_ShkalaOtm", [](QWidget& window) {
        // Ends when the command is disabled at the largest number of grades, which leaves a row 10
        // to select.
        while (isEnabled(window, "MnuShkala(1)"))
            click(window, "MnuShkala(1)");
        click(window, "lblOtmName(10)");
        // Back to the bank's two grades, where row 10 no longer exists. The next command must act
        // on a row in range: splitting the last grade, 0.5 to 1, gives the 0,75 expected below.
        click(window, "MnuShkala(3)");
        click(window, "MnuShkala(1)");
        EXPECT_EQ(textOf(window, "LblUpperBoundClass(1)"), "0,75");
        window.close();
    });
    // The result is the bank's scale, neither the one passed in nor the one with the grade added
    // after restoring.
    EXPECT_EQ(YQ_ShkalaOtm::edit(nullptr, file.bank(), {ParseShkala({})}), LoadShkalaRGBT(file.bank()));
}

TEST_F(ScaleEditor, ReplacesAMalformedScaleOnlyOnYes)
{
    // In turn: a single grade, twelve grades that all end at 1, and a field left over after the
    // last bound.
    for (const QString& text :
         QStringList{"5#одна#1#", QString("5##1#").repeated(12), "2##0.5#5##1#лишнее#"}) {
        store(text, {});
        EXPECT_EQ(editDefault([&](QWidget& window) { leave(window, QMessageBox::No); }), text + "|NULL");
        // Grading by a test keeps the malformed text as it is; only a Yes in the editor replaces
        // it.
        EXPECT_EQ(gradingOfTest(file.bank(), {.ShkalaLevel = text, .meraZachet = 1}).text(), text);
        EXPECT_EQ(editDefault([&](QWidget& window) { leave(window, QMessageBox::Yes); }),
                  BuildShkala(ParseShkala({})) + "|1");
    }
}

} // namespace
} // namespace zeb::test
