#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace zeb {

/// The indexes 0 to count - 1 in the Russian order of their names. Letter case does not count, and equal
/// names keep their order.
std::vector<int> russianOrder(int count, const std::function<QString(int)>& nameAt);

/// Sorts values by the name that `nameOf` (a function or a pointer to a member) gives for each.
template <typename T, typename NameOf>
void sortByName(std::vector<T>& values, NameOf nameOf)
{
    std::vector<T> sorted;
    sorted.reserve(values.size());
    const auto nameAt = [&](int i) -> QString { return std::invoke(nameOf, values[i]); };
    for (const int i : russianOrder(static_cast<int>(values.size()), nameAt))
        sorted.push_back(std::move(values[i]));
    values = std::move(sorted);
}

} // namespace zeb
