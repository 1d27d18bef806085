#pragma once

#include "presentation/Shuffle.h"

namespace zeb {

/// A wrongly answered item of a run. The item itself is loaded again when it is looked at.
struct ProtokolError {
    ItemId idTZ = 0;
    ShownOrder order; ///< what ShuffleElements returned for the item as it was loaded
    Answer answer;

    bool operator==(const ProtokolError&) const = default;
};

/// The wrong-answer list, in the order of the answers.
using ProtokolErrors = std::vector<ProtokolError>;

/// The entry's item as the testee saw it. Nothing when it cannot be loaded or no longer fits the entry.
std::optional<Item> LoadProtokolTZ(const Bank& bank, const ProtokolError& entry);

/// What to revise for an entry: its number and the comments of its item's nodes, "1.Механика; Кинематика; ".
/// Empty when the item is gone.
QString GetTemaTZ(const Bank& bank, const ProtokolErrors& errors, int index);

/// GetTemaTZ of every entry, read at once.
QStringList topicLines(const Bank& bank, const ProtokolErrors& errors);

} // namespace zeb
