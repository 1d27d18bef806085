/*
 * Drives the converter's window as a user would, through its buttons, file dialogs and message
 * boxes. The window runs modally, so whatever the user is to do must be registered with User
 * before the call or click that brings up the dialog. The fixture does this for the start and the
 * exit, and each test supplies the steps between. The bank in source must be closed before the
 * window can accept it.
 */
#include "converter/windows/ZEB_KNV.h"
#include "support/TestBank.h"
#include "support/User.h"

#include <QScreen>
#include <QTableView>

namespace zeb::test {
namespace {

class ConverterWindow : public ::testing::Test {
protected:
    /// Starts the program, answers the source dialog that opens by itself, and leaves after `use`.
    void run(const QString& firstSource, const User::Action& use)
    {
        // Registered ahead of exec(), which returns only after the window has closed; the click on
        // cmdMorv(2) closes it, so a test's steps need not.
        user.expectWindow("ZEB_KNV", [&](QWidget& window) {
            use(window);
            click(window, "cmdMorv(2)");
        });
        user.expectFileDialog(firstSource);
        ZEB_KNV().exec();
    }

    TestBank source;
    User user;
};

TEST_F(ConverterWindow, KeepsTheSizeOfTheScreen)
{
    run({}, [&](QWidget& window) {
        EXPECT_GT(window.width(), window.screen()->availableSize().width() * 9 / 10);
        EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        EXPECT_EQ(window.minimumSize(), window.size());
        EXPECT_EQ(window.maximumSize(), window.size());
    });
}

TEST_F(ConverterWindow, RefusesWhatIsNoFreeBank)
{
    run({}, [&](QWidget& window) {
        // An empty refusal means that the file is accepted. cmdMorv(1) is visible only then, and a
        // later refusal has to hide it again.
        const auto offer = [&](const QString& path, const QString& refusal) {
            user.expectFileDialog(path);
            if (!refusal.isEmpty())
                user.expectMessage(refusal);
            click(window, "cmdMorv(0)");
            EXPECT_EQ(isVisible(window, "cmdMorv(1)"), refusal.isEmpty()) << path;
        };
        const QString unfit = "Выбранный файл не соответствует требованиям ZEB_ТЕСТ";
        // Refused because source still has the bank open.
        offer(source.path(), "не должен использоваться другими приложениями.");
        const TestBank testFile(FileKind::TestFile);
        offer(testFile.path(), unfit);

        // A bank may lack Level3 but not Level2. The drops add up, so in the second pass both are
        // gone.
        for (const auto& [table, refusal] : {std::pair("Level3", QString()), std::pair("Level2", unfit)}) {
            // Closed again before the offer, or the refusal would be about the file being in use
            // and not about its tables.
            source.reopen();
            source.database().execute(QString("DROP TABLE ") + table);
            source.close();
            offer(source.path(), refusal);
        }

        writeFileBytes(source.path(), QByteArray(4096, 'x'));
        offer(source.path(), "Ошибка при открытии файла \r" + source.path() + "\r3343 = ");
    });
}

TEST_F(ConverterWindow, ConvertsOnlyIntoATargetThatMayBeReplaced)
{
    source.addItem();
    // There is no object 5, so this item fails and gives the list its one entry, while the plain
    // item above converts.
    source.addItem({.tipTZ = 2, .name = "Без рисунка", .content = "5"});
    source.close();
    const QByteArray bank = fileBytes(source.path());
    const QString target = source.beside("old.zeq");
    writeFileBytes(target, "прежний");
    QFile::link(source.path(), source.beside("alias.zeq"));

    run(source.path(), [&](QWidget& window) {
        // An empty message means that no box is expected, as when the dialog gives no file.
        const auto convertTo = [&](const QString& path, const QString& message,
                                   QMessageBox::StandardButton answer) {
            user.expectFileDialog(path);
            if (!message.isEmpty())
                user.expectMessage(message, answer);
            click(window, "cmdMorv(1)");
        };
        convertTo({}, {}, {});
        convertTo(source.path(), "является исходным zeb-файлом", QMessageBox::Ok);
        // The name gets its .zeq extension first and then leads through the link to the bank, so
        // comparing paths as text would not catch it.
        convertTo(source.beside("alias"), "является исходным zeb-файлом", QMessageBox::Ok);
        convertTo(target, "существует.\rЗаменить его?", QMessageBox::No);
        {
            // Consent to replace is not enough while the file is locked: a second message follows,
            // and the old bytes and the hidden protocol show that nothing was converted.
            const FileLock openInConstructor(target, FileLock::Kind::Shared);
            user.expectFileDialog(target);
            user.expectMessage("Заменить его?", QMessageBox::Yes);
            user.expectMessage("old.zeq открыт другой программой.\rЗакройте приложения");
            click(window, "cmdMorv(1)");
        }
        EXPECT_EQ(fileBytes(target), "прежний");
        EXPECT_FALSE(isVisible(window, "lblProtocol"));

        // The .zeb extension is changed to .zeq, so the question names old.zeq, and that file is
        // written.
        convertTo(source.beside("old.zeb"), "Файл с именем " + target + " существует.", QMessageBox::Yes);
        EXPECT_EQ(textOf(window, "lblDBwithImage"), target);
        EXPECT_EQ(textOf(window, "lblProtocol"),
                  "Конвертация выполнена.\rЗадания из списка не добавлены в новый zeq - "
                  "файл.\r\rКодирование текстовой информации прошло успешно");
        EXPECT_TRUE(isVisible(window, "ListProtokol"));
        EXPECT_EQ(child<QTableView>(window, "ListProtokol").model()->index(0, 1).data(), "Без рисунка");

        // A refused attempt also clears the target name shown by the conversion before it.
        convertTo(source.path(), "является исходным zeb-файлом", QMessageBox::Ok);
        EXPECT_EQ(textOf(window, "lblDBwithImage"), "");
    });
    EXPECT_EQ(fileBytes(source.path()), bank);
    EXPECT_EQ(Bank(target).CurrentNtzName, "Физика");
}

} // namespace
} // namespace zeb::test
