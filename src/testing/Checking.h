#pragma once

#include "presentation/Item.h"

// Judging an answer. Each checker takes the item in the order in which it was shown.

namespace zeb {

enum class Verdict {
    None, ///< not answered yet, or an item whose form has no answer
    Correct,
    Wrong,
    Skipped, ///< no complete answer was given
};

Verdict CheckOtvet(const Item& item, const Answer& answer);

/// Compares word by word, whatever the letter case. In a reference "*" stands for any one character, a word
/// that ends in "#$#" for every word that begins like it, and "#$#" alone for the empty answer.
Verdict CheckOpenOtvet(const OpenItem& item, const QString& typed);

/// A proper subset of the correct options passes only when the item does not demand them all.
Verdict CheckCloseOtvet(const ClosedItem& item, const std::vector<bool>& checked);

Verdict CheckOrderOtvet(const OrderItem& item, const std::vector<int>& numbers);

/// Two elements of different groups are connected when they carry the same number.
Verdict CheckSootvOtvet(const SootvItem& item, const std::vector<int>& numbers);

/// The pairs that have both their sides: so many connections make an answer.
int completePairCount(const SootvItem& item);

} // namespace zeb
