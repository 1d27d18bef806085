/*
 * Sorts the list by one column in the way that a mode asks for. An array of row numbers is sorted
 * first, by keys taken from the untouched items, and the items are moved into place only at the
 * end. The sorter knows ascending order alone; sortItemList() gets descending order by reversing
 * the row numbers around it.
 */
#include "itemlist/ListSorting.h"

#include "base/Collation.h"
#include "base/Numbers.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <span>

namespace zeb {
namespace {

/// Sorts row numbers, which move faster than rows, always upwards and keeping the order of equals.
class ColumnSorter {
public:
    // Holds a reference, so the items must stay in place until the sorter has done its work.
    ColumnSorter(const ItemList& items, ListColumn column) : m_items(items), m_column(column) {}

    void numbersThenTexts(std::span<int> rows) const
    {
        if (holdsNumbers(m_column)) {
            // Puts empty cells before every number, negative ones included.
            constexpr double kEmptyFirst = -std::numeric_limits<double>::infinity();
            return byKey(rows, [&](int row) { return number(row).value_or(kEmptyFirst); });
        }
        // Cells "б", "10", "а", "9" are split into "10", "9" and "б", "а"; each part is then
        // sorted by itself, giving 9, 10, а, б.
        const auto texts = std::stable_partition(
            rows.begin(), rows.end(), [&](int row) { return textAsNumber(text(row)).has_value(); });
        byKey({rows.begin(), texts}, [&](int row) { return textAsNumber(text(row)); });
        asText({texts, rows.end()});
    }

    void asNumbers(std::span<int> rows) const
    {
        byKey(rows, [&](int row) {
            // An empty numeric cell counts as 0 here, so it falls between negative and positive
            // numbers, unlike in numbersThenTexts().
            return holdsNumbers(m_column) ? number(row).value_or(0) : typedNumber(text(row));
        });
    }

    void asText(std::span<int> rows) const
    {
        if (holdsNumbers(m_column)) // digits have neither case nor alphabet
            return withCase(rows);
        // russianOrder() returns positions in this span, not row numbers. The copy is needed
        // because rows is overwritten while it is translated: rows 4, 7, 2 with the order 2, 0, 1
        // become 2, 4, 7.
        const std::vector<int> unsorted(rows.begin(), rows.end());
        const std::vector<int> order =
            russianOrder(static_cast<int>(rows.size()), [&](int i) { return text(unsorted[i]); });
        std::ranges::transform(order, rows.begin(), [&](int i) { return unsorted[i]; });
    }

    void withCase(std::span<int> rows) const
    {
        // Character codes follow the alphabet but for "ё", which is put after every "е".
        byKey(rows, [&](int row) {
            // By code, "Ё" stands before "А" and "ё" after "я". With U+FFFD, which is above every
            // letter, "ёж" follows "ель" and still precedes "жук".
            return text(row)
                .replace(u'Ё', QStringLiteral("Е\uFFFD"))
                .replace(u'ё', QStringLiteral("е\uFFFD"));
        });
    }

private:
    QString text(int row) const { return cellText(m_items[row], m_column); }
    std::optional<double> number(int row) const { return cellNumber(m_items[row], m_column); }

    template <typename KeyOf>
    static void byKey(std::span<int> rows, KeyOf keyOf)
    {
        using Keyed = std::pair<decltype(keyOf(0)), int>;
        // Keys are computed once per row instead of at each comparison.
        std::vector<Keyed> keyed;
        keyed.reserve(rows.size());
        for (const int row : rows)
            keyed.emplace_back(keyOf(row), row);
        // Compares keys alone. Comparing whole pairs would settle ties by row number and undo the
        // reversal made for descending modes.
        std::ranges::stable_sort(keyed, std::less(), &Keyed::first);
        std::ranges::transform(keyed, rows.begin(), &Keyed::second);
    }

    const ItemList& m_items;
    ListColumn m_column;
};

} // namespace

SortMode nextSortMode(SortMode mode)
{
    // Needs the enumerators to be consecutive, with CaseDescending last.
    return mode == SortMode::CaseDescending ? SortMode::None : SortMode(static_cast<int>(mode) + 1);
}

bool isDescending(SortMode mode)
{
    using enum SortMode;
    return mode == Descending || mode == NumberDescending || mode == TextDescending || mode == CaseDescending;
}

void sortItemList(ItemList& items, ListColumn column, SortMode mode)
{
    std::vector<int> rows(items.size());
    std::iota(rows.begin(), rows.end(), 0);
    // Reversed before and after, so that equal rows end in the order in which they began.
    if (isDescending(mode))
        std::ranges::reverse(rows);

    const ColumnSorter sorter(items, column);
    using enum SortMode;
    switch (mode) {
    case None: return;
    case Ascending:
    case Descending: sorter.numbersThenTexts(rows); break;
    case NumberAscending:
    case NumberDescending: sorter.asNumbers(rows); break;
    case TextAscending:
    case TextDescending: sorter.asText(rows); break;
    case CaseAscending:
    case CaseDescending: sorter.withCase(rows); break;
    }
    // For A=1, B=2, C=1 the reversed rows C, B, A sort to C, A, B, and this turns them into B, A,
    // C: A still precedes C.
    if (isDescending(mode))
        std::ranges::reverse(rows);

    ItemList sorted;
    sorted.reserve(items.size());
    // Each row number occurs exactly once, so no item is moved from twice.
    for (const int row : rows)
        sorted.push_back(std::move(items[row]));
    items = std::move(sorted);
}

} // namespace zeb
