/*
 * Loads an item, makes it the bank's current one only if that succeeds, and reports damage either
 * way.
 */
#include "presentation/windows/Loading.h"

#include "presentation/Loader.h"
#include "ui/windows/Prompts.h"

namespace zeb {

void reportDamage(QWidget* parent, const Bank& bank, const std::optional<Item>& loaded)
{
    // The item is tested first, since the lookup of its options needs its idTZ.
    if (!loaded || !LoadTZOptions(bank, loaded->idTZ))
        ui::ShowErrS(parent, ui::Coded::BrokenBank);
}

std::optional<Item> loadCurrentTZ(QWidget* parent, Bank& bank, ItemId id)
{
    std::optional<Item> item = LoadTZ(bank, id);
    if (item) {
        bank.CurrentIdTZ = id;
        bank.CurrentNodeIds = item->node;
    }
    reportDamage(parent, bank, item);
    return item;
}

} // namespace zeb
