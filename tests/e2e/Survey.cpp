/*
 * Describes the front window of the running application as a flat list of controls, each with the
 * point on the screen where a click reaches it. survey() picks the window and hands its visible
 * descendants to a ControlList, which adds menu entries and cells of views as controls of their
 * own. All of them pass through add(), which drops what has no name or no visible area. When no
 * window is on the screen, the result is an empty Sight.
 */
#include "e2e/Survey.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOption>
#include <QToolButton>
#include <QWindow>

namespace zeb::test {
namespace {

QWidget* frontWindow()
{
    // A modal window blocks input to the others, so it counts as the front one whatever else is
    // open.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The type is compared exactly, which leaves out popups, tooltips and dialogs that are not
        // modal.
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

bool isOnScreen(const QWidget& widget)
{
    // A widget is visible to Qt from show() on, but can be clicked only once its window is
    // exposed. The order matters, since a window that was never shown may have no handle. For an
    // open menu, window() is the menu itself.
    return widget.isVisible() && widget.window()->windowHandle()->isExposed();
}

QString nameOf(QWidget& widget)
{
    // A toolbar makes such buttons itself, so the name is found on the action and not on the
    // button.
    if (const auto* key = qobject_cast<QToolButton*>(&widget); key && key->defaultAction())
        return key->defaultAction()->objectName();
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    if (const auto* box = qobject_cast<QDialogButtonBox*>(widget.parentWidget()); box && button)
        return QMetaEnum::fromType<QDialogButtonBox::StandardButtons>().valueToKey(
            box->standardButton(button));
    return widget.objectName();
}

QString textOf(const QWidget& widget)
{
    // A widget without the property gives an invalid variant, and so an empty text.
    return widget.property(qobject_cast<const QPlainTextEdit*>(&widget) ? "plainText" : "text").toString();
}

/// A check box or an option button may be far wider than the part of it that answers a click.
QRect clickAreaOf(const QWidget& widget)
{
    if (!qobject_cast<const QCheckBox*>(&widget) && !qobject_cast<const QRadioButton*>(&widget))
        return widget.rect();
    QStyleOptionButton option;
    option.initFrom(&widget);
    return widget.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &widget);
}

class ControlList {
public:
    explicit ControlList(QPoint pointer) : m_pointer(pointer), m_underPointer(QApplication::widgetAt(pointer))
    {
    }

    void addWidget(QWidget& widget)
    {
        add(widget, clickAreaOf(widget), {.name = nameOf(widget), .text = textOf(widget), .enabled = true});
        if (const auto* bar = qobject_cast<QMenuBar*>(&widget))
            addEntries(*bar);
        else if (const auto* menu = qobject_cast<QMenu*>(&widget))
            addEntries(*menu);
        else if (const auto* view = qobject_cast<QAbstractItemView*>(&widget); view && view->model())
            addCells(*view, view->rootIndex(), view->objectName());
    }

    const QList<Control>& controls() const { return m_controls; }

private:
    void addEntries(const auto& menu)
    {
        for (QAction* entry : menu.actions()) {
            add(menu, menu.actionGeometry(entry),
                {.name = entry->objectName(), .text = entry->text(), .enabled = entry->isEnabled()});
        }
    }

    void addCells(const QAbstractItemView& view, const QModelIndex& parent, const QString& parentName)
    {
        const QAbstractItemModel& model = *view.model();
        for (int row = 0; model.hasIndex(row, 0, parent); ++row) {
            for (int column = 0; model.hasIndex(row, column, parent); ++column) {
                const QModelIndex cell = model.index(row, column, parent);
                const QString name = parentName + QString("[%1,%2]").arg(row).arg(column);
                // visualRect() counts from the viewport, so the viewport is the owner here. A cell
                // that is scrolled away or in a collapsed branch has no area left in it, and add()
                // drops it.
                add(*view.viewport(), view.visualRect(cell),
                    {.name = name,
                     .text = cell.data().toString(),
                     .enabled = cell.flags().testFlag(Qt::ItemIsEnabled)});
                // Children belong to the first column. Descending from the others too could list a
                // branch more than once.
                if (column == 0)
                    addCells(view, cell, name);
            }
        }
    }

    void add(const QWidget& owner, QRect area, Control control)
    {
        // Clipping comes before the centre is taken, so that the place is one that can be seen: a
        // cell 200 wide in a viewport 120 wide is clicked at x = 59, not at 99.
        area &= owner.rect();
        if (control.name.isEmpty() || area.isEmpty())
            return;
        control.place = owner.mapToGlobal(area.center());
        control.enabled = control.enabled && owner.isEnabled();
        // Entries and cells report the focus of the menu or viewport that holds them.
        control.focused = owner.hasFocus();
        // The ancestor test also holds for the owner itself. It fails when another widget covers
        // the place, or when none of the program's widgets is under the pointer.
        control.pointedAt = control.place == m_pointer && owner.isAncestorOf(m_underPointer);
        m_controls << control;
    }

    QPoint m_pointer;
    const QWidget* m_underPointer;
    QList<Control> m_controls;
};

} // namespace

Sight survey(QPoint pointer)
{
    QWidget* window = frontWindow();
    if (!window || !isOnScreen(*window))
        return {};

    ControlList list(pointer);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (isOnScreen(*widget))
            list.addWidget(*widget);
    }
    return {.window =
                window->objectName().isEmpty() ? window->metaObject()->className() : window->objectName(),
            .windowId = window->internalWinId(),
            .active = window == QApplication::activeWindow(),
            .busy = QApplication::overrideCursor() != nullptr,
            .controls = list.controls()};
}

} // namespace zeb::test
