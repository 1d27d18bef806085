/*
 * Shows a scale as rows of three labels beside a slider that parts failing grades from passing
 * ones. Labels for the largest scale are made once, and showGrades fills and shows as many as it
 * needs. Clicks on labels and arrow keys meet in SelectOtmetka; a double click or Enter opens the
 * single editor over the chosen cell. Typed text goes out through m_edit, and the labels take new
 * texts only when showGrades is called again.
 */
#include "generation/windows/GradeTable.h"

#include "base/Numbers.h"
#include "generation/ScaleEditing.h"
#include "ui/Look.h"
#include "ui/windows/Controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStyle>

namespace zeb {
namespace {

using namespace ui;

// In pixels.
constexpr int kRowHeight = 24;
constexpr int kMargin = 12; ///< above and below the rows, where the slider's handle reaches out
constexpr int kRangeWidth = 40;
constexpr int kSliderWidth = 40;
// Four edges bound three columns; the first edge leaves room for the ranges and the slider, 40 +
// 40 pixels.
constexpr int kColumnEdges[] = {80, 144, 396, 460};

constexpr QColor kNameColor(0, 0, 0x80);

/// The label lies inside, clear of the borders that mark the selection.
QRect cellRect(int row, int column)
{
    return {kColumnEdges[column], kMargin + row * kRowHeight, kColumnEdges[column + 1] - kColumnEdges[column],
            kRowHeight};
}

} // namespace

GradeTable::GradeTable(Edit edit)
    : m_edit(std::move(edit)), lblZachet{addRange(0, QColor(0xc0, 0, 0), "Диапазон НЕЗАЧЕТа"),
                                         addRange(1, QColor(0, 0x80, 0), "Диапазон ЗАЧЕТа")},
      Slider1(named<QSlider>("Slider1", Qt::Vertical, this)), txtInput(new CellEditor("txtInput", this))
{
    setFont(sansFont(7.8, Bold));
    setFocusPolicy(Qt::StrongFocus);
    for (int row = 0; row < kMaxGrades; ++row)
        addRow(row);

    // "#" parts the fields of a stored scale.
    txtInput->setValidator(new QRegularExpressionValidator(QRegularExpression("[^#]*"), txtInput));

    // A vertical slider has its minimum at the bottom. Inverted, value 0 stands at the top of the
    // rows, and the keys are turned along with it.
    Slider1->setInvertedAppearance(true);
    Slider1->setInvertedControls(true);
    Slider1->setPageStep(1);
    Slider1->setTickPosition(QSlider::TicksBothSides);
    Slider1->setTickInterval(1);
    setToolTipText(Slider1, "Указатель соответствия отметки и зачета");
    connect(Slider1, &QSlider::valueChanged, this, &GradeTable::showRanges);
}

QLabel* GradeTable::addRange(int index, const QColor& color, const QString& toolTip)
{
    QLabel* range = label(indexed("lblZachet", index));
    range->setParent(this);
    range->setFrameShape(QFrame::Box);
    setBackColor(range, color);
    setTextColor(range, color.darker());
    setToolTipText(range, toolTip);
    return range;
}

void GradeTable::addRow(int row)
{
    constexpr const char* kNames[] = {"lblOtmInVed", "lblOtmName", "LblUpperBoundClass"};
    for (const Column column : {Mark, Name, Bound}) {
        QLabel* cell = label(indexed(kNames[column], row));
        cell->setParent(this);
        cell->setGeometry(cellRect(row, column).adjusted(1, 1, -1, -1));
        cell->installEventFilter(this);
        // Labels are stored row by row, so the index of one is row * ColumnCount + column, which
        // eventFilter takes apart again.
        m_labels << cell;
    }
    labelAt(row, Mark)->setAlignment(Qt::AlignCenter);
    labelAt(row, Bound)->setAlignment(Qt::AlignCenter);
    labelAt(row, Name)->setIndent(6);
    setTextColor(labelAt(row, Name), kNameColor);
}

void GradeTable::showGrades(const Shkala& grades)
{
    m_count = static_cast<int>(grades.size());
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setVisible(i < m_count * ColumnCount);
    for (int row = 0; row < m_count; ++row) {
        setLabelText(labelAt(row, Mark), grades[row].mark);
        setLabelText(labelAt(row, Name), grades[row].name);
        setLabelText(labelAt(row, Bound), numberText(grades[row].share));
        setBackColor(labelAt(row, Mark), gradeColor(row, m_count));
        setTextColor(labelAt(row, Mark), Qt::white);
    }

    // The middle of the handle travels from the top of the first row to the bottom of the last.
    const int handle = Slider1->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, Slider1);
    const int width = Slider1->sizeHint().width();
    // The handle's middle travels the slider's height less one handle, which is m_count *
    // kRowHeight. Each step is thus one row, and value 2 stands on the line between the second and
    // the third row.
    Slider1->setMaximum(m_count);
    Slider1->setGeometry(kRangeWidth + (kSliderWidth - width) / 2, kMargin - handle / 2, width,
                         m_count * kRowHeight + handle);
    // Needed even when the slider's value has not changed, since the passing range also depends on
    // m_count.
    showRanges();

