/*
 * Shows a test's composition in a grid and writes it back only through the save button. The
 * composition is loaded before the window is built, and the grid holds it while it is edited. The
 * checkbox is not stored here: edit() reads it after the window has closed.
 */
#include "generation/windows/YQ_TreeTest.h"

#include "generation/windows/CompositionGrid.h"
#include "ui/Look.h"
#include "ui/windows/Busy.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"

#include <QCheckBox>

namespace zeb {

using namespace ui;

bool YQ_TreeTest::edit(QWidget* parent, Bank& bank, TestId id, bool orderNodes)
{
    YQ_TreeTest window(parent, bank, whileBusy([&] { return LoadTreeTest(bank, id); }));
    // The checkbox has the opposite sense to orderNodes, so it is negated on the way in and out:
    // true opens it unticked, and saving it ticked returns false.
    window.CheckOrder->setChecked(!orderNodes);
    return window.exec() == Accepted ? !window.CheckOrder->isChecked() : orderNodes;
}

YQ_TreeTest::YQ_TreeTest(QWidget* parent, Bank& bank, Composition composition)
    : Window(parent, "YQ_TreeTest", "Структура Накопителя ТЗ"),
      CheckOrder(named<QCheckBox>("CheckOrder", "Порядок узлов Структуры не учитывать"))
{
    setBackColor(this, kDialogGrey);
    auto* FlexGrid = named<CompositionGrid>("FlexGrid", std::move(composition));

    QPushButton* save = button("Cmd(0)", "Выйти и сохранить", "Выйти и сохранить изменения");
    QPushButton* cancel = button("Cmd(1)", "Отмена", "Выйти, не сохраняя изменений");
    for (QPushButton* command : {save, cancel}) {
        command->setFont(sansFont(9.6, Bold));
        command->setMinimumHeight(34);
    }
    onClick(save, this, [this, &bank, FlexGrid] {
        // accept() comes second, so it is not reached if saving throws.
        SaveTreeTest(bank, FlexGrid->finishEditing());
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    setLayout(
        column({row({space(54), CheckOrder, stretch()}), {FlexGrid, 1}, row({{save, 1}, {cancel, 1}})}));
    FlexGrid->setFocus();
    coverMainWindow(1);
}

} // namespace zeb
