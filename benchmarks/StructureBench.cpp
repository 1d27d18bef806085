/*
 * Times the structure editor, the window for moving items and the deletion of a node. The windows
 * are driven through visit, which registers the action and then shows the window; a body measures
 * either the whole visit or, from inside the action, a single step of it.
 */
#include "benchmarks/Bench.h"
#include "store/windows/StructureView.h"
#include "structure/NodeEditing.h"
#include "structure/windows/YQ_ReplaceTZ.h"
#include "structure/windows/YQ_StructuraNTZ.h"
#include "support/User.h"

namespace zeb::bench {
namespace {

/// Does the action in the window once it is filled, then paints and closes it.
void visit(const QString& name, const std::function<void()>& show, const test::User::Action& action = {})
{
    test::User user;
    user.expectWindow(name, [&](QWidget& window) {
        // The default action is empty, and calling an empty std::function would throw.
        if (action)
            action(window);
        window.repaint();
        window.close();
    });
    show();
}

void visitEditor(Bank& bank, const test::User::Action& action = {})
{
    const auto show = [&] { YQ_StructuraNTZ::run(nullptr, bank, [] {}); };
    visit("YQ_StructuraNTZ", show, action);
}

const Operation openEditor("structure: open the editor", 1, [](Run& run) {
    Bank bank(run.copyOfBank());
    run.measure([&] { visitEditor(bank); });
});

const Operation listRoot("structure: list the root's items", 1, [](Run& run) {
    Bank bank(run.copyOfBank());
    visitEditor(bank, [&](QWidget& window) {
        auto& tree = test::child<StructureView>(window, "trvNTZ");
        // Selects another node first, untimed, so that going back to the root is a real change of
        // selection.
        tree.select({1, 0, 0});
        run.measure([&] {
            tree.select({});
            window.repaint();
        });
    });
});

const Operation openMove("structure: open the move window", 1.5, [](Run& run) {
    Bank bank(run.copyOfBank());
    run.measure([&] { visit("YQ_ReplaceTZ", [&] { YQ_ReplaceTZ::run(nullptr, bank); }); });
});

const Operation deleteNode("structure: delete a tenth of the bank", 4, [](Run& run) {
    Bank bank(run.copyOfBank());
    // One top node of ten goes with its whole branch: 111 nodes and, in the large bank, 10,000
    // items.
    run.measure([&] { DeleteLevelNode(bank, {1, 0, 0}); });
});

} // namespace
} // namespace zeb::bench
