/*
 * Plays whole test runs in the real windows, from the dialogs before a run to its results, the
 * protocol and the calculator. Each test fills a bank, tells the User which windows will come, and
 * only then starts the run, because the windows are modal and their actions run while the start
 * call is still waiting. Time comes from a fake clock that the window reads and pass() moves.
 * Within an action the helpers work on the window stored by inWindow and find elements by their
 * letters, since their places are shuffled.
 */
#include "base/Files.h"
#include "presentation/Loader.h"
#include "presentation/windows/ItemControls.h"
#include "support/TestBank.h"
#include "support/User.h"
#include "testing/windows/Trial.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QProcess>
#include <QTimer>

namespace zeb::test {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

constexpr auto kRearrange = "CmdTest(0)";
constexpr auto kReady = "CmdTest(1)";
constexpr auto kNext = "CmdTest(2)";
constexpr auto kSkip = "CmdTest(3)";
constexpr auto kInterrupt = "CmdTest(4)";
constexpr auto kQuestion = "Вы действительно хотите прервать тест?";

/// Starts half a minute before midnight.
struct FakeClock : Clock {
    Duration now() const override { return passed; }
    QDateTime localTime() const override
    {
        // The date and the duration move together: 30 seconds on the clock bring the next day.
        return QDateTime({2025, 9, 4}, {23, 59, 30}).addMSecs(passed.count());
    }

    Duration passed{};
};

class TestingWindow : public ::testing::Test {
protected:
    // The bank's name appears in brackets after the test's name in the results and the protocol.
    TestingWindow() { file.bank().CurrentNtzName = "Физика"; }

    ~TestingWindow() override
    {
        // Both files lie with the program and not with the bank, so they would otherwise outlast
        // the test and change the next one.
        QFile::remove(programFileToWrite(programName() + ".prn"));
        QFile::remove(programFileToWrite("Calc.inf"));
    }

    /// One item of each family: the open one, the closed, the ordering and the matching.
    void addFamilies(const Fields& fields = {})
    {
        const NodeId node = file.addNode({}, "Раздел", "Механика");
        file.addItem({.node = node,
                      .name = "Столица",
                      .content = "Это ###.",
                      .answers = {"Москва"},
                      .fields = fields});
        file.addItem({.tipTZ = 3, .node = node, .answers = {"a", "b", "c"}, .fields = fields});
        file.addItem({.tipTZ = 11, .answers = {"a", "b", "c"}, .fields = fields});
        // The third pair has no first side, so C is a surplus element and two connections complete
        // the item.
        file.addItem({.tipTZ = 21, .answers = {"a", "b", ""}, .seconds = {"A", "B", "C"}, .fields = fields});
    }

    void addOpenItems(int count, float difficulty)
    {
        for (int i = 0; i < count; ++i)
            file.addItem({.fields = {{"mera2", difficulty}}});
    }

    /// What is to be done in the testing window, once the dialogs that are already expected have been
    /// answered.
    void inWindow(const std::function<void()>& action)
    {
        user.expectWindow("ZEB_Test", [this, action](QWidget& shown) {
            // Set anew for each window that appears; the helpers below may be used only while its
            // action runs.
            window = &shown;
            action();
        });
    }

    void begin(Regim regim)
    {
        // The first run of a test is "Тест_1", a name that some expectations spell out.
        regim.TestName = "Тест_" + QString::number(++m_tests);
        BeginTesting(nullptr, file.bank(), file.addTest(regim, {}), clock);
    }

    /// Runs a test whose action leads to the results, and leaves them.
    void take(const Regim& regim, const std::function<void()>& action)
    {
        inWindow([this, action] {
            action();
            // The action must have reached the results by now, or this button is not there to be
            // clicked.
            click("CmdRezultTesting(0)");
        });
        begin(regim);
    }

    void pass(Duration time)
    {
        // The clock jumps first and the timer then fires once by hand, so the window sees the
        // whole jump in a single tick. A stopped timer is left alone, as it would not fire in a
        // real run either.
        clock.passed += time;
        if (auto& timer = child<QTimer>(*window, "Timer(2)"); timer.isActive())
            QMetaObject::invokeMethod(&timer, "timeout");
    }

