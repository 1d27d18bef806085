/*
 * Times the opening of the wizard for new items and the saving of a finished draft, without its
 * windows.
 */
#include "authoring/ItemSaving.h"
#include "authoring/windows/Wizard.h"
#include "benchmarks/Bench.h"
#include "support/User.h"

#include <QWidget>

namespace zeb::bench {
namespace {

const Operation opening("wizard: open", 0.5, [](Run& run) {
    Bank bank(run.copyOfBank());
    test::User user;
    user.expectWindow("YQ_StepOneMTZ", [](QWidget& window) {
        window.repaint();
        window.close();
    });
    run.measure([&] { enterNewItems(nullptr, bank); });
});

const Operation saving("wizard: save a new item", 0.5, [](Run& run) {
    Bank bank(run.copyOfBank());
    Draft draft = newDraft(6, {1, 1, 1});
    // The texts are identifiers of objects, of which the large bank has 200, and the first of the
    // three options is the right one.
    draft.item.body = ClosedItem{{"1", true}, {{{"2", true}, true}, {{"3", true}}, {{"4", true}}}};
    draft.design.geometry.shema = "01";
    run.measure([&] { saveDraft(bank, draft); });
});

} // namespace
} // namespace zeb::bench
