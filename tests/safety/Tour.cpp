/*
 * Drives the main window as a user would and records which windows come up. tourWindows() opens
 * the file, presses the given commands and leaves each window to one handler, which answers
 * message boxes, fills in the file dialog and sends other windows along the route kept for their
 * object name. Named steps are pressed only when visible and enabled, while a choosing step clicks
 * rows and options. The rows are drawn from the caller's `random`. A window still visible after
 * its turn is rejected, so that the tour can go on.
 */
#include "safety/Tour.h"

#include "presentation/windows/ItemControls.h"
#include "safety/Damage.h"
#include "shell/windows/BasedWindow.h"
#include "store/windows/StructureView.h"
#include "support/User.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace zeb::test {
namespace {

/// In a route, the step that chooses rows and answers.
constexpr auto kChoose = "?";

/// The controls to press in a window. One without a route is only looked at.
QStringList routeOf(const QString& window)
{
    // Shared by three editors: followRoute() passes over a step whose control the window does not
    // have.
    const QStringList editor{"Go4", "Go5", "Go5obj", "Go6", "CmdSave"};
    // clang-format off
    static const QHash<QString, QStringList> routes{
        {"YQ_StructuraNTZ", {kChoose, "MnuMore0", kChoose, "MnuMoreTZ(7)", "MnuMoreTZ(3)", kChoose, "MnuMore3(2)"}},
        {"YQ_VstavkaOLE", {"OleNext", "OleNext", "OleLast", "OlePrevious", "MnuDeleteOle(2)"}},
        {"YQ_SpisokTZ", {kChoose, "LookTZ", "ChangeTZ", kChoose, "MnuPrintTZ(2)", "CopyTZ", "DeleteTZ"}},
        {"YQ_OpenClose", editor},
        {"YQ_OrderTZ", editor},
        {"YQ_SootvTZ", editor},
        {"YQ_ResizeTZ", {"MnuShrift(1)", "MnuShema(0)", "MnuShema(2)", "MnuTestResize(6)"}},
        {"YQ_ShemaTZ", {"Command1"}},
        {"YQ_ReplaceTZ", {kChoose, "Move"}},
        {"YQ_ImportTZ", {kChoose, "Copy"}},
        {"YQ_Statistika", {kChoose, kChoose}},
        {"YQ_GenTest", {kChoose, "CmdAlgoritm", "CmdOtmetka(0)", "CmdOtmetka(1)", "cmdGen(1)", "cmdGen(4)"}},
        {"YQ_TreeTest", {"Cmd(0)"}},
        {"YQ_ShkalaOtm", {"MnuShkala(1)", "MnuShkala(4)"}},
        {"YQ_ViborTest", {kChoose, "Testing"}},
        {"ZEB_LeveL", {"Command1(1)"}},
        {"ZEB_Info", {"CmdDalee"}},
        {"ZEB_Test", {kChoose, "CmdTest(0)", "CmdTest(1)", "CmdTest(2)", kChoose, "CmdTest(1)", "CmdTest(2)",
                      "CmdTest(3)", "CmdTest(4)", "CmdRezultTesting(1)"}},
    };
    // clang-format on
    return routes.value(window);
}

// Lists the first column depth first, each parent ahead of its children, so a tree's first root is
// at index 0.
void collectRows(const QAbstractItemModel& model, const QModelIndex& parent, QModelIndexList& rows)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        rows << model.index(row, 0, parent);
        // The index is copied for the recursion, which appends to `rows` and may move the element
        // that last() refers to.
        if (model.hasChildren(rows.last()))
            collectRows(model, QModelIndex(rows.last()), rows);
    }
}

void chooseRow(QAbstractItemView& view, Random& random)
{
    QModelIndexList rows;
    collectRows(*view.model(), {}, rows);
    if (rows.isEmpty())
        return;
    // Of five rows, one of those at 1 to 4 is taken; a single row is taken as it is.
    const QModelIndex row = rows[rows.size() > 1 ? 1 + below(rows.size() - 1, random)
                                                 : 0]; // the first is a root, or is chosen already
    // A row outside the visible part has no place in the viewport that a click could hit.
    view.scrollTo(row);
    const auto* tree = qobject_cast<StructureView*>(&view);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      (tree ? tree->pictureRect(row) : view.visualRect(row)).center());
}

