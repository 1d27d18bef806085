#pragma once

#include "authoring/ItemDesign.h"
#include "ui/windows/Window.h"

class QMenu;
class QMenuBar;

namespace zeb {

class BlockSelection;
class ItemView;

/// The layout designer: shows an item as a testee will see it, and lets the author choose its scheme, move
/// and resize its blocks and set its display options.
class YQ_ResizeTZ : public ui::Window {
public:
    /// The item's own geometry and options are not used: `design` holds them, before and after. All that
    /// reaches the bank is the display options of an item that is already stored.
    static void run(QWidget* parent, Bank& bank, Item item, ItemDesign& design);

private:
    YQ_ResizeTZ(QWidget* parent, Bank& bank, Item item, ItemDesign& design);

    QMenuBar* buildMenuBar();
    void fillSchemeMenu(QMenu& menu);
    void fillScreenMenu(QMenu& menu);
    QAction* addCommand(QMenu& menu, const QString& name, const QString& caption,
                        const std::function<void()>& command);

    void firstShown() override;
    void mousePressEvent(QMouseEvent* event) override;

    bool hasShema() const { return !m_design.working.shema.isEmpty(); }
    void showGeometry(const ItemGeometry& geometry);
    void showDefaults(const QString& shema);
    void rememberBlocks();
    void ChooseShema();
    void copyShema();
    void commitGeometry();

    void loadOptions(ItemId id);
    void saveOptions();
    void leave();

    Bank& m_bank;
    Item m_item;
    ItemDesign& m_design;

    ItemView* m_view;
    BlockSelection* m_selection = nullptr;
    QAction* m_copyCommand = nullptr;
};

} // namespace zeb
