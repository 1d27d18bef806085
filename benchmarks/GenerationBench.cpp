/*
 * Times loading and drawing the tree of the test that draws on the whole bank, and saving that
 * tree after its counts have changed.
 */
#include "benchmarks/Bench.h"
#include "generation/windows/CompositionGrid.h"

namespace zeb::bench {
namespace {

constexpr TestId kWholeBankTest = 1;

const Operation opening("test tree: open", 0.5, [](Run& run) {
    const Bank bank(run.copyOfBank());
    run.measure([&] {
        CompositionGrid grid(LoadTreeTest(bank, kWholeBankTest));
        grid.resize(1340, 620);
        grid.grab();
    });
});

const Operation saving("test tree: save", 1, [](Run& run) {
    Bank bank(run.copyOfBank());
    Composition composition = LoadTreeTest(bank, kWholeBankTest);
    // Halving makes the counts differ from the stored ones: a leaf with 100 items goes down to 50.
    for (CompositionRow& row : composition.rows)
        row.count /= 2;
    run.measure([&] { SaveTreeTest(bank, composition); });
});

} // namespace
} // namespace zeb::bench
