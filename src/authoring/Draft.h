#pragma once

#include "authoring/ItemDesign.h"

namespace zeb {

/// The author's own estimate. Enumerators are the indexes of `OptionTZ`.
enum class DifficultyClass { Easy, Hard, Medium };

/// An item that is being entered or changed. Nothing of it is in the bank until it is saved.
struct Draft {
    Item item; ///< but for its geometry and display options, which are the design's
    ItemDesign design;
    QString nameTZ; ///< the author's own label
    DifficultyClass difficulty = DifficultyClass::Medium;

    bool isNew() const { return item.idTZ == 0; }

    /// The item as the designer has laid it out.
    Item designedItem() const;

    bool operator==(const Draft&) const = default;
};

/// An empty item of that form, under that node.
Draft newDraft(int tipTZ, NodeId node);

/// Adds to a loaded item what only its author sees.
Draft draftOf(const Bank& bank, const Item& item);

/// The minutes that a typed text stands for; 0 when it begins with no number.
float typedTimeLimit(const QString& text);

} // namespace zeb
