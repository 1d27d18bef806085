#include "presentation/windows/Loading.h"

#include "presentation/Loader.h"
#include "ui/windows/Prompts.h"

namespace zeb {

std::optional<Item> loadCurrentTZ(QWidget* parent, Bank& bank, ItemId id)
{
    std::optional<Item> item = LoadTZ(bank, id);
    if (item) {
        bank.CurrentIdTZ = id;
        bank.CurrentNodeIds = item->node;
    }
    if (!item || !LoadTZOptions(bank, id))
        ui::ShowErrS(parent, ui::Coded::BrokenBank);
    return item;
}

} // namespace zeb
