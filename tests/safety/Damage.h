#pragma once

#include "base/Random.h"

#include <QString>

#include <iterator>

namespace zeb::test {

/// From 0 to `count` - 1. Unlike a distribution, it gives the same for a seed with every standard library.
inline int below(qsizetype count, Random& random)
{
    return static_cast<int>(random() % count);
}

template <typename Range>
auto anyOf(const Range& range, Random& random)
{
    return std::begin(range)[below(std::ssize(range), random)];
}

/// Damages a closed bank or test file: wrong values, lost or doubled rows, lost columns,
/// broken objects, flipped bytes, a lost end.
void damageFile(const QString& path, Random& random);

} // namespace zeb::test
