/*
 * Checks how display options are stored and how the author edits them. The first tests call the
 * saving functions directly and look at which items own a row in ZEBoptions. The later ones open
 * the design dialog, where actions registered with `user` play the author while the modal call
 * runs, and then compare the options or the table with what was expected. The bank's defaults are
 * a row of the same table, so they take part in both.
 */
#include "authoring/ItemDesign.h"
#include "authoring/OptionsSaving.h"
#include "authoring/windows/YQ_DizainTZ.h"
#include "support/OtherProgram.h"
#include "support/TestBank.h"
#include "support/User.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>

namespace zeb::test {
namespace {

QStringList owners(const TestBank& file)
{
    // 9999 is the row of the defaults, which belongs to no item.
    return file.rows("SELECT idtz FROM ZEBoptions WHERE idtz <> 9999 ORDER BY idtz");
}

void expectColorDialog(User& user, std::optional<QColor> answer)
{
    user.expectWindow("OpenLog", [=](QWidget& window) {
        auto& dialog = static_cast<QColorDialog&>(window);
        // A colour is set even when the dialog is to be cancelled, so that one taken over by
        // mistake would show in the comparison.
        dialog.setCurrentColor(answer.value_or(Qt::magenta));
        // done is protected in QColorDialog but public in QDialog, hence the call through the base
        // class.
        static_cast<QDialog&>(dialog).done(answer ? QDialog::Accepted : QDialog::Rejected);
    });
}

TEST(OptionsSaving, KeepsARowOnlyWhileItDiffersFromTheDefaults)
{
    for (const FileKind kind : {FileKind::Bank, FileKind::TestFile}) {
        TestBank file(kind);
        DisplayOptions options;
        // This name differs from the default in the case of its letters alone.
        options.groups[2].fontName = options.groups[2].fontName.toUpper();
        storeOptions(file.bank(), 5, options);
        options.formBackColor = Qt::yellow;
        // Storing twice for the same item must leave one row, so the owner 5 is listed once.
        storeOptions(file.bank(), 5, options);
        EXPECT_EQ(owners(file), QStringList{"5"});
        EXPECT_EQ(readDisplayOptions(file.bank(), 5), options);

        // Options equal to the defaults remove the row that item 5 had and create none for item 6.
        storeOptions(file.bank(), 5, {});
        storeOptions(file.bank(), 6, {});
        EXPECT_EQ(owners(file), QStringList{});
    }
}

TEST(OptionsSaving, ASavedItemGetsItsOwnOptionsAndInheritsNone)
{
    TestBank file;
    DisplayOptions own;
    own.groups[0].alignment = TextAlignment::Right;
    // A row under 0, the id of an item not yet saved. The items settled next must not inherit it,
    // and it must be gone afterwards, since 3 is the only owner left.
    writeDisplayOptions(file.bank(), 0, own);

    settleItemOptions(file.bank(), 1, {});
    settleItemOptions(file.bank(), 2, {.pendingOptions = DisplayOptions()});
    settleItemOptions(file.bank(), 3, {.pendingOptions = own});
    // Without pending options, the row that the item already has is kept.
    settleItemOptions(file.bank(), 3, {});
    EXPECT_EQ(owners(file), QStringList{"3"});
    EXPECT_EQ(readDisplayOptions(file.bank(), 3), own);

    // Once the defaults equal the item's own options, its row says nothing new, and settling the
    // item removes it.
    storeOptions(file.bank(), kDefaultOptionsId, own);
    settleItemOptions(file.bank(), 3, {});
    EXPECT_EQ(owners(file), QStringList{});
}

TEST(DesignDialog, SavesChangedDefaultsOnlyWhenTheAuthorAgrees)
{
    TestBank file;
    User user;
    const auto visit = [&](std::optional<QMessageBox::StandardButton> answer) {
        user.expectWindow("YQ_DizainTZ", [&](QWidget& window) {
            // Walking through the tabs must not count as a change: without an answer no question
            // is expected, and the defaults stay as they were.
            for (const int tab : {1, 2, 3})
                child<QTabBar>(window, "tbsOptions").setCurrentIndex(tab);
            if (answer) {
                click(window, "Check1(1)");
                user.expectMessage("Сохранить Внесенные Изменения ?", *answer);
            }
            click(window, "Command1(2)");
        });
        YQ_DizainTZ::editDefaults(nullptr, file.bank());
        return readDisplayOptions(file.bank(), kDefaultOptionsId);
    };
    DisplayOptions expected;
    EXPECT_EQ(visit({}), expected);
    EXPECT_EQ(visit(QMessageBox::Cancel), expected);
    // The underline lands in groups[2] because the visit ends on tab 3; tab 0 is the form's, and
    // tab n shows groups[n - 1].
    expected.groups[2].underline = true;
    EXPECT_EQ(visit(QMessageBox::Ok), expected);
}

TEST(DesignDialog, ReportsMissingDefaultsAndWritesNothing)
{
    TestBank file;
    file.database().execute("DELETE FROM ZEBoptions");
    User user;
    // The missing row is reported twice, on opening and again when the dialog is confirmed, and
    // the confirmation must not create it.
    user.expectCoded(ui::Coded::BrokenBank);
    user.expectWindow("YQ_DizainTZ", [&](QWidget& window) {
        user.expectCoded(ui::Coded::BrokenBank);
        click(window, "Command1(2)");
    });
    YQ_DizainTZ::editDefaults(nullptr, file.bank());
    EXPECT_EQ(file.number("SELECT count(*) FROM ZEBoptions"), 0);
}

TEST(DesignDialog, OpensOnlyOnDefaultsThatCouldBeRead)
{
    TestBank file;
    OtherProgram other(file.path());
    // While the other connection holds the file, the defaults cannot be read, and the failure must
    // reach the caller without a window being shown.
    other.run("BEGIN EXCLUSIVE");
    EXPECT_EQ(failureOf([&] { YQ_DizainTZ::editDefaults(nullptr, file.bank()); }), ErrorNumber::FileInUse);
}

TEST(DesignDialog, StoresEachChoiceInItsGroupAndKeepsWhatItsListsLack)
{
    DisplayOptions options;
    // A font, a size and a colour that the dialog's lists do not offer. The page of this group is
    // visited at the end, and all three must survive it.
    options.groups[2] = {.fontName = "Нет такого", .fontSize = 13, .foreColor = QColor(1, 2, 3)};
    DisplayOptions expected = options;

    User user;
    user.expectWindow("YQ_DizainTZ", [&](QWidget& window) {
        auto& tabs = child<QTabBar>(window, "tbsOptions");
        const auto sampleBack = [&] { return child(window, "Label2").palette().color(QPalette::Window); };
        EXPECT_EQ(tabs.tabText(3), "Элементы 2-ой группы");
        expectColorDialog(user, Qt::cyan);
        click(window, "Command1(1)");
        // The second colour dialog is cancelled, which must leave the cyan of the first.
        expectColorDialog(user, {});
        click(window, "Command1(1)");

        press(window, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_FALSE(isVisible(window, "Frame5") || isVisible(window, "Frame7"));
        click(window, "Option2(1)");
        child<QComboBox>(window, "Combo1(0)").setCurrentText("Liberation Mono");
        // Rows count from 0: row 2 of this list is bold, and row 13 of the next is the size 36.
        child<QListWidget>(window, "Combo1(1)").setCurrentRow(2);
        child<QListWidget>(window, "Combo1(2)").setCurrentRow(13);
        child<QComboBox>(window, "Combo1(3)").setCurrentText("Малиновый");

        press(window, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_FALSE(isVisible(window, "Frame6"));
        expectColorDialog(user, Qt::yellow);
        click(window, "Command1(0)");
        // The group already has yellow as its own background, but until it is made opaque the
        // sample shows the colour of the form.
        EXPECT_EQ(sampleBack(), QColor(Qt::cyan));
        for (const char* name : {"Option1(1)", "Option3(1)", "Option5(0)", "Check1(0)"})
            click(window, name);
        EXPECT_EQ(sampleBack(), QColor(Qt::yellow));

        press(window, Qt::Key_Tab, Qt::ControlModifier);
        // The font is not in the list, so nothing is selected rather than some other font.
        EXPECT_EQ(child<QComboBox>(window, "Combo1(0)").currentIndex(), -1);
        // Focus alone must not pick a row in the list of sizes, or the 13 would be replaced.
        child(window, "Combo1(2)").setFocus(Qt::TabFocusReason);
        click(window, "Command1(2)");
    });
    YQ_DizainTZ::edit(nullptr, options, Family::Sootv);

    expected.formBackColor = Qt::cyan;
    // Fields that are not named here keep their defaults, so a choice that strayed into another
    // field or group would fail the comparison.
    expected.groups[0] = {.fontName = "Liberation Mono",
                          .fontSize = 36,
                          .bold = true,
                          .foreColor = QColor(128, 0, 0),
                          .alignment = TextAlignment::Right};
    expected.groups[1] = {.fontSize = 16,
                          .italic = true,
                          .strikethru = true,
                          .opaque = true,
                          .backColor = Qt::yellow,
                          .realSize = false,
                          .contour = true};
    EXPECT_EQ(options, expected);
}

} // namespace
} // namespace zeb::test
