#pragma once

#include "generation/windows/GradeTable.h"
#include "ui/windows/Window.h"

class QScrollArea;

namespace zeb {

class ScaleStrip;

/// The editor of a grading scale and its pass level.
class YQ_ShkalaOtm : public ui::Window {
public:
    /// A test's scale. Returns it as the author saved or restored it, or else unchanged; writes nothing.
    static Grading edit(QWidget* parent, const Bank& bank, const Grading& grading);

    /// The command "Шкала отметок": edits the bank's default scale and stores it.
    static void editDefault(QWidget* parent, Bank& bank);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The indexes of `MnuShkala`.
    enum Command { Add = 1, Delete, Restore, Exit };

    /// Is given the outcome of "Выход". If it throws, the window stays.
    using Store = std::function<void(const Grading&)>;

    YQ_ShkalaOtm(QWidget* parent, const Bank& bank, Grading grading, Store store);

    void run(Command command);
    void takeText(int row, GradeTable::Column column, const QString& text);
    void LoadShkala();
    void ShowShkala();
    void showGrades();
    /// Lets the rows scroll where the screen is too low for all of them.
    void fitRows();
    void leave();

    const Bank& m_bank;
    Store m_store;
    Grading m_kept; ///< what the caller gets; only Yes and "Восстановить" change it
    Grading m_form; ///< the copy that is edited; its pass level does not follow the slider

    ScaleStrip* m_strip;
    GradeTable* m_table;
    QScrollArea* m_rows;
    QList<QAction*> MnuShkala;
};

} // namespace zeb