void choose(QWidget& window, Random& random)
{
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Checked at each control's turn, since an earlier click may have hidden or disabled it.
        // Headers are item views too and would otherwise be taken for lists of rows.
        if (!control->isVisible() || !control->isEnabled() || qobject_cast<QHeaderView*>(control))
            continue;
        if (auto* view = qobject_cast<QAbstractItemView*>(control))
            chooseRow(*view, random);
        else if (dynamic_cast<OptionBox*>(control) || dynamic_cast<NumberCircle*>(control))
            static_cast<QAbstractButton*>(control)->click();
    }
}

bool isInDisabledMenu(const QAction& action)
{
    // An action can be enabled while a menu above it is not, so the search climbs from menu to
    // menu through their title actions. One disabled title on the way is enough.
    return std::ranges::any_of(action.associatedObjects(), [&](const QObject* holder) {
        const auto* menu = qobject_cast<const QMenu*>(holder);
        // A holder that is no menu, such as a window, yields the action itself, which the next
        // line does not count.
        const QAction* title = menu ? menu->menuAction() : &action;
        return title != &action && (!title->isEnabled() || isInDisabledMenu(*title));
    });
}

void pressIfEnabled(QWidget& window, const QString& name)
{
    // Null when the name belongs to a button, which has no menus to look at.
    const auto* action = window.findChild<QAction*>(name);
    if (isVisible(window, name) && isEnabled(window, name) && !(action && isInDisabledMenu(*action)))
        click(window, name);
}

void followRoute(QWidget& window, Random& random)
{
    for (const QString& step : routeOf(window.objectName())) {
        // A step may have closed the window, and the rest of the route goes with it.
        if (!window.isVisible())
            return;
        if (step == kChoose)
            choose(window, random);
        else if (window.findChild<QObject*>(step))
            pressIfEnabled(window, step);
        QApplication::processEvents(); // paints
    }
}

void agree(QMessageBox& box)
{
    // The colon and the line end fix the whole number: were it 5, ": 5\n" would match, but neither
    // ": 15\n" nor ": 51\n".
    const QString foreign = ": " + QString::number(static_cast<int>(ErrorNumber::Unexpected)) + "\n";
    EXPECT_FALSE(box.text().contains(foreign)) << box.text();
    // Yes is preferred where it is offered, then Ok. A box with neither stays open and is rejected
    // by the handler in tourWindows().
    if (QAbstractButton* button =
            box.button(box.standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok))
        button->click();
}

} // namespace

const QStringList& tourCommands()
{
    static const QStringList commands{"Testing",  "Generator", "MnuTestOption(1)", "KakoiTest",
                                      "Import",   "OLEbiblio", "Nastroika",        "MasterTZ",
                                      "SpisokTZ", "MoveTZ",    "Structure",        "MnuDiagnoz(3)"};
    return commands;
}

QStringList tourWindows(const QString& path, const QString& receiver, const QStringList& commands,
                        Random& random)
{
    QStringList seen;
    User user;
    user.otherwise([&](QWidget& window) {
        seen << window.objectName();
        QApplication::processEvents();
        // Holds only as long as every window that comes is a QDialog.
        auto& dialog = static_cast<QDialog&>(window);
        if (auto* box = qobject_cast<QMessageBox*>(&window)) {
            agree(*box);
        } else if (qobject_cast<QFileDialog*>(&window)) {
            // This is the object name of the name field in Qt's own file dialog; a native one has
            // no such child.
            child<QLineEdit>(window, "fileNameEdit").setText(receiver);
            dialog.accept();
        } else {
            followRoute(window, random);
        }
        // Rejects what its route or its button did not close, such as a window without a route.
        if (dialog.isVisible())
            dialog.done(QDialog::Rejected);
    });

    // Done before the main window is made, which then offers the path as its latest file,
    // MnuNTZvse(11). That entry is pressed first, so the other commands find the file open.
    saveRecentNtz({path});
    BasedWindow main;
    show(main);
    for (const QString& command : QStringList("MnuNTZvse(11)") + commands)
        pressIfEnabled(main, command);
    return seen;
}

} // namespace zeb::test
