/*
 * Drives the transfer window by simulated clicks and then checks what the receiving file holds.
 * Each test fills a source bank, and `transfer` registers with `User` the windows, file path and
 * messages to expect before it calls `run`, since the actions play while that call is still going
 * on. Inside the window, tree 0 shows the source and tree 1 the receiver; a click on a node's
 * picture marks it, and "Copy" acts on the marks. The refusal cases take the same path with an
 * empty action and a message in place of the copying.
 */
#include "itemlist/windows/YQ_ImportTZ.h"
#include "presentation/Loader.h"
#include "store/Identity.h"
#include "store/Integrity.h"
#include "store/Objects.h"
#include "store/Password.h"
#include "store/windows/StructureView.h"
#include "support/EveryForm.h"
#include "support/User.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace zeb::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

StructureView& tree(QWidget& window, int index)
{
    // Both trees share one base name and differ in the bracketed index, so index 1 finds
    // "TrvTest(1)", the receiver's side.
    return child<StructureView>(window, QString("TrvTest(%1)").arg(index));
}

void clickPicture(StructureView& view, const QModelIndex& index)
{
    // Scrolling comes first because the picture's rectangle is used in viewport coordinates: taken
    // earlier, it would be stale, and a node out of sight could not be hit.
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.pictureRect(index).center());
}

// A default NodeId stands for the top of the tree, under which items added without a node are
// found.
void clickPicture(StructureView& view, NodeId node)
{
    clickPicture(view, view.nodes().indexOf(node));
}

/// The item with each object's colour in place of its identifier.
Item resolved(const Bank& bank, ItemId id)
{
    Item item = LoadTZ(bank, id).value();
    // Each bank numbers its objects itself, so equal items may carry different identifiers. The
    // top left pixel stands for the whole picture, which is enough for pictures of one plain
    // colour.
    const auto resolve = [&](Element& element) {
        if (element.isObject && !element.isEmpty())
            element.text = objectPicture(bank, element.objectId()).image().pixelColor(0, 0).name();
    };
    // Generic because options, order members and the members of a pair group are different types
    // that share an `element` field.
    const auto resolveAll = [&](auto& members) {
        for (auto& member : members)
            resolve(member.element);
    };
    if (auto* open = std::get_if<OpenItem>(&item.body)) {
        resolve(open->content);
    } else if (auto* closed = std::get_if<ClosedItem>(&item.body)) {
        resolve(closed->content);
        resolveAll(closed->options);
    } else if (auto* order = std::get_if<OrderItem>(&item.body)) {
        resolveAll(order->members);
    } else {
        // The last alternative is fetched with std::get, so a body of some further type would
        // throw here instead of being compared unresolved.
        for (auto& group : std::get<SootvItem>(item.body).groups)
            resolveAll(group);
    }
    return item;
}

class TransferWindow : public ::testing::Test {
protected:
    /// Opens the window on a receiver; `expect` says what comes between the file dialog and the action.
    void transfer(
        TestBank& from, const QString& path, const User::Action& action,
        const std::function<void()>& expect = [] {})
    {
        // An empty action is handed on as it is. Wrapped in the lambda it would no longer test as
        // empty, and calling it would throw std::bad_function_call. The lambda refers to `action`
        // by reference, so it has to run before `transfer` returns.
        user.expectWindow(
            "YQ_ImportTZ", !action ? action : [&](QWidget& window) {
                action(window);
                // Closing is done here so that the actions contain just the steps under test.
                click(window, "Exit");
            });
        user.expectFileDialog(path);
        expect();
        YQ_ImportTZ::run(nullptr, from.bank());
    }

    TestBank source;
    TestBank receiver;
    User user;
};

TEST_F(TransferWindow, ItemsOfEveryFormArriveAsTheyWere)
{
    for (const FileKind kind : {FileKind::Bank, FileKind::TestFile}) {
        TestBank from(kind);
        TestBank to(kind);
        addEveryForm(from);
        writeDisplayOptions(from.bank(), kDefaultOptionsId, {.formBackColor = Qt::yellow});
        // Takes an object number in the receiver beforehand, so the copied pictures cannot simply
        // keep the numbers they had in the source.
        to.addPicture();
        // With this entry set, the receiver asks for the password, which the ZEB_Parol expectation
        // below answers with the same text; the trailing line break confirms it.
        updateIdentity(to.bank(), {{"parol", hashPassword("тайна")}});

        // Marking the top on the left chooses the whole source, and marking the top on the right
        // gives the copies their destination.
        const auto copyAll = [&](QWidget& window) {
            clickPicture(tree(window, 0), NodeId());
            clickPicture(tree(window, 1), NodeId());
            click(window, "Copy");
        };
        transfer(from, to.path(), copyAll, [&] {
            user.expectWindow("ZEB_Parol", [](QWidget& window) { type(window, "NewParol", "тайна\n"); });
        });

        // The receiver had no items of its own, so the copies are expected to be numbered from 1
        // in the order of the source.
        for (ItemId id = 1; id <= 12; ++id)
            EXPECT_TRUE(resolved(to.bank(), id) == resolved(from.bank(), id)) << to.path() << " " << id;
        EXPECT_THAT(CheckNtzIntegrity(to.bank()), IsEmpty());
    }
}

