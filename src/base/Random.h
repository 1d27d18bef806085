#pragma once

#include <random>

namespace zeb {

/// Rules take their generator as an argument, so that a test can seed it.
using Random = std::mt19937;

inline Random freshRandom()
{
    return Random(std::random_device()());
}

} // namespace zeb
