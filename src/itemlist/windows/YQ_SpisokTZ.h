#pragma once

#include "itemlist/windows/SpisokGrid.h"
#include "itemlist/windows/SpisokMenu.h"
#include "ui/windows/Window.h"

namespace zeb {

class StructureView;

/// The full list of items, from which they are edited, sorted, copied, deleted and printed.
class YQ_SpisokTZ : public ui::Window {
public:
    /// Starts with the whole bank, and leaves the node that was chosen as the bank's current one.
    static void run(QWidget* parent, Bank& bank);

private:
    YQ_SpisokTZ(QWidget* parent, Bank& bank);

    QWidget* buildCounts();
    void firstShown() override;
    void done(int result) override;

    void FillSpisokGrid();
    void showCounts(const FormCounts& counts);
    void SetSpisokMode(SpisokMode mode);

    void dispatch(SpisokCommand command);
    void deleteItem();

    /// Makes the selected row's item the current one and, if it still exists, runs the command and refills.
    void withSelectedItem(const std::function<void(ItemId)>& command);
    bool confirm(const QString& question);

    Bank& m_bank;
    NodeId m_filter;
    ItemId LastIdTZ = 0; ///< of the last command for one item

    SpisokMenu m_menu;
    SpisokGrid* FlxGrdSpisokTZ;
    StructureView* trvTest;
    std::array<QLabel*, 6> m_counts{};
    QWidget* sbrTZ;
};

} // namespace zeb