    void click(const QString& name) { test::click(*window, name); }
    QString text(const QString& name) const { return textOf(*window, name); }
    QString itog(int index) const { return text(QString("LblItogi(%1)").arg(index)); }
    // A hidden label gives an empty text, so the expectations can join the verdict with other
    // values.
    QString verdict() const { return isVisible(*window, "RezAnswer") ? text("RezAnswer") : QString(); }

    /// The control of the element that shows a letter.
    QString control(const QString& array, QChar letter) const
    {
        // Hidden fields are passed over, because they may still hold a text.
        for (int index = 0; index < kMaxElements; ++index) {
            const QString field = QString("FieldForText(%1)").arg(index);
            if (isVisible(*window, field) && text(field) == letter)
                return QString("%1(%2)").arg(array).arg(index);
        }
        throw std::logic_error("No such element");
    }

    void clickElements(const QString& letters)
    {
        for (const QChar letter : letters)
            click(control("FieldForText", letter));
    }

    CircleLook look(QChar letter) const
    {
        return static_cast<NumberCircle&>(child(*window, control("FrmCircle", letter))).look();
    }

    /// The indexes of the buttons `CmdTest` that can be pressed.
    QString buttons() const
    {
        QString indexes;
        for (const QChar index : QString("01234")) {
            const QString name = QString("CmdTest(%1)").arg(index);
            if (isVisible(*window, name) && isEnabled(*window, name))
                indexes += index;
        }
        return indexes;
    }

    /// Total, presented, correct, wrong, unanswered.
    QString counts() const { return QStringList{itog(16), itog(9), itog(11), itog(19), itog(17)}.join(u' '); }

    void interrupt()
    {
        // The question has to be expected first: the click does not return until it is answered.
        user.expectMessage(kQuestion);
        click(kInterrupt);
    }

