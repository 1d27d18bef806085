#include "converter/windows/FailureList.h"

#include "ui/Look.h"
#include "ui/windows/Controls.h"

#include <QHeaderView>

namespace zeb {
namespace {

struct Column {
    const char* title;
    int weight;
};
constexpr Column kColumns[] = {{"№ ТЗ", 1764}, {"Авторское имя", 4304}, {"Причина", 4304}};
constexpr int kColumnCount = std::size(kColumns);

} // namespace

class FailureList::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setFailures(std::vector<FailedObject> failures)
    {
        beginResetModel();
        m_failures = std::move(failures);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_failures.size());
    }

    int columnCount(const QModelIndex&) const override { return kColumnCount; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const FailedObject& failure = m_failures[index.row()];
        const QString reason = QString(failure.ErrorText).replace("\r\n", "; ");
        const QString cells[] = {failure.itemText(), failure.nameTZ, reason};
        return cells[index.column()];
    }

    QVariant headerData(int section, Qt::Orientation, int role) const override
    {
        return role == Qt::DisplayRole ? kColumns[section].title : QVariant();
    }

private:
    std::vector<FailedObject> m_failures;
};

FailureList::FailureList(QWidget* parent) : QTableView(parent), m_model(new Model(this))
{
    setModel(m_model);
    ui::setBackColor(this, ui::kDialogGrey);
    setSelectionBehavior(SelectRows);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(2 * fontMetrics().height() + 8); // a reason takes two lines
}

void FailureList::setFailures(std::vector<FailedObject> failures)
{
    m_model->setFailures(std::move(failures));
}

void FailureList::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    int total = 0;
    for (const Column& column : kColumns)
        total += column.weight;
    for (int i = 0; i < kColumnCount; ++i)
        setColumnWidth(i, viewport()->width() * kColumns[i].weight / total);
}

} // namespace zeb
