/*
 * Lets the author choose a scheme for an item, move its blocks and set its look, all within the
 * caller's ItemDesign. The design keeps two geometries: `working` follows what is on screen, and
 * `geometry` is the saved one, set by commitGeometry or by copying from another item. showGeometry
 * draws a geometry and makes it the working one, while rememberBlocks goes the other way and reads
 * the blocks back after an edit. Leaving with a scheme commits the geometry and saves the options.
 */
#include "authoring/windows/YQ_ResizeTZ.h"

#include "authoring/SchemeCopy.h"
#include "authoring/windows/BlockSelection.h"
#include "authoring/windows/DotGrid.h"
#include "authoring/windows/OptionsCommands.h"
#include "authoring/windows/WizardControls.h"
#include "authoring/windows/YQ_DizainTZ.h"
#include "authoring/windows/YQ_ShemaTZ.h"
#include "presentation/windows/ItemHost.h"
#include "presentation/windows/ItemView.h"
#include "ui/Look.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Menus.h"
#include "ui/windows/Prompts.h"

namespace zeb {
namespace {

using namespace ui;

constexpr auto kDonorPrompt =
    "Введите уникальный идентификатор задания, схему расположения элементов которого хотите использовать.\r"
    "(он отображается в первой колонке в режиме работы со списком заданий. В других режимах он отображается "
    "рядом с названием задания в фигурных скобках).";

} // namespace

void YQ_ResizeTZ::run(QWidget* parent, Bank& bank, Item item, ItemDesign& design)
{
    // The window works on its own item but on the caller's design, so changes there remain after
    // it closes.
    YQ_ResizeTZ window(parent, bank, std::move(item), design);
    window.exec();
}

YQ_ResizeTZ::YQ_ResizeTZ(QWidget* parent, Bank& bank, Item item, ItemDesign& design)
    : Window(parent, "YQ_ResizeTZ", wizard::kTitle), m_bank(bank), m_item(std::move(item)), m_design(design),
      m_view(new ItemView(bank, ItemView::Host::Designer))
{
    setBackColor(this, kDialogGrey);
    QWidget* sheet = panel({}, tight(column({{m_view, 1}, buttonBar("pctDown", row({}))})));
    new DotGrid(*m_view);
    m_selection = new BlockSelection(*m_view, *sheet);
    connect(m_selection, &BlockSelection::edited, this, &YQ_ResizeTZ::rememberBlocks);

    setLayout(tight(column({sheet})));
    layout()->setMenuBar(buildMenuBar());
    coverScreen(*this);
    setWindowFlag(Qt::WindowCloseButtonHint);

    // The options come first, because showGeometry copies them into the item that it draws.
    loadOptions(m_item.idTZ);
    showGeometry(m_design.working);
}

QMenuBar* YQ_ResizeTZ::buildMenuBar()
{
    auto* bar = new MenuBar;
    const auto add = [&](int index, const QString& caption) {
        QAction* entry = action(bar, indexed("MnuTestResize", index), caption);
        bar->addAction(entry);
        return entry;
    };
    fillSchemeMenu(*addSubmenu(bar, "MnuTestResize(1)", "Схема расположения"));
    fillScreenMenu(*addSubmenu(bar, "MnuTestResize(2)", "Экран"));
    add(3, "Позиция ответа")->setEnabled(false);
    add(4, "Редактирование")->setEnabled(false);

    QAction* centre = add(5, "Центрирование");
    // Connected directly and not through addCommand, which would unselect the very blocks to be
    // centred.
    onClick(centre, this, [this] { m_selection->centre(); });
    connect(m_selection, &BlockSelection::selectionChanged, centre, &QAction::setEnabled);
    onClick(add(6, "Выход"), this, [this] { leave(); });
    return bar;
}

void YQ_ResizeTZ::fillSchemeMenu(QMenu& menu)
{
    addCommand(menu, "MnuShema(0)", "Новая", [this] { ChooseShema(); });
    m_copyCommand = addCommand(menu, "MnuShema(1)", "Выбрать как у задания №...", [this] { copyShema(); });
    addCommand(menu, "MnuShema(2)", "Сохранить", [this] { commitGeometry(); });
    // Gives the current scheme its default places again; the saved geometry stays until the next
    // commit.
    addCommand(menu, "MnuShema(3)", "Восстановить системные параметры", [this] {
        if (hasShema())
            showDefaults(m_design.working.shema);
    });
    addCommand(menu, "MnuShema(4)", "Восстановить сохраненные параметры", [this] {
        if (!m_design.geometry.shema.isEmpty())
            showGeometry(m_design.geometry);
    });
}

void YQ_ResizeTZ::fillScreenMenu(QMenu& menu)
{
    addCommand(menu, "MnuShrift(1)", "Выбрать", [this] {
        // The dialog writes into the design's options directly, so the view takes them up as soon
        // as it closes, saved or not.
        YQ_DizainTZ::edit(this, m_design.options, m_item.family());
        m_view->ApplyTZOptions(m_design.options);
    });
    addCommand(menu, "MnuShrift(2)", "Сохранить", [this] { saveOptions(); });
    addCommand(menu, "MnuShrift(3)", "Восстановить системные параметры",
               [this] { loadOptions(kDefaultOptionsId); });
    addCommand(menu, "MnuShrift(4)", "Восстановить сохраненные параметры",
               [this] { loadOptions(m_item.idTZ); });
}

QAction* YQ_ResizeTZ::addCommand(QMenu& menu, const QString& name, const QString& caption,
                                 const std::function<void()>& command)
{
    // The command is captured by value: the reference ends with this call, but the entry may be
    // chosen much later. Dropping the selection first keeps it from staying on blocks that the
    // command redraws.
    return addMenuEntry(&menu, name, caption, this, [this, command] {
        m_selection->UnselectResizeObj();
        command();
    });
}

void YQ_ResizeTZ::firstShown()
{
    // An item that has a scheme is on show already; without one the author is asked at once.
    if (hasShema())
        return;
    m_selection->UnselectResizeObj();
    ChooseShema();
}

void YQ_ResizeTZ::mousePressEvent(QMouseEvent*)
{
    m_selection->UnselectResizeObj();
}

void YQ_ResizeTZ::showGeometry(const ItemGeometry& geometry)
{
    // Works also when the argument is the working geometry itself, as in the constructor. The item
    // gets the same copy, so that the view draws what the design holds.
    m_item.geometry = m_design.working = geometry;
    m_item.options = m_design.options;
    // Without a scheme, nothing but the question has a place.
    m_view->ViewTZ(hasShema() ? m_item : Item{.quest = m_item.quest, .options = m_item.options});
}

void YQ_ResizeTZ::showDefaults(const QString& shema)
{
    // This geometry has a scheme but no places. It is shown first so that the item and the view
    // are set up, then the default places are worked out for the view's area and laid out.
    showGeometry({.shema = shema});
    const Shema parsed = parseShema(shema, m_item.family());
    m_view->LayoutTZ(defaultRects(m_item, parsed, m_view->workArea()), parsed);
    // Until here the working geometry held the scheme alone; now it gets the places just drawn.
    rememberBlocks();
}

void YQ_ResizeTZ::rememberBlocks()
{
    // The scheme is kept, and only the places are taken from the screen, together with the area
    // they were drawn in.
    m_design.working = geometryOf(m_design.working.shema, m_view->drawnRects(), m_view->workArea());
}

void YQ_ResizeTZ::ChooseShema()
{
    const Family family = m_item.family();
    // An open item has no choice of schemes: its code is taken without asking, and copying from
    // another item is switched off.
    m_copyCommand->setEnabled(family != Family::Open);
    const std::optional<QString> chosen =
        family == Family::Open ? shemaCode({}, family) : YQ_ShemaTZ::ask(this, family);
    // Giving up the choice, or choosing the same scheme again, leaves the blocks where the author
    // has moved them.
    if (chosen && chosen != m_design.working.shema)
        showDefaults(*chosen);
}

void YQ_ResizeTZ::copyShema()
{
    const QString typed = askText(this, {}, kDonorPrompt).value_or(QString());
    // The copy goes into the saved geometry, not just the working one, so restoring the saved
    // parameters brings back the copied layout.
    if (const auto refusal = CopyShemaFromTZ(m_bank, typed, m_item.tipTZ, m_design.geometry))
        ShowErrS(this, *refusal);
    else
        showGeometry(m_design.geometry);
}

void YQ_ResizeTZ::commitGeometry()
{
    // Read from the view and not copied from `working`, so what is saved is what is drawn.
    if (hasShema())
        m_design.geometry = geometryOf(m_design.working.shema, m_view->drawnRects(), m_view->workArea());
}

void YQ_ResizeTZ::loadOptions(ItemId id)
{
    // An id of 0 means a new item. Its options come from pendingOptions if they were saved earlier
    // in this design, and from the bank's defaults otherwise.
    if (id == 0 && m_design.pendingOptions)
        m_design.options = *m_design.pendingOptions;
    else
        reloadOptions(this, m_bank, id == 0 ? kDefaultOptionsId : id, m_design.options);
    m_view->ApplyTZOptions(m_design.options);
}

void YQ_ResizeTZ::saveOptions()
{
    // A new item has no id to load by later, so its saved options are also kept in the design,
    // where loadOptions looks first.
    if (SaveTZOptions(this, m_bank, m_item.idTZ, m_design.options) && m_item.idTZ == 0)
        m_design.pendingOptions = m_design.options;
}

void YQ_ResizeTZ::leave()
{
    // Without a scheme there are no places to keep, and the window closes without saving the
    // options either.
    if (hasShema()) {
        commitGeometry();
        saveOptions();
    }
    accept();
}

} // namespace zeb
