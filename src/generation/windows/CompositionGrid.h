#pragma once

#include "generation/windows/CompositionModel.h"
#include "ui/windows/CellEditor.h"

#include <QTableView>

namespace zeb {

/// The grid of the test tree, where orders and counts are typed in place.
class CompositionGrid : public QTableView {
public:
    explicit CompositionGrid(Composition composition);

    /// The composition as it is shown, with the cell that is being typed.
    const Composition& finishEditing();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void DoInitialSettings();
    void mergeEqualNames(int column);
    void BeginCellEdit(const QModelIndex& cell);

    CompositionModel* m_model;
    ui::CellEditor* TxtEdit;
};

} // namespace zeb
