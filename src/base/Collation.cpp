#include "base/Collation.h"

#include <QCollator>
#include <QStringList>

#include <algorithm>
#include <future>
#include <numeric>
#include <span>

namespace zeb {
namespace {

/// A longer list is halved between two threads.
constexpr std::size_t kLongestForOneThread = 16'000;

/// Compares the names themselves: a sort key for each would take as much memory again.
void sortIndexes(std::span<int> indexes, const QStringList& names)
{
    QCollator collator(QLocale(QLocale::Russian, QLocale::Russia));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto precedes = [&](int a, int b) { return collator.compare(names[a], names[b]) < 0; };
    if (indexes.size() <= kLongestForOneThread) {
        std::ranges::stable_sort(indexes, precedes);
        return;
    }

    const std::span<int> front = indexes.first(indexes.size() / 2);
    std::future<void> frontSorted = std::async([&] { sortIndexes(front, names); });
    sortIndexes(indexes.subspan(front.size()), names);
    frontSorted.get();
    std::ranges::inplace_merge(indexes, front.end(), precedes);
}

} // namespace

std::vector<int> russianOrder(int count, const std::function<QString(int)>& nameAt)
{
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names << nameAt(i);

    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    sortIndexes(order, names);
    return order;
}

} // namespace zeb
