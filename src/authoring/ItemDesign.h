#pragma once

#include "presentation/Item.h"

namespace zeb {

/// What the layout designer has made of the item that is being edited. The editor keeps it with its draft,
/// from one opening of the designer to the next. A new item begins with the initial values.
struct ItemDesign {
    /// The committed scheme and blocks, which the trial shows and saving writes.
    ItemGeometry geometry;

    /// The display options as the designer last showed them, which the trial shows too.
    DisplayOptions options;

    /// The working scheme and the blocks where the author left them, committed or not.
    ItemGeometry working;

    /// The display options that were saved for a new item. They wait here until it has an identifier, so
    /// that an abandoned item leaves nothing in the bank.
    std::optional<DisplayOptions> pendingOptions;

    /// The design of a stored item that has just been loaded.
    static ItemDesign of(const Item& item) { return {item.geometry, item.options, item.geometry, {}}; }

    /// Whether the item can be tried and saved.
    bool isComplete(Family family) const;

    bool operator==(const ItemDesign&) const = default;
};

/// Item saving's share of the display options: gives the item those that wait for it, and drops a row that
/// only repeats the bank's defaults. `id` is the identifier under which the item is stored.
void settleItemOptions(Bank& bank, ItemId id, const ItemDesign& design);

} // namespace zeb
