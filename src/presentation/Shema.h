#pragma once

#include "store/ItemForm.h"

#include <array>

namespace zeb {

constexpr int kMaxColumns = 9;

/// A layout scheme. Its code is a digit for the arrangement and a digit for each column count: "00" for an
/// open item; "0c" and "1c" for a closed one; "3c" for ordering; "4cc" and "5cc" for matching.
struct Shema {
    /// The content above the options, or the first group above the second ("Горизонтальная"); otherwise they
    /// stand side by side.
    bool stacked = false;
    std::array<int, 2> columns{1, 1}; ///< from 1 to kMaxColumns; the second is a matching item's second group

    bool operator==(const Shema&) const = default;
};

/// A code that is not one of the family's gives single columns.
Shema parseShema(QStringView code, Family family);

QString shemaCode(const Shema& shema, Family family);

} // namespace zeb
