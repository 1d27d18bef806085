/*
 * Times the windows that show a bank's items: the list, its sorting, the characteristics and the
 * transfer between two banks. Each body registers with User what to do in a window before the call
 * that opens it. Where the opening counts, the measuring surrounds that call; where one press
 * counts, it sits inside the window's action.
 */
#include "benchmarks/Bench.h"
#include "itemlist/windows/YQ_ImportTZ.h"
#include "itemlist/windows/YQ_SpisokTZ.h"
#include "itemlist/windows/YQ_Statistika.h"
#include "store/windows/StructureView.h"
#include "support/User.h"

namespace zeb::bench {
namespace {

using namespace test;

void paintAndClose(QWidget& window)
{
    window.repaint();
    window.close();
}

/// Times the press on a column's header that reaches the mode.
Operation::Body sorting(ListColumn column, SortMode mode)
{
    // Captures by value, because the body is stored in an Operation and runs long after this
    // function has returned.
    return [=](Run& run) {
        Bank bank(run.copyOfBank());
        User user;
        user.expectWindow("YQ_SpisokTZ", [&](QWidget& window) {
            auto& grid = static_cast<SpisokGrid&>(child(window, "FlxGrdSpisokTZ"));
            const auto press = [&] {
                grid.SortByColumn(static_cast<int>(column));
                window.repaint();
            };
            // Makes the earlier presses untimed. Ascending needs none, as the loop ends at once; a
            // later mode gets one press for each mode before it. The mode must be one that
            // nextSortMode reaches from Ascending, or the loop would not end.
            for (SortMode next = SortMode::Ascending; next != mode; next = nextSortMode(next))
                press();
            run.measure(press);
            window.close();
        });
        YQ_SpisokTZ::run(nullptr, bank);
    };
}

const Operation listOpening("item list: open", 1, [](Run& run) {
    Bank bank(run.copyOfBank());
    User user;
    user.expectWindow("YQ_SpisokTZ", paintAndClose);
    run.measure([&] { YQ_SpisokTZ::run(nullptr, bank); });
});

const Operation byName("item list: sort by name", 1, sorting(ListColumn::Name, SortMode::Ascending));
const Operation byForm("item list: sort by form", 1, sorting(ListColumn::Form, SortMode::Ascending));
const Operation byMera("item list: sort by difficulty", 1, sorting(ListColumn::Mera2, SortMode::Ascending));
const Operation byMeraText("item list: sort by difficulty as text", 1,
                           sorting(ListColumn::Mera2, SortMode::TextAscending));

const Operation characteristics("characteristics: open", 0.5, [](Run& run) {
    Bank bank(run.copyOfBank());
    bank.CurrentNodeIds = {1, 0, 0};
    User user;
    user.expectWindow("YQ_Statistika", paintAndClose);
    run.measure([&] { YQ_Statistika::run(nullptr, bank); });
});

const Operation transferOpening("transfer: open on two banks", 3, [](Run& run) {
    Bank bank(run.copyOfBank());
    User user;
    user.expectWindow("YQ_ImportTZ", paintAndClose);
    // The second copy is made here, before the timer starts, so only the opening of the window is
    // measured.
    user.expectFileDialog(run.copyOfBank());
    run.measure([&] { YQ_ImportTZ::run(nullptr, bank); });
});

const Operation transfer("transfer: a tenth of the items", 8, [](Run& run) {
    Bank bank(run.copyOfBank());
    User user;
    user.expectWindow("YQ_ImportTZ", [&](QWidget& window) {
        StructureModel& source = child<StructureView>(window, "TrvTest(0)").nodes();
        // The first of ten top nodes holds a tenth of the items, 10,000 of 100,000. Its target is
        // the second top node of the other bank.
        source.toggleMark(source.indexOf({1, 0, 0}));
        child<StructureView>(window, "TrvTest(1)").nodes().toggleTarget({2, 0, 0});
        run.measure([&] { click(window, "Copy"); });
        window.close();
    });
    user.expectFileDialog(run.copyOfBank());
    YQ_ImportTZ::run(nullptr, bank);
});

} // namespace
} // namespace zeb::bench
