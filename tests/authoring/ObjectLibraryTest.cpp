#include "authoring/windows/YQ_VstavkaOLE.h"
#include "objects/windows/ObjectContainer.h"
#include "store/Objects.h"
#include "support/OtherProgram.h"
#include "support/TestBank.h"
#include "support/User.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

namespace zeb::test {
namespace {

/// Stands in for the application that the desktop would open a file in.
class Desktop : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by the name of the method, which therefore has to be invokable. The
    // registration is global to the process, so the destructor must withdraw it before the object
    // is gone.
    Desktop() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~Desktop() override { QDesktopServices::unsetUrlHandler("file"); }

    Q_INVOKABLE void open(const QUrl& file) { opened = file.toLocalFile(); }

    QString opened;
};

class OleLibrary : public testing::Test {
protected:
    // The action runs inside ShowOleLibrary, whose result is the picked id, or nothing if the
    // window was left without one.
    std::optional<ObjectId> pick(ObjectId start, const User::Action& action)
    {
        user.expectWindow("YQ_VstavkaOLE", action);
        return ShowOleLibrary(nullptr, file.bank(), start);
    }

    QColor colorOf(ObjectId id) { return objectPicture(file.bank(), id).image().pixelColor(0, 0); }

    static QByteArray bluePng()
    {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return encodePng(image, {150, 150});
    }