    TestBank file;
    FakeClock clock;
    User user;
    QWidget* window = nullptr;

private:
    int m_tests = 0;
};

TEST_F(TestingWindow, AllFamiliesAreAnsweredUpToTheResults)
{
    // A Null in mera3 shows as 1 in the window title below.
    addFamilies({{"mera3", std::nullopt}});
    QStringList before;
    take({}, [&] {
        // The bank is compared with this after the run: taking a test must not write to it.
        before = file.dump();
        EXPECT_EQ(window->windowTitle(),
                  "{ 1 } Столица; экспертная мера трудности = 0,5; мера трудности ZEB = 1");
        EXPECT_EQ(text("LblNumberTZ") + u' ' + buttons(), "4 134");
        EXPECT_EQ(text("OneTZtext"), "Это  ... .");
        EXPECT_FALSE(isVisible(*window, "Knopka(1)"));
        // The first Enter hands in the answer and shows the verdict; the next one goes on to the
        // following item.
        type(*window, "OtvetTZ", " москва\n");
        EXPECT_EQ(text("OneTZtext"), "Это  москва .");
        EXPECT_EQ(verdict() + u' ' + buttons(), "Верный ответ 24");
        press(*window, Qt::Key_Return);

        EXPECT_EQ(verdict() + buttons(), "34");
        // The closed item is put off and comes back after the matching one. The counter stays at
        // 3, since a skipped item still waits for its answer.
        click(kSkip);

        clickElements("abc");
        EXPECT_EQ(text("LblNumberTZ") + u' ' + buttons(), "3 0134");
        click(kRearrange);
        // Rearranging sorts the elements by the numbers they were given, so a must now stand above
        // b.
        EXPECT_LT(child(*window, control("FrmCircle", u'a')).y(),
                  child(*window, control("FrmCircle", u'b')).y());
        EXPECT_EQ(buttons(), "134");
        click(kReady);
        clickElements("cc"); // too late to count again
        EXPECT_EQ(verdict() + u' ' + buttons(), "Верный ответ 24");
        click(kNext);

        clickElements("aAb");
        EXPECT_THAT(
            (std::array{look(u'a'), look(u'A'), look(u'b'), look(u'B')}),
            ElementsAre(CircleLook::Connected, CircleLook::Partner, CircleLook::Selected, CircleLook::Plain));
        // One connection of two is made, so the button that hands in the answer is not available
        // yet.
        EXPECT_EQ(buttons(), "34");
        clickElements("B");
        click(kReady);
        click(kNext);

        // The name of the control is kept, because the browser of the results must show the same
        // tick in the same place.
        const QString ticked = control("FieldForCheck", u'b');
        click(ticked);
        click(kReady);
        EXPECT_EQ(verdict(), "НЕверный ответ");
        // A verdict stays for 29 seconds. The larger jump that follows makes the window go on by
        // itself, and as no item is left it shows the results.
        pass(29s);
        EXPECT_EQ(text("LblTime"), "00:00:29");
        pass(71s);

        EXPECT_EQ(window->windowTitle(), "Орвента ZEB");
        EXPECT_EQ(counts(), "4 4 3 1 0");
        // 29 and 71 seconds make the 00:01:40, and from 23:59:30 they lead to 00:01:10. Three of
        // four are 75, which lies between the bounds 65 and 80 and gives a 4.
        EXPECT_THAT((QStringList{itog(14), itog(21), itog(13), itog(20), itog(5), itog(7), text("Lbl(0)")}),
                    ElementsAre("Тест_1(Физика)", "Зачет", "4 [ хорошо ]", "75 из 100", "00:01:40",
                                "23:59:30\r00:01:10", "75%"));
        EXPECT_FALSE(isVisible(*window, "Lbl(2)"));

        user.expectWindow("YQ_PrintTZ", [&](QWidget& browser) {
            EXPECT_TRUE(child<QCheckBox>(browser, ticked).isChecked());
            test::click(browser, "CmdTest(3)");
        });
        click("CmdRezultTesting(1)");
    });
    EXPECT_EQ(file.dump(), before);
}

TEST_F(TestingWindow, AnItemsTimeRunsOutOnce)
{
    // 0.7 of a minute is 42 seconds, so one is left after 41.
    addFamilies({{"timelimit", 0.7F}});
    take({.timeMode = TimeMode::EachItem}, [&] {
        pass(41s);
        EXPECT_EQ(verdict() + text("LblTime"), "00:00:01");
        // Handing in an empty text counts as a wrong answer, not as a skip.
        click(kReady);
        pass(2s); // the limit of an item that has its verdict
        click(kNext);
        EXPECT_EQ(text("LblNumberTZ") + u' ' + text("LblTime"), "3 00:00:42");
        // The limit runs out and the item is marked as skipped; the 30 seconds after that take the
        // window on to the next item without a click.
        pass(42s);
        EXPECT_EQ(verdict(), "ПРОПУЩЕН");
        pass(30s);
        EXPECT_EQ(verdict() + text("LblNumberTZ"), "3");

        // Closing the window asks the same question as the button, and Cancel lets the run go on.
        user.expectMessage(kQuestion, QMessageBox::Cancel);
        window->close();
        interrupt();
        // Three items were presented: one is wrong, one ran out of time and one was on the screen
        // at the interruption. The last two are the unanswered ones.
        EXPECT_EQ(counts(), "4 3 0 1 2");
        EXPECT_EQ(itog(13) + itog(20) + itog(21), "Тест прерван. Оценить результат невозможно.");
    });
}

TEST_F(TestingWindow, WithoutVerdictsOneButtonAnswersAndGoesOn)
{
    addFamilies({{"timelimit", 1}});
    const Regim regim{.timeMode = TimeMode::EachItem,
                      .verdicts = Display::Hidden,
                      .timer = Display::Hidden,
                      .counter = Display::Hidden,
                      .ocenka = {false, true, false}};
    take(regim, [&] {
        // With the verdicts hidden there is no separate button for handing in: the one that goes
        // on bears its caption and does both.
        EXPECT_EQ(text(kNext) + u' ' + buttons(), "Готово 34");
        EXPECT_FALSE(isVisible(*window, "LblTime") || isVisible(*window, "LblNumberTZ"));
        type(*window, "OtvetTZ", "Москва\n");
        clickElements("a");
        pass(60s); // takes the answer as it stands
        clickElements("ab");
        pass(60s); // an incomplete one is skipped
        clickElements("aAbB");
        click(kNext);
        // The ordering item that ran out of time is back, with none of its earlier numbers, so it
        // has to be answered from the start.
        EXPECT_EQ(verdict() + buttons(), "34");
        clickElements("abc");
        click(kNext);

        EXPECT_EQ(counts() + u' ' + itog(13), "4 4 4 0 0 5 [ отлично ]");
        EXPECT_FALSE(isVisible(*window, "LblItogi(12)") || isVisible(*window, "LblItogi(2)"));
        EXPECT_FALSE(isEnabled(*window, "CmdRezultTesting(1)"));
    });
}

TEST_F(TestingWindow, TheTestsTimeRunsOutUnderTheQuestionToInterrupt)
{
    addFamilies();
    take({.timeMode = TimeMode::WholeTest, .minutes = 2.5F}, [&] {
        // The limit is rounded to whole minutes, and a half goes to the even neighbour: 2.5
        // becomes 2.
        EXPECT_EQ(text("LblNumberTZ") + u' ' + text("LblTime"), "0 00:02:00");
        type(*window, "OtvetTZ", "Москва\n");
        pass(119s);
        // The run ends while the question is open. The action gives no answer, so the test also
        // demands that the message box closes by itself.
        user.expectWindow("QMessageBox", [&](QWidget&) { pass(1s); });
        click(kInterrupt);
        press(*window, Qt::Key_Space); // meant for an answer, it presses no button
        // The end by time and the return from the question must not each build a page of results.
        EXPECT_EQ(window->findChildren<QWidget*>("PctRezultTesting").size(), 1);
        // Two items were presented and one answered; under a limit of the whole test the two
        // unseen ones count as unanswered too, which makes 3.
        EXPECT_EQ(counts() + u' ' + itog(20) + u' ' + itog(21), "4 2 1 0 3 25 из 100 Незачет");
    });
}

TEST_F(TestingWindow, AStoredLimitOfLessThanAWholeMinuteIsNoLimit)
{
    addFamilies();
    // Both values round to 0. The label then counts the time up from zero, and the run goes on
    // past any such limit.
    for (const float minutes : {0.5F, 0.4F}) {
        take({.timeMode = TimeMode::WholeTest, .minutes = minutes}, [&] {
            EXPECT_EQ(text("LblTime"), "00:00:00") << minutes;
            pass(10min);
            EXPECT_EQ(text("LblTime"), "00:10:00") << minutes;
            type(*window, "OtvetTZ", "Москва\n");
            EXPECT_EQ(verdict(), "Верный ответ") << minutes;
            interrupt();
            EXPECT_EQ(counts(), "4 1 1 0 3") << minutes;
        });
    }
    // Here the half goes up, to 2, and the limit is in force again.
    take({.timeMode = TimeMode::WholeTest, .minutes = 1.5F}, [&] {
        EXPECT_EQ(text("LblTime"), "00:02:00");
        pass(2min);
        EXPECT_EQ(counts(), "4 1 0 0 4");
    });
}

TEST_F(TestingWindow, TheResultsBearTheDateOnWhichTheRunEnded)
{
    addFamilies();
    clock.passed = 29'600ms; // a start at 23:59:59.6
    take({}, [&] {
        // The clock passes midnight by 0.3 seconds, so the results must bear the 5th and not the
        // date of the start.
        pass(700ms);
        interrupt();
        EXPECT_EQ(itog(1), QLocale().toString(QDate(2025, 9, 5), QLocale::ShortFormat));
    });
}

TEST_F(TestingWindow, TheTesteeChoosesTheLevelAndTheConditions)
{
    addOpenItems(3, 0.7F);
    const Regim regim{.algorithm = Algorithm::Attestation,
                      .timeMode = TimeMode::TesteeChooses,
                      .verdicts = Display::TesteeChooses,
                      .timer = Display::TesteeChooses};
    // This button gives the level up. No other window is expected, so the call must return without
    // starting a run.
    user.expectWindow("ZEB_LeveL", [](QWidget& level) { test::click(level, "Command1(0)"); });
    begin(regim);

    // The level offered first is the highest, from 0.8 on, and the items at 0.7 are all below it.
    user.expectWindow("ZEB_LeveL", [](QWidget& level) { test::click(level, "Command1(1)"); });
    user.expectCoded(ui::Coded::TooFewItems); // none is excellent
    begin({.algorithm = Algorithm::Attestation});

    // The dialogs are listed before take() adds the testing window, because the User expects them
    // in the order of these calls.
    user.expectWindow("ZEB_LeveL", [](QWidget& level) {
        test::click(level, "Option1(1)");
        test::click(level, "Command1(1)");
    });
    user.expectWindow("ZEB_Info", [](QWidget& info) {
        EXPECT_FALSE(isVisible(info, "CheckShow(1)") || isEnabled(info, "Txt_Time(0)"));
        // Ticking the limit enables the fields for the time and turns the caption of the timer's
        // box to the remaining time.
        test::click(info, "CheckShow(3)");
        EXPECT_EQ(textOf(info, "CheckShow(0)"), "Остаточное время тестирования");
        type(info, "Txt_Time(0)", "1\n");
        // Minutes above 59 are cut to 59, so with the one hour the run starts at 01:59:00.
        type(info, "Txt_Time(1)", "75\n");
        EXPECT_EQ(textOf(info, "Txt_Time(1)"), "59");
        test::click(info, "CheckShow(0)");
        test::click(info, "CmdDalee");
    });
    take(regim, [&] {
        EXPECT_EQ(text(kNext) + u' ' + text("LblTime"), "Готово 01:59:00");
        EXPECT_TRUE(isVisible(*window, "LblTime") && isVisible(*window, "LblNumberTZ"));
        type(*window, "OtvetTZ", "ответ\n");
        // Half of three items, rounded down, is one, so a single correct answer ends the
        // attestation. An adaptive rating looks at the presented items only, hence 100; the chosen
        // limit makes the other two unanswered.
        EXPECT_EQ(counts() + u' ' + itog(20), "3 1 1 0 2 100 из 100");
    });
}

TEST_F(TestingWindow, ALimitThatTheTesteeIsNotAskedAboutStaysInForce)
{
    addFamilies();
    // Only the timer is left to the testee, so the dialog must not offer the limit. Its box stays
    // unticked, which hides the time but does not lift the three minutes.
    user.expectWindow("ZEB_Info", [](QWidget& info) {
        EXPECT_FALSE(isVisible(info, "Frm(0)") || isVisible(info, "CheckShow(1)") ||
                     isVisible(info, "CheckShow(2)"));
        EXPECT_EQ(textOf(info, "CheckShow(0)"), "Остаточное время тестирования");
        test::click(info, "CmdDalee");
    });
    take({.timeMode = TimeMode::WholeTest, .minutes = 3, .timer = Display::TesteeChooses}, [&] {
        EXPECT_FALSE(isVisible(*window, "LblTime"));
        EXPECT_EQ(text("LblNumberTZ") + u' ' + buttons(), "0 134");
        pass(3min);
        EXPECT_EQ(counts() + u' ' + itog(20), "4 1 0 0 4 0 из 100");
    });
}

TEST_F(TestingWindow, ARunGoesPastBrokenItemsAndEndsWhereABandIsTooSmall)
{
    addOpenItems(4, 0.9F);
    addOpenItems(2, 0.7F);
    take({.algorithm = Algorithm::Classification, .verdicts = Display::Hidden}, [&] {
        // The wrong answer sends the run down a level, where two items stand against the four it
        // needs. The message appears during the typing below and so has to be expected first.
        user.expectCoded(ui::Coded::TooFewItems);
        type(*window, "OtvetTZ", "не то\n");
        EXPECT_EQ(counts(), "6 1 0 1 0");
    });

    take({.verdicts = Display::Hidden}, [&] {
        // The rows go while the run is under way, after its list has been made. Item 2 loses its
        // answers and the later ones are gone altogether, so after the first answer no item can be
        // presented.
        file.database().execute("DELETE FROM OpenOtvet WHERE idTZ = 2");
        file.database().execute("DELETE FROM TestZad WHERE idTZ > 2");
        user.expectCoded(ui::Coded::BrokenBank);
        type(*window, "OtvetTZ", "ответ\n");
        // The broken items stay in the total: one correct answer of six is 16.67.
        EXPECT_EQ(counts() + u' ' + itog(20), "6 1 1 0 0 16,67 из 100");
    });
}

TEST_F(TestingWindow, TheProtocolIsWrittenOnceAndReplacesNothing)
{
    addFamilies();
    // The folder does not exist yet, which makes the first attempt to write the protocol fail.
    const QDir folder(file.beside("протоколы"));
    writeLines(programFileToWrite(programName() + ".prn"), {folder.path()});
    take({}, [&] {
        // The chord notes the item on the screen in a file next to the bank. It is pressed before
        // the clock moves, so the note checked at the end bears the 4th and 23:59.
        press(*window, Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
        click(kReady);
        // From 23:59:30 this leads to 09:07:05 of the next day. It also outlasts the verdict, so a
        // second item is presented before the interruption.
        pass(9h + 7min + 35s);
        interrupt();
        user.expectMessage("Протокол не записан.");
        click("ImgBook");

        folder.mkpath(".");
        // Takes the name that the protocol would get, so the protocol has to go to a name with
        // "-2" and leave this one as it is.
        writeFileBytes(folder.filePath("5J97.txt"), "earlier");
        // The second click shows the protocol again but must not write a third file.
        for (int i = 0; i < 2; ++i) {
            user.expectWindow("ZEB_Help", [](QWidget& help) { help.close(); });
            click("ImgBook");
        }
    });
    EXPECT_THAT(folder.entryList(QDir::Files), ::testing::UnorderedElementsAre("5J97.txt", "5J97-2.txt"));
    EXPECT_EQ(fileBytes(folder.filePath("5J97.txt")), "earlier");
    EXPECT_EQ(
        QString::fromLocal8Bit(fileBytes(folder.filePath("5J97-2.txt"))),
        "пятница, 5 сентября 2025 г.   09:07:05\r\nТестируемый: \r\nСамоконтроль\r\nТест_1(Физика)\r\n"
        "Результат:  Тест прерван. Оценить результат невозможно.\r\nРейтинг:  \r\n"
        "Всего заданий в тесте:  4\r\nВсего предъявлено заданий:  2\r\nКоличество верных ответов:  0\r\n"
        "неверных ответов:  1\r\nбез ответов:  1\r\nПродолжительность тестирования:  09:07:35\r\n"
        "начало тестирования:23:59:30\r\nокончание тестирования:09:07:05\r\n"
        "Список тем и разделов, задания из которых были неверно решены \r\n1.Механика; \r\n");
    EXPECT_THAT(readLines(file.beside("bank-error-1")), ElementsAre(" TЗ=1; Дата=04.09.2025; Время=23:59"));
}

TEST_F(TestingWindow, TheErrorNoteTakesTheChordAlsoWhereTheDesktopKeepsItsPress)
{
    constexpr quint32 kF5 = 0xFFC2;
    constexpr quint32 kConsole5 = 0x1008FE05; // what an X server makes of F5 under Ctrl and Alt
    const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier;
    struct Key {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 keysym;
    };
    // Each case gives the events and the number of notes they add. A press with its release makes
    // one note, not two, and a release alone is enough when its press never arrived. A press seen
    // without both modifiers makes none, and neither does its release.
    const std::pair<std::vector<Key>, int> cases[] = {
        {{{QEvent::KeyPress, Qt::Key_F5, chord, kF5}, {QEvent::KeyRelease, Qt::Key_F5, chord, kF5}}, 1},
        {{{QEvent::KeyRelease, 0, chord, kConsole5}}, 1},
        {{{QEvent::KeyRelease, Qt::Key_F5, {}, kF5}}, 1}, // Ctrl and Alt went up first
        {{{QEvent::KeyPress, 0, chord, kConsole5}, {QEvent::KeyRelease, 0, chord, kConsole5}}, 1},
        {{{QEvent::KeyPress, Qt::Key_F5, {}, kF5}, {QEvent::KeyRelease, Qt::Key_F5, {}, kF5}}, 0},
        {{{QEvent::KeyPress, Qt::Key_F5, Qt::ControlModifier, kF5},
          {QEvent::KeyRelease, Qt::Key_F5, Qt::ControlModifier, kF5}},
         0},
    };
    addFamilies();
    const QString note = file.beside("bank-error-1");
    take({}, [&] {
        qsizetype lines = 0;
        for (std::size_t index = 0; index < std::size(cases); ++index) {
            for (const Key& key : cases[index].first) {
                QKeyEvent event(key.type, key.key, key.modifiers, 71, key.keysym, 0);
                // sendEvent returns after the event has been handled, so the note can be read
                // straight away.
                QCoreApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window, &event);
            }
            // The file grows from case to case, so the expected number of lines is a running sum.
            EXPECT_EQ(readLines(note).size(), lines += cases[index].second) << "case " << index;
        }
        interrupt();
    });
}

TEST_F(TestingWindow, ATrialPresentsItsItemAgainAndAgain)
{
    addFamilies({{"timelimit", 0.5F}});
    inWindow([&] {
        // One connection is made and b stays selected when the half minute runs out.
        clickElements("aAb");
        pass(30s);
        EXPECT_EQ(verdict(), "ПРОПУЩЕН");
        click(kNext);
        clickElements("B"); // the selection has not outlived its presentation
        EXPECT_EQ(look(u'B'), CircleLook::Plain);
        // A trial has a single item, so there is nothing to skip to and only the interruption is
        // left.
        EXPECT_EQ(verdict() + buttons(), "4");
        interrupt();
    });
    // Item 4 is the matching one, the last that addFamilies adds. A trial has no results, so the
    // interruption closes its window.
    PlayTZ(nullptr, file.bank(), 4, clock);

    inWindow([&] {
        // The item has a limit of half a minute, but here it brings no verdict. The hours go on
        // past 24 and do not start again at zero.
        pass(25h);
        EXPECT_EQ(verdict() + text("LblTime"), "25:00:00");
        interrupt();
    });
    ExecuteWizardTZ(nullptr, file.bank(), LoadTZ(file.bank(), 1).value(), false, clock);

    // There is no item 77, so the message comes in place of the testing window.
    user.expectCoded(ui::Coded::BrokenBank);
    PlayTZ(nullptr, file.bank(), 77, clock);
}

TEST_F(TestingWindow, TheCalculatorIsStartedAnewByEachClick)
{
    // The blank, the semicolon and the dollar sign must reach the system as parts of one file name
    // and not be split or expanded as in a shell.
    const QString program = file.beside("calc; $x");
    // cat waits for input and so keeps running until it is stopped; exec lets it keep the id of
    // the process that was started.
    writeFileBytes(program, "#!/bin/sh\nexec cat\n");
    writeLines(programFileToWrite("Calc.inf"), {program});
    inWindow([&] {
        // The file is not yet executable, so the first click has to fail.
        user.expectMessage("Не удалось запустить калькулятор");
        click("Knopka(1)");

        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        click("Knopka(1)");
        auto& process = child<QProcess>(*qApp, "CalcTask");
        const qint64 first = process.processId();
        click("Knopka(1)");
        // An id of 0 would mean that nothing runs, and the first id that the click did not start
        // the program anew.
        EXPECT_THAT(process.processId(), ::testing::Not(::testing::AnyOf(0, first)));
        // Ends the program, which would otherwise go on waiting for input.
        process.close();
        interrupt();
    });
    PlayTZ(nullptr, file.bank(), file.addItem(), clock);
}

} // namespace
} // namespace zeb::test
