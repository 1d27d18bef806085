/*
 * Opens the editor that fits an item's family, either for new items entered through the first step
 * or for one stored item. Both ways run editDraft and end by setting the bank's current item to 0.
 */
#include "authoring/windows/Wizard.h"

#include "authoring/windows/YQ_OpenClose.h"
#include "authoring/windows/YQ_OrderTZ.h"
#include "authoring/windows/YQ_SootvTZ.h"
#include "authoring/windows/YQ_StepOneMTZ.h"
#include "presentation/windows/Loading.h"
#include "store/Items.h"

#include <QScopeGuard>

namespace zeb {
namespace {

EditorExit editDraft(QWidget* parent, Bank& bank, const Draft& draft)
{
    switch (draft.item.family()) {
    case Family::Open:
    case Family::Closed: return YQ_OpenClose(parent, bank, draft).edit();
    case Family::Order: return YQ_OrderTZ(parent, bank, draft).edit();
    case Family::Sootv: return YQ_SootvTZ(parent, bank, draft).edit();
    case Family::None: break;
    }
    return EditorExit::Abandoned;
}

void ResetCurrentTZ(Bank& bank)
{
    bank.CurrentIdTZ = 0;
}

} // namespace

void enterNewItems(QWidget* parent, Bank& bank)
{
    ResetCurrentTZ(bank);
    const auto enterItem = [&](QWidget* wizard, int tipTZ) {
        // The draft is made anew at each call, so it takes the nodes that are current at that
        // moment.
        return editDraft(wizard, bank, newDraft(tipTZ, bank.CurrentNodeIds));
    };
    YQ_StepOneMTZ(parent, bank, enterItem).exec();
}

bool editItem(QWidget* parent, Bank& bank, ItemId id)
{
    // Set before the item is made current, so that every return below resets it, including a
    // failed load.
    const auto reset = qScopeGuard([&] { ResetCurrentTZ(bank); });
    if (familyOf(SetCurrentTZ(bank, id).value_or(0)) == Family::None)
        return false;
    const std::optional<Item> item = loadCurrentTZ(parent, bank, id);
    return item && editDraft(parent, bank, draftOf(bank, *item)) == EditorExit::Saved;
}

} // namespace zeb