    TestBank file;
    Desktop desktop;
    User user;
};

TEST_F(OleLibrary, AnEmptyOneStartsAnInsertionWhichCountsOnlyWhenItSucceeds)
{
    writeFileBytes(file.beside("a.png"), bluePng());
    user.expectWindow("YQ_VstavkaOLE", [&](QWidget& window) {
        ASSERT_TRUE(waitUntil([&] { return !textOf(window, "EditHint").isEmpty(); }));
        EXPECT_EQ(textOf(window, "MnuHelp"), "Вернуться");
        click(window, "MnuHelp");
        EXPECT_EQ(textOf(window, "OleCounter"), " ВСЕГО: 0 объектов.  ");
        EXPECT_FALSE(isVisible(window, "OleForAll"));
        // With no object to act on, these commands are disabled.
        for (const int item : {2, 4, 5, 6, 8, 10})
            EXPECT_FALSE(isEnabled(window, QString("MnuOleInsert(%1)").arg(item))) << item;

        user.expectWindow("InsertObject",
                          [&](QWidget& dialog) { type(dialog, "FilePath", file.beside("a.png") + "\n"); });
        click(window, "MnuOleInsert(1)");
        // The dialog has taken the path, but the row is written only when MnuHelp ends the
        // insertion.
        EXPECT_EQ(file.number("SELECT count(*) FROM OLE"), 0);
        click(window, "MnuHelp");
        EXPECT_EQ(textOf(window, "OleCounter"), " ВСЕГО: 1 объект.  1-ый объект из 1. (OLE-{1})");
        click(window, "MnuOleInsert(10)");
    });
    // No click in the script above raises this dialog: the empty library opens it by itself, and
    // cancelling it leaves the count at 0.
    user.expectWindow("InsertObject", [](QWidget& dialog) { click(dialog, "CmdCancel"); });

    EXPECT_EQ(ShowOleLibrary(nullptr, file.bank()), 1);
    EXPECT_EQ(colorOf(1), QColor(Qt::blue));
    EXPECT_EQ(file.number("SELECT NoTemp FROM OLE"), 0);
    EXPECT_EQ(desktop.opened, "");
}

TEST_F(OleLibrary, ReadsAnObjectThatCouldNotBeReadAgainBeforeTakingItForNone)
{
    file.addPicture();
    file.addPicture(Qt::blue);
    EXPECT_EQ(pick(0,
                   [&](QWidget& window) {
                       OtherProgram other(file.path());
                       // The lock makes OleNext fail to read object 2, and the exit then refuses
                       // to close on an unread object. After COMMIT the same exit reads it and
                       // returns 2, so the failed step had already moved on.
                       other.run("BEGIN EXCLUSIVE");
                       for (const char* attempt : {"OleNext", "MnuOleInsert(10)"}) {
                           user.expectMessage("открыта другим пользователем");
                           click(window, attempt);
                       }
                       EXPECT_TRUE(window.isVisible());
                       other.run("COMMIT");
                       click(window, "MnuOleInsert(10)");
                   }),
              2);
}

TEST_F(OleLibrary, IsBrowsedAndHandsBackWhatItsExitsSay)
{
    file.addPicture();
    // These bytes are no picture. The ids in the bank are now 1, 17 and 18.
    file.bank().insert("OLE", {{"idOle", 17}, {"object", QByteArray("мусор")}});
    file.addPicture();

    EXPECT_EQ(pick(17,
                   [&](QWidget& window) {
                       EXPECT_EQ(textOf(window, "OleCounter"),
                                 " ВСЕГО: 3 объекта.  2-ой объект из 3. (OLE-{17})");
                       user.expectPrompt("2.5 or 1=1");
                       // The typed text counts as its leading number 2, which is not in the bank,
                       // so the window stays at 17. The first OleNext then reaches 18 and the
                       // second has nowhere to go.
                       user.expectMessage("Объект OLE-2 не найден");
                       click(window, "MnuOleInsert(2)");
                       click(window, "OleNext");
                       click(window, "OleNext");
                       click(window, "MnuOleInsert(10)");
                   }),
              18);
    // An unreadable object cannot be picked, even through the exit that hands one back.
    EXPECT_EQ(pick(17, [](QWidget& window) { click(window, "MnuOleInsert(10)"); }), std::nullopt);
    EXPECT_EQ(pick(1, [](QWidget& window) { click(window, "MnuOleInsert(12)"); }), std::nullopt);
    // Closing the window returns the starting object, not the one on show, and nothing if the
    // starting object has been deleted.
    EXPECT_EQ(pick(1,
                   [](QWidget& window) {
                       click(window, "OleLast");
                       window.close();
                   }),
              1);
    EXPECT_EQ(pick(1,
                   [](QWidget& window) {
                       click(window, "MnuDeleteOle(1)");
                       window.close();
                   }),
              std::nullopt);
}

TEST_F(OleLibrary, ChangesASharedObjectOnlyWhenConfirmedAndACopyLeavesItAlone)
{
    const ItemId owner = file.addItem({.tipTZ = 2, .content = file.addPicture(Qt::red)});
    pick(1, [&](QWidget& window) {
        user.expectMessage("также используется", QMessageBox::Cancel);
        click(window, "MnuOleInsert(5)");
        EXPECT_EQ(desktop.opened, "");

        // This command edits a copy. Content that is no picture is refused at the end, and Cancel
        // keeps the edit open for another try.
        click(window, "MnuOleInsert(6)");
        writeFileBytes(desktop.opened, "текст");
        user.expectMessage("не соответствует", QMessageBox::Cancel);
        click(window, "MnuHelp");
        writeFileBytes(desktop.opened, bluePng());
        // A double click ends the edit just as MnuHelp does, and the temporary file is removed.
        QTest::mouseDClick(&child(window, "OleForAll"), Qt::LeftButton);
        EXPECT_FALSE(QFileInfo::exists(desktop.opened));
        click(window, "MnuOleInsert(12)");
    });
    EXPECT_EQ(colorOf(1), QColor(Qt::red));
    EXPECT_EQ(colorOf(2), QColor(Qt::blue));
    EXPECT_EQ(file.rows("SELECT NoTemp FROM OLE"), QStringList({"1", "0"}));

    // With the sole user of object 1 as the current item, editing it raises no question about
    // sharing.
    file.bank().CurrentIdTZ = owner;
    const QStringList before = file.dump();
    pick(1, [&](QWidget& window) {
        click(window, "MnuOleInsert(5)");
        // A lock file lies beside an object that has not been written yet, so ending the edit
        // brings a warning. Closing the window later drops the edit, even with a valid picture in
        // the file.
        writeFileBytes(QFileInfo(desktop.opened).path() + "/.~lock.object.png#", "занят");
        user.expectMessage("еще не был там сохранен", QMessageBox::Cancel);
        click(window, "MnuHelp");
        writeFileBytes(desktop.opened, bluePng());
        window.close();
    });
    EXPECT_EQ(file.dump(), before);
}

TEST_F(OleLibrary, DeletesUnusedObjectsUnaskedAndAUsedOneWhenConfirmed)
{
    // Item 77 does not exist, so this link does not make object 1 a used one: MnuDeleteOle(2)
    // removes it unasked.
    file.bank().insert("OLELink", {{"field01", file.addPicture().toInt()}, {"field02", 77}});
    file.addItem({.tipTZ = 2, .content = file.addPicture()});
    user.expectWindow("YQ_VstavkaOLE", [&](QWidget& window) {
        EXPECT_FALSE(isVisible(window, "MnuOleInsert(10)"));
        EXPECT_EQ(textOf(window, "MnuOleInsert(12)"), "Выход");
        click(window, "MnuDeleteOle(2)");
        user.expectMessage("Объект ИСПОЛЬЗУЕТСЯ", QMessageBox::Cancel);
        click(window, "MnuDeleteOle(1)");
        EXPECT_EQ(file.rows("SELECT idOle FROM OLE"), QStringList{"2"});
        user.expectMessage("Объект ИСПОЛЬЗУЕТСЯ");
        click(window, "MnuDeleteOle(1)");
        click(window, "MnuOleInsert(12)");
    });
    maintainOleLibrary(nullptr, file.bank());
    EXPECT_EQ(file.number("SELECT count(*) FROM OLE"), 0);
    // The link of object 1 went with it, while the one of object 2 outlives its object.
    EXPECT_EQ(file.rows("SELECT field01 FROM OLELink"), QStringList{"2"});
}

TEST_F(OleLibrary, OnlyZoomAndClipGiveTheContainerItsAreaBack)
{
    file.addPicture(Qt::red, {120, 80});
    pick(0, [](QWidget& window) {
        const auto& container = child<ObjectContainer>(window, "OleForAll");
        // Copied before the clicks, because container is a live reference whose size changes.
        const QSize area = container.size();
        EXPECT_EQ(area.width(), window.width());
        click(window, "MnuRazmOle(2)");
        EXPECT_TRUE(textOf(window, "MnuRazmOle(2)").startsWith("+Реальный"));
        EXPECT_TRUE(textOf(window, "MnuRazmOle(4)").startsWith(" Реальный"));
        click(window, "MnuRazmOle(3)");
        // The picture's 120 by 80 plus one pixel on each side.
        EXPECT_EQ(container.size(), QSize(122, 82));
        click(window, "MnuRazmOle(1)");
        EXPECT_EQ(container.size(), area);
        window.close();
    });
}

} // namespace
} // namespace zeb::test

#include "ObjectLibraryTest.moc"
