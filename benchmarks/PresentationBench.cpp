/*
 * Times the loading and drawing of single items as the testee sees them, and the making of the
 * lines for the printed list.
 */
#include "benchmarks/Bench.h"
#include "presentation/Loader.h"
#include "presentation/Printout.h"
#include "presentation/windows/ItemView.h"

namespace zeb::bench {
namespace {

// The same work at both sizes, so its growth should be 1.
const Operation drawing("presentation: load and draw 20 items", 1, [](Run& run) {
    const Bank bank(run.copyOfBank());
    ItemView view(bank, ItemView::Host::Testing);
    view.resize(1366, 700);
    run.measure([&] {
        // Twenty items, both ends included, with numbers that even the bank of 10,000 items
        // reaches.
        for (ItemId id = 5001; id <= 5020; ++id) {
            view.ViewTZ(LoadTZ(bank, id).value());
            view.grab();
        }
    });
});

const Operation listing("presentation: lines of the printed list", 3, [](Run& run) {
    const Bank bank(run.copyOfBank());
    run.measure([&] { NTZListLines(bank); });
});

} // namespace
} // namespace zeb::bench
