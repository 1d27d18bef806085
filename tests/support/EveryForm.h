#pragma once

#include "support/TestBank.h"

namespace zeb::test {

/// Adds an item of each of the twelve forms. No two of their objects have the same colour.
void addEveryForm(TestBank& bank, NodeId node = {});

} // namespace zeb::test
