#pragma once

#include "generation/Grading.h"
#include "ui/windows/Window.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace zeb {

class RegimPanel;

/// The generator: the bank's tests, and the parameters of the selected one. These are stored when another
/// test is selected or made, and when "Выход" is answered with OK.
class YQ_GenTest : public ui::Window {
public:
    /// A bank without tests gets its first one.
    static void edit(QWidget* parent, Bank& bank);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The indexes of `cmdGen`.
    enum Command { New = 1, Rename, Delete, Exit };

    YQ_GenTest(QWidget* parent, Bank& bank);

    void build();
    QWidget* familyPanel();
    QPushButton* addButton(const QString& name, const QString& caption, const QString& toolTip,
                           const std::function<void()>& command);
    void fillList();
    QListWidgetItem* addEntry(int row, const Regim& test);
    int sortedRow(const QString& name) const;

    void run(Command command);
    void addTest();
    void deleteTest();
    void AskSaveRegim();
    void editComposition();

    void followSelection();
    void selectShownEntry();
    void LoadRegim(QListWidgetItem* entry);
    void storeBeforeLeaving();

    /// Takes a name that is being typed. False when it is refused or cannot be stored, which the author has
    /// been told; the name box then has the focus again, with the typed name unless another test bears it.
    bool finishRenaming();

    Bank& m_bank;
    QListWidgetItem* m_entry = nullptr;   ///< of the shown test; none when the last one has been deleted
    QListWidgetItem* m_refused = nullptr; ///< could not be shown in the event that is being handled
    Regim m_regim;                        ///< the shown test, but for what m_panel and m_grading hold
    Grading m_grading;

    QLineEdit* TextRegim = nullptr;
    QListWidget* List1 = nullptr;
    RegimPanel* m_panel = nullptr;
};

} // namespace zeb