TEST_F(TransferWindow, CopiesGoUnderTheTickedNodeAndNowhereWithoutOne)
{
    const NodeId marked = source.addNode({}, "Механика");
    source.addItem({.tipTZ = 3, .node = marked, .name = "Сила", .fields = {{"mera3", db::Value()}}});
    source.addItem({.name = "Не отмечено"});
    const NodeId ticked = receiver.addNode({}, "Первый");
    const NodeId selected = receiver.addNode({}, "Второй");

    transfer(source, receiver.path(), [&](QWidget& window) {
        StructureView& right = tree(window, 1);
        clickPicture(tree(window, 0), marked);
        // Nothing is ticked on the right yet, so this click must copy nothing and must also leave
        // the marks alone, or the second "Copy" would have nothing to move. The single row read at
        // the end proves the first part.
        click(window, "Copy");
        clickPicture(right, ticked);
        // Ticking and selecting point at different nodes here, which shows that the tick decides
        // the destination.
        right.select(selected);
        click(window, "Copy");

        const QModelIndex copy = right.nodes().index(0, 0, right.nodes().indexOf(ticked));
        EXPECT_EQ(copy.data().toString(), "{1}Сила [форма=закр; эмт=; мт=0,50]");
        // The copy is an item and not a node, so after a click on its picture there is no target.
        clickPicture(right, copy);
        EXPECT_EQ(right.nodes().target(), std::nullopt);
        // A successful copy clears the marks in the source, while a failed one keeps them, as
        // AFailedCopyKeepsTheMarks checks.
        EXPECT_THAT(tree(window, 0).nodes().markedItems(), IsEmpty());
    });
    EXPECT_THAT(receiver.rows("SELECT id1, nameTZ FROM TestZad"), ElementsAre("1|Сила"));
}

TEST_F(TransferWindow, ADoubleClickPlaysAnItemWithoutMarkingIt)
{
    source.addItem();
    transfer(source, receiver.path(), [&](QWidget& window) {
        StructureView& left = tree(window, 0);
        const QPoint picture =
            left.pictureRect(left.nodes().index(0, 0, left.nodes().indexOf(NodeId()))).center();
        // Registered before the double click, because the trial window is played during that call.
        // The message is likewise registered before the click that raises it.
        user.expectWindow("ZEB_Test", [&](QWidget& trial) {
            user.expectMessage("прервать тест");
            click(trial, "CmdTest(4)");
        });
        // The event goes to the native window and not to the tree, so the point has to be mapped
        // from the viewport into window coordinates.
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {},
                           left.viewport()->mapTo(&window, picture));
        EXPECT_THAT(left.nodes().markedItems(), IsEmpty());
    });
}

TEST_F(TransferWindow, AFailedCopyKeepsTheMarks)
{
    // No picture was added to the source, so a content of 77 leads to no object and the copy of
    // this item has to fail.
    source.addItem({.tipTZ = 2, .name = "Рисунок", .content = "77"});
    transfer(source, receiver.path(), [&](QWidget& window) {
        clickPicture(tree(window, 0), NodeId());
        clickPicture(tree(window, 1), NodeId());
        user.expectMessage("Не удалось импортировать ТЗ {1}Рисунок");
        click(window, "Copy");
        EXPECT_THAT(tree(window, 0).nodes().markedItems(), ElementsAre(1));
    });
}

TEST_F(TransferWindow, AnUnfitReceiverIsRefusedAndStaysUnchanged)
{
    const QString link = source.beside("link.zeb");
    // The link gives the source a second path, so comparing path strings would not recognise it as
    // the same file.
    QFile::link(source.path(), link);
    const QString text = source.beside("text.zeb");
    writeFileBytes(text, QByteArray(2000, 'x'));
    const TestBank otherKind(FileKind::TestFile);
    TestBank older;
    older.database().execute("ALTER TABLE Sootvt DROP COLUMN idImage2");
    // The fixture's own connection is closed first, and the exclusive lock then stands for another
    // process that holds the file. The lock lives until the end of the test, past the loop.
    receiver.close();
    const FileLock compacting(receiver.path(), FileLock::Kind::Exclusive);
    const QString missing = source.beside("typed.zeb");

    const std::pair<QString, QString> cases[] = {{link, "Импорт ТЗ в собственную БД невозможен"},
                                                 {text, "Структура БД не соответствует структуре Теста"},
                                                 {missing, "Структура БД не соответствует структуре Теста"},
                                                 {otherKind.path(), "возможен только в Накопитель"},
                                                 {older.path(), "устаревшей версией"},
                                                 {receiver.path(), "системные ошибки =3356"}};
    for (const auto& refused : cases) {
        // The bytes are compared around each attempt, so even a refusal that first wrote something
        // to the file would be noticed.
        const QByteArray before = fileBytes(refused.first);
        transfer(source, refused.first, {}, [&] { user.expectMessage(refused.second); });
        EXPECT_EQ(fileBytes(refused.first), before);
    }
    // Opening a database can create the file; a mistyped path must not leave one behind.
    EXPECT_FALSE(QFileInfo::exists(missing));
    // An empty path plays a file dialog left without a choice. No message is registered for it.
    transfer(source, {}, {});
}

} // namespace
} // namespace zeb::test
