#pragma once

#include "generation/Grading.h"
#include "ui/windows/CellEditor.h"

#include <QLabel>
#include <QSlider>

namespace zeb {

/// A scale as rows of mark, name and bound, edited in place, beside the slider of the pass level. The arrow
/// keys choose a label and Enter edits it.
class GradeTable : public QWidget {
public:
    enum Column { Mark, Name, Bound, ColumnCount };

    /// Hands over what was typed into a label. The labels follow with the next showGrades.
    using Edit = std::function<void(int row, Column column, const QString& text)>;

    explicit GradeTable(Edit edit);

    /// Leaves the slider where the author has put it.
    void showGrades(const Shkala& grades);

    int passLevel() const { return Slider1->value(); }
    void setPassLevel(int level) { Slider1->setValue(level); }

    int SelRow() const { return m_row; }
    void finishEditing() { txtInput->commit(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* addRange(int index, const QColor& color, const QString& toolTip);
    void addRow(int row);
    void showRanges();
    void SelectOtmetka(int row, int column);
    void BeginEditLabel();
    QLabel* labelAt(int row, int column) const { return m_labels[row * ColumnCount + column]; }

    Edit m_edit;
    int m_count = 0;
    int m_row = 0;
    Column m_column = Mark;
    QList<QLabel*> m_labels; ///< row by row
    std::array<QLabel*, 2> lblZachet;
    QSlider* Slider1;
    ui::CellEditor* txtInput;
};

} // namespace zeb
