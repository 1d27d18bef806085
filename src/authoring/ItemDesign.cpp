/*
 * Decides whether a design is far enough along to be used, and settles an item's row of display
 * options when the item is saved.
 */
#include "authoring/ItemDesign.h"

#include "authoring/OptionsSaving.h"

namespace zeb {

bool ItemDesign::isComplete(Family family) const
{
    const auto hasArea = [](const Block& block) { return block.width * block.height != 0; };
    if (geometry.shema.isEmpty())
        return false;
    if (family == Family::Sootv)
        return hasArea(geometry.elementRect[0]);
    // An ordering item needs no more than a scheme.
    return family == Family::Order || hasArea(geometry.sodergRect);
}

void settleItemOptions(Bank& bank, ItemId id, const ItemDesign& design)
{
    // Options under no item's identifier belong to nobody.
    bank.database().execute("DELETE FROM ZEBoptions WHERE idtz = 0");
    // Written before the redundancy check, so that waiting options equal to the defaults leave no
    // row.
    if (design.pendingOptions)
        writeDisplayOptions(bank, id, *design.pendingOptions);
    dropRedundantOptions(bank, id);
}

} // namespace zeb
