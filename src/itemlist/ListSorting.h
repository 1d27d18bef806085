#pragma once

#include "itemlist/ItemList.h"

namespace zeb {

/// In the order in which presses on a column's header go through them.
enum class SortMode {
    None,
    Ascending, ///< what reads as a number comes first, as a number; the rest follows as text
    Descending,
    NumberAscending, ///< by the number that a cell begins with
    NumberDescending,
    TextAscending,
    TextDescending,
    CaseAscending, ///< as text, capitals before small letters
    CaseDescending,
};

SortMode nextSortMode(SortMode mode);
bool isDescending(SortMode mode);

/// Rows with equal cells keep their order, in either direction.
void sortItemList(ItemList& items, ListColumn column, SortMode mode);

} // namespace zeb
