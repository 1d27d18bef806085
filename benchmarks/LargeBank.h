#pragma once

#include "support/TestBank.h"

namespace zeb::bench {

/// Fills a bank with 1,110 nodes (ten under each), 200 pictures and `itemCount` items of every form, spread
/// evenly over the 1,000 nodes of level 3 and over the difficulties. One item in seven shows pictures.
/// Its one test, with the identifier 1, draws all items.
void fillLargeBank(test::TestBank& bank, int itemCount);

} // namespace zeb::bench