    setFixedSize(kColumnEdges[ColumnCount], m_count * kRowHeight + 2 * kMargin);
    m_row = std::min(m_row, m_count - 1);
    update();
}

void GradeTable::showRanges()
{
    // A pass level of 2 with 5 grades gives 48 pixels of failing range and 72 of passing range.
    const int failing = passLevel() * kRowHeight;
    lblZachet[0]->setGeometry(0, kMargin, kRangeWidth, failing);
    lblZachet[1]->setGeometry(0, kMargin + failing, kRangeWidth, m_count * kRowHeight - failing);
}

void GradeTable::SelectOtmetka(int row, int column)
{
    // Comes before the selection changes and before m_count is read, so the clamping uses the row
    // count as it is after the edit.
    finishEditing();
    m_row = std::clamp(row, 0, m_count - 1);
    m_column = Column(std::clamp<int>(column, Mark, Bound));
    update();
    for (QWidget* outer = parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* rows = qobject_cast<QScrollArea*>(outer)) {
            rows->ensureVisible(0, cellRect(m_row, m_column).center().y(), 0, kRowHeight);
            break;
        }
    }
}

void GradeTable::BeginEditLabel()
{
    const QLabel* cell = labelAt(m_row, m_column);
    txtInput->setAlignment(cell->alignment());
    // The row and column are copied, so the text goes to the cell that was opened even if the
    // selection has moved since.
    txtInput->open(
        cellRect(m_row, m_column), cell->text(),
        [this, row = m_row, column = m_column](const QString& text) { m_edit(row, column, text); });
}

bool GradeTable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    // Only the labels have this filter, so the index is found. Index 7 is row 2, column 1.
    const int index = static_cast<int>(m_labels.indexOf(watched));
    SelectOtmetka(index / ColumnCount, index % ColumnCount);
    if (event->type() == QEvent::MouseButtonDblClick)
        BeginEditLabel();
    return true;
}

void GradeTable::keyPressEvent(QKeyEvent* event)
{
    if (!hasFocus()) // a key that the slider or the editor had no use for
        return event->ignore();
    switch (event->key()) {
    case Qt::Key_Up: return SelectOtmetka(m_row - 1, m_column);
    case Qt::Key_Down: return SelectOtmetka(m_row + 1, m_column);
    case Qt::Key_Left: return SelectOtmetka(m_row, m_column - 1);
    case Qt::Key_Right: return SelectOtmetka(m_row, m_column + 1);
    case Qt::Key_Return:
    case Qt::Key_Enter: return BeginEditLabel();
    default: return event->ignore();
    }
}

void GradeTable::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const Column column : {Mark, Name, Bound}) {
        const QRect cell = cellRect(m_row, column);
        if (hasFocus() && column == m_column)
            painter.fillRect(cell, palette().base());
        // drawRect draws its right and bottom lines one pixel beyond the rectangle. Neighbouring
        // cells therefore share a border, while the last column is drawn in by a pixel to stay
        // within the table.
        painter.drawRect(cell.adjusted(0, 0, column == Bound ? -1 : 0, -1));
    }
}

} // namespace zeb
