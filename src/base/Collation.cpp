#include "base/Collation.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

namespace zeb {

std::vector<int> russianOrder(int count, const std::function<QString(int)>& nameAt)
{
    QCollator collator(QLocale(QLocale::Russian, QLocale::Russia));
    collator.setCaseSensitivity(Qt::CaseInsensitive);

    std::vector<QCollatorSortKey> keys;
    keys.reserve(count);
    for (int i = 0; i < count; ++i)
        keys.push_back(collator.sortKey(nameAt(i)));

    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    return order;
}

} // namespace zeb
