#include "itemlist/windows/SpisokGrid.h"

#include "itemlist/CellEdit.h"
#include "ui/Twips.h"
#include "ui/windows/Busy.h"
#include "ui/windows/Command.h"
#include "ui/windows/Keys.h"

#include <QHeaderView>
#include <QScrollBar>

namespace zeb {
namespace {

constexpr int kColumnTwips[kListColumnCount] = {1000, 700, 1800, 1800, 800, 800, 800, 1500, 1500, 1500};
constexpr int kHeaderTwips = 500;
constexpr int kNoColumn = -1;

} // namespace

SpisokGrid::SpisokGrid(SaveEdit save)
    : m_save(std::move(save)), m_model(new SpisokModel(this)),
      TxtEdit(new ui::CellEditor("TxtEdit", viewport()))
{
    setObjectName("FlxGrdSpisokTZ");
    setModel(m_model);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);

    // Scrolling leaves an edit open. The question about it would take the click's release from the bar,
    // which would then scroll on by itself.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        bar->setFocusProxy(TxtEdit);

    QHeaderView* header = horizontalHeader();
    header->setHighlightSections(false);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(kNoColumn, Qt::AscendingOrder);
    sizeColumns();

    // Each press advances the mode; the second press of a double click is not one.
    ui::onSignal(header, &QHeaderView::sectionPressed, this, [this](int column) { SortByColumn(column); });
    // The header turns its arrow over at every click, whatever the mode has become.
    connect(header, &QHeaderView::sectionClicked, this, &SpisokGrid::showSortArrow);
    ui::onSignal(this, &QTableView::doubleClicked, this, [this] { BeginCellEdit(); });
}

void SpisokGrid::sizeColumns()
{
    QHeaderView* header = horizontalHeader();
    header->setMinimumHeight(std::max(ui::pixels(kHeaderTwips), header->sizeHint().height()));
    header->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 0; column < kListColumnCount; ++column)
        setColumnWidth(column, std::max(ui::pixels(kColumnTwips[column]), header->sectionSizeHint(column)));

    const int form = static_cast<int>(ListColumn::Form);
    setColumnWidth(form,
                   std::max(columnWidth(form), fontMetrics().horizontalAdvance("  ТЗ на упорядочивание  ")));
}

void SpisokGrid::resizeEvent(QResizeEvent* event)
{
    // The names take the spare room.
    const int name = static_cast<int>(ListColumn::Name);
    const int others = horizontalHeader()->length() - columnWidth(name);
    setColumnWidth(name, std::max(ui::pixels(kColumnTwips[name]), viewport()->width() - others));
    QTableView::resizeEvent(event);
}

void SpisokGrid::fill(ItemList items, ItemId lastItem)
{
    const int column = std::max(currentIndex().column(), 0);
    m_model->setItems(std::move(items));
    m_sorted = false;
    showSortArrow();
    if (lastItem > 0)
        applySort();

    const std::optional<int> row = m_model->rowOf(lastItem);
    if (!row)
        return goToRow(0);
    const QModelIndex cell = m_model->index(*row, column);
    setCurrentIndex(cell);
    selectionModel()->select(QItemSelection(cell.siblingAtColumn(0), cell),
                             QItemSelectionModel::ClearAndSelect);
    scrollTo(cell);
}

void SpisokGrid::goToRow(int row)
{
    setCurrentIndex(m_model->index(std::min(row, m_model->rowCount() - 1), 0));
    scrollTo(currentIndex());
}

void SpisokGrid::SortByColumn(int column)
{
    if (column == kNoColumn || !TxtEdit->commit())
        return;
    setAutoScroll(false);
    setCurrentIndex(currentIndex().siblingAtColumn(column));
    setAutoScroll(true);

    SortCol = column;
    SortState[column] = nextSortMode(SortState[column]);
    applySort();
}

void SpisokGrid::applySort()
{
    const ui::BusyPointer busy;
    m_model->sortBy(static_cast<ListColumn>(SortCol), SortState[SortCol]);
    m_sorted = SortState[SortCol] != SortMode::None;
    showSortArrow();
}

void SpisokGrid::showSortArrow()
{
    horizontalHeader()->setSortIndicator(m_sorted ? SortCol : kNoColumn, isDescending(SortState[SortCol])
                                                                             ? Qt::DescendingOrder
                                                                             : Qt::AscendingOrder);
}

void SpisokGrid::BeginCellEdit()
{
    const QModelIndex cell = currentIndex();
    const auto column = static_cast<ListColumn>(cell.column());
    if (!cell.isValid() || !isEditable(column))
        return;
    scrollTo(cell);
    const ListedItem item = m_model->item(cell.row());
    const QString text = cellText(item, column);
    TxtEdit->open(visualRect(cell), text, [=, this](const QString& typed) {
        if (typed != text)
            m_model->updateItem(m_save(item, column, typed));
    });
}

void SpisokGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The editor passes Up and Down on to the grid, and so they end an edit wherever they can move.
    TxtEdit->commit();
}

QItemSelectionModel::SelectionFlags SpisokGrid::selectionCommand(const QModelIndex& index,
                                                                 const QEvent*) const
{
    // The commands work on the current row, so it is always to be seen.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void SpisokGrid::keyPressEvent(QKeyEvent* event)
{
    if (ui::isEnter(*event))
        ui::runCommand(this, [this] { BeginCellEdit(); });
    else
        QTableView::keyPressEvent(event);
}

} // namespace zeb
