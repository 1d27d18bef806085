/*
 * Shows a composition as a table in which orders and counts are typed in place. The constructor
 * hands the composition to the model, sets the look and merges equal names. A double click or
 * Enter leads to BeginCellEdit, which opens the one editor over the cell, and its text goes back
 * through the model's CommitCellEdit. The result is to be read through finishEditing, which
 * commits the editor before it hands out the composition.
 */
#include "generation/windows/CompositionGrid.h"

#include "ui/Twips.h"
#include "ui/windows/Keys.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace zeb {
namespace {

using namespace ui;
using enum CompositionModel::Column;

/// A merged cell can be many screens high, so its name stands in the middle of what is in view.
class NameDelegate : public QStyledItemDelegate {
public:
    explicit NameDelegate(QTableView* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override
    {
        QStyleOptionViewItem inView = option;
        const QRect visible = option.rect & m_grid->viewport()->rect();
        // Narrowed only while at least one row's height is in view, less a pixel for the grid
        // line. Below that the full rectangle stays, so the name slides out at the edge instead of
        // being squeezed into a sliver.
        if (visible.height() >= m_grid->rowHeight(cell.row()) - 1)
            inView.rect = visible;
        QStyledItemDelegate::paint(painter, inView, cell);
    }

private:
    QTableView* m_grid;
};

} // namespace

CompositionGrid::CompositionGrid(Composition composition)
    : m_model(new CompositionModel(std::move(composition))), TxtEdit(new CellEditor("TxtEdit", viewport()))
{
    m_model->setParent(this);
    setModel(m_model);
    DoInitialSettings();
    setCurrentIndex(m_model->index(0, Order));
    TxtEdit->setAlignment(Qt::AlignCenter);
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& cell) {
        if (cell.row() < m_model->TotalsRow())
            BeginCellEdit(cell);
    });
}

const Composition& CompositionGrid::finishEditing()
{
    TxtEdit->commit();
    return m_model->composition();
}

void CompositionGrid::DoInitialSettings()
{
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(pixels(400));

    QHeaderView* header = horizontalHeader();
    header->setMinimumHeight(pixels(700));
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    const int numberWidth = std::max(pixels(800), header->sectionSizeHint(Count) + 12);
    header->setDefaultSectionSize(numberWidth);

    auto* names = new NameDelegate(this);
    for (int column = FirstName; column < m_model->columnCount(); ++column) {
        header->setSectionResizeMode(column, QHeaderView::Stretch);
        setItemDelegateForColumn(column, names);
        mergeEqualNames(column);
    }
}

void CompositionGrid::mergeEqualNames(int column)
{
    const std::vector<CompositionRow>& rows = m_model->composition().rows;
    const auto name = [&](int row) { return rows[row].names[column - FirstName]; };
    int first = 0;
    // The loop runs one step past the last node, so that the totals row closes the last run; the
    // row test comes first and keeps name() inside rows. With names A, A, B, row 2 differs and
    // rows 0 and 1 are merged; at row 3 the run of B is one row long and needs no span.
    for (int row = 1; row <= m_model->TotalsRow(); ++row) {
        if (row < m_model->TotalsRow() && name(row) == name(first))
            continue;
        if (row - first > 1)
            setSpan(first, column, row - first, 1);
        first = row;
    }
}

void CompositionGrid::BeginCellEdit(const QModelIndex& cell)
{
    if (cell.column() != Order && cell.column() != Count)
        return;
    // Scrolling comes first, because visualRect gives the place of the cell as it is at that
    // moment.
    scrollTo(cell);
    TxtEdit->open(visualRect(cell), cell.data().toString(),
                  [this, cell](const QString& text) { m_model->CommitCellEdit(cell, text); });
}

void CompositionGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (TxtEdit->isOpen()) { // a key that the editor had no use for
        if (key != Qt::Key_Up && key != Qt::Key_Down)
            return;
        // Up and Down store the text and then go on to the table, which moves the current cell.
        TxtEdit->commit();
    }
    if (isEnter(*event))
        BeginCellEdit(currentIndex());
    else
        QTableView::keyPressEvent(event);
}

void CompositionGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    viewport()->update(); // the names of merged cells do not move with the rows
}

} // namespace zeb
