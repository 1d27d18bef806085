#pragma once

#include "generation/Composition.h"
#include "ui/windows/Window.h"

class QCheckBox;

namespace zeb {

/// The test tree: how many items a test draws from each node, and in which order.
class YQ_TreeTest : public ui::Window {
public:
    /// Stores the composition itself. Returns whether the test keeps the order of its nodes, which is the
    /// caller's to store; that is `orderNodes` unless the author saved.
    static bool edit(QWidget* parent, Bank& bank, TestId id, bool orderNodes);

private:
    YQ_TreeTest(QWidget* parent, Bank& bank, Composition composition);

    QCheckBox* CheckOrder;
};

} // namespace zeb
