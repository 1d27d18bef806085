/*
 * Creates drafts, empty or from a stored item, and joins a draft's two halves again: the item with
 * its answers and the design with its geometry and options.
 */
#include "authoring/Draft.h"

#include <cmath>

namespace zeb {

Item Draft::designedItem() const
{
    Item result = item;
    result.geometry = design.geometry;
    result.options = design.options;
    return result;
}

Draft newDraft(int tipTZ, NodeId node)
{
    Draft draft{.item = {.node = node, .tipTZ = tipTZ}};
    // The body must match the family, since other code picks the alternative by family with
    // std::get.
    switch (familyOf(tipTZ)) {
    case Family::Open: draft.item.body = OpenItem{}; break;
    case Family::Closed: draft.item.body = ClosedItem{}; break;
    case Family::Order: draft.item.body = OrderItem{}; break;
    case Family::Sootv: draft.item.body = SootvItem{}; break;
    case Family::None: break;
    }
    return draft;
}

Draft draftOf(const Bank& bank, const Item& item)
{
    Draft draft{item, ItemDesign::of(item)};
    db::Statement row =
        bank.database().query("SELECT nameTZ, baseTZ, verydifTZ FROM TestZad WHERE idTZ = ?", item.idTZ);
    // Without a row the label stays empty and the difficulty Medium.
    if (row.next()) {
        using enum DifficultyClass;
        draft.nameTZ = bank.ReadField(row, 0);
        // The second flag is tested first, so a row with both set is Hard.
        draft.difficulty = row.boolean(2) ? Hard : row.boolean(1) ? Easy : Medium;
    }
    return draft;
}

float typedTimeLimit(const QString& text)
{
    // A minus sign is dropped: "-5" gives 5.
    return toSingle(std::abs(typedNumber(text)));
}

} // namespace zeb
