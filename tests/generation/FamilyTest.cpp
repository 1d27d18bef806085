/*
 * Drives the window for choosing a test as a user would, from a bank without tests to a graded
 * run. Control passes through `User`: a test registers the window it expects together with the
 * action to perform there, and then makes the call or click that opens it. An inner window is
 * therefore registered inside the outer window's action, ahead of the click that leads to it. Runs
 * are checked by the grade on their result page, which ties together the stored composition, the
 * scale and the answers typed.
 */
#include "generation/Composition.h"
#include "generation/TestFamily.h"
#include "generation/windows/YQ_GenTest.h"
#include "generation/windows/YQ_ViborTest.h"
#include "support/TestBank.h"
#include "support/User.h"

#include <QAbstractButton>
#include <QSlider>
#include <QTreeWidget>

namespace zeb::test {
namespace {

TEST(Family, ClosesOnABankWithoutTestsWithNothingChosenBehindItsMessage)
{
    TestBank file;
    User user;
    user.expectWindow("YQ_ViborTest");
    // Registered before `browse` like the chooser itself, because the message comes up without a
    // click. Its parent is the chooser, so the chooser's state can be checked while the message is
    // still open.
    user.expectWindow("ZEB_ErrS", [](QWidget& message) {
        const QWidget& window = *message.parentWidget();
        const auto& tree = child<QTreeWidget>(window, "TrvBT");
        EXPECT_EQ(tree.topLevelItem(0)->text(0), "Физика");
        EXPECT_EQ(tree.currentItem(), nullptr);
        EXPECT_TRUE(tree.selectedItems().isEmpty());
        for (const char* panel : {"Picture1", "Picture3"})
            EXPECT_FALSE(isVisible(window, panel)) << panel;
        EXPECT_FALSE(isEnabled(window, "Testing"));
        EXPECT_EQ(textOf(message, "Prichina"), ui::codedText(ui::Coded::NoTests));
        click(message, "ok");
    });
    YQ_ViborTest::browse(nullptr, file.bank());
}

TEST(Family, ShowsTheBankAndItsTestsByName)
{
    TestBank file(FileKind::TestFile);
    file.addTest({.TestName = "Б"}, {});
    // Stored second but listed first: "а" sorts before "Б" although it is lowercase, so one press
    // of Down must land on this id.
    const TestId first = file.addTest({.TestName = "а",
                                       .controlModes = {false, false, true},
                                       .timeMode = TimeMode::WholeTest,
                                       .minutes = 45,
                                       .timer = Display::Hidden},
                                      {});
    User user;
    user.expectWindow("YQ_ViborTest", [&](QWidget& window) {
        EXPECT_EQ(textOf(window, "TxT(1)") + textOf(window, "sbr"), "Физика Всего Тестов: 2");
        EXPECT_FALSE(isEnabled(window, "Testing"));

        press(window, Qt::Key_Down);
        EXPECT_EQ(file.bank().CurrentTestId, first);
        EXPECT_FALSE(isVisible(window, "Picture1"));
        EXPECT_EQ(textOf(window, "TxT3(2)"), "тест ограничен по времени - 45мин.");
        EXPECT_EQ(textOf(window, "TxT3(5)"), "таймер не отображается");
        EXPECT_FALSE(child<QAbstractButton>(window, "Check1(0)").isChecked());
        EXPECT_TRUE(child<QAbstractButton>(window, "Check1(2)").isChecked());
        click(window, "Nazad");
    });
    YQ_ViborTest::browse(nullptr, file.bank());
    // Moving through the tree sets the current test, and leaving by `Nazad` must clear it again.
    EXPECT_EQ(file.bank().CurrentTestId, 0);
}

TEST(Family, RunsATestByItsCompositionAndScale)
{
    for (const FileKind kind : {FileKind::Bank, FileKind::TestFile}) {
        TestBank file(kind);
        for (const char* topic : {"Оптика", "Атом", "Газы", "Звук"})
            file.addItem({.node = file.addNode({}, topic), .content = topic});
        const Regim regim = NewRegim(file.bank());
        // One right answer of three gives 0.33, above the bound 0.3 and within 0.6, so the grade
        // is "д" at index 1. The pass level is index 2, hence "Незачет".
        SaveRegim(file.bank(), regim, {ParseShkala("н#мало#0.3#д#довольно#0.6#о#много#1#"), 2});
        Composition composition = LoadTreeTest(file.bank(), regim.idTest);
        // Pairs of row and order. Rows follow the order in which the topics were added, so the run
        // must ask "Газы", "Оптика", "Звук", while "Атом" in row 1 keeps a count of 0 and is not
        // asked.
        for (const auto& [row, order] : {std::pair{2, 1}, {0, 2}, {3, 3}}) {
            composition.rows[row].count = 1;
            composition.rows[row].order = order;
        }
        SaveTreeTest(file.bank(), composition);

        User user;
        user.expectWindow("YQ_ViborTest", [&](QWidget& window) {
            press(window, Qt::Key_Down);
            user.expectWindow("ZEB_Test", [](QWidget& run) {
                for (const auto& [topic, answer] :
                     {std::pair{"Газы", "ответ\n"}, {"Оптика", "нет\n"}, {"Звук", "нет\n"}}) {
                    EXPECT_EQ(textOf(run, "OneTZtext"), topic);
                    type(run, "OtvetTZ", answer);
                    click(run, "CmdTest(2)");
                }
                EXPECT_EQ(textOf(run, "LblItogi(13)") + textOf(run, "LblItogi(21)"), "д [ довольно ]Незачет");
                click(run, "CmdRezultTesting(0)");
            });
            click(window, "Testing");
            // A finished run leaves the button disabled. Return in the chooser enables it again.
            EXPECT_FALSE(isEnabled(window, "Testing"));
            press(window, Qt::Key_Return);
            EXPECT_TRUE(isEnabled(window, "Testing"));
            window.close();
        });
        YQ_ViborTest::browse(nullptr, file.bank());
    }
}

TEST(Family, GradesANewTestByTheScaleThatTheGeneratorShowedForIt)
{
    for (const FileKind kind : {FileKind::Bank, FileKind::TestFile}) {
        TestBank file(kind);
        for (int item = 0; item < 5; ++item)
            file.addItem();
        User user;
        user.expectWindow("YQ_GenTest", [&](QWidget& generator) {
            user.expectWindow("YQ_ShkalaOtm", [](QWidget& editor) {
                QStringList bounds;
                for (int grade = 0; grade < 4; ++grade)
                    bounds << textOf(editor, QString("lblOtmInVed(%1)").arg(grade)) + " " +
                                  textOf(editor, QString("LblUpperBoundClass(%1)").arg(grade));
                EXPECT_EQ(bounds.join(", "), "2 0,25, 3 0,5, 4 0,75, 5 1");
                EXPECT_EQ(child<QSlider>(editor, "Slider1").value(), 1);
                click(editor, "MnuShkala(4)");
            });
            click(generator, "CmdOtmetka(0)");
            // Cancel drops the parameters, not the test: its row was written when the generator
            // opened on a bank without tests, so the chooser below still finds it.
            user.expectMessage("Сохранить Параметры текущего теста ?", QMessageBox::Cancel);
            click(generator, "cmdGen(4)");
        });
        YQ_GenTest::edit(nullptr, file.bank());

        user.expectWindow("YQ_ViborTest", [&](QWidget& window) {
            press(window, Qt::Key_Down);
            user.expectWindow("ZEB_Test", [](QWidget& run) {
                // Three right answers of five make 0.6, above 0.5 and within 0.75, which is grade
                // 4 at index 2. The slider showed the pass level 1, so this is a pass.
                for (const char* answer : {"ответ\n", "нет\n", "ответ\n", "нет\n", "ответ\n"}) {
                    type(run, "OtvetTZ", answer);
                    click(run, "CmdTest(2)");
                }
                EXPECT_EQ(textOf(run, "LblItogi(20)"), "60 из 100");
                EXPECT_EQ(textOf(run, "LblItogi(13)") + textOf(run, "LblItogi(21)"), "4 [ хорошо ]Зачет");
                click(run, "CmdRezultTesting(0)");
            });
            click(window, "Testing");
            click(window, "Nazad");
        });
        YQ_ViborTest::browse(nullptr, file.bank());
    }
}

} // namespace
} // namespace zeb::test
