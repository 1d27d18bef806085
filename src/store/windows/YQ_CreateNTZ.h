#pragma once

#include "base/Failure.h"
#include "store/Properties.h"
#include "ui/windows/Window.h"

#include <map>

class QLineEdit;

namespace zeb {

namespace ui {
class TextBox;
}

/// The window in which a bank is created, and in which the open bank's identity is edited.
class YQ_CreateNTZ : public ui::Window {
public:
    /// Asks for a new bank's file and properties and creates it. Returns its path.
    static std::optional<QString> create(QWidget* parent);

    /// Edits the bank's properties; a level whose name is cleared is dropped. Returns whether they were
    /// saved.
    static bool edit(QWidget* parent, Bank& bank);

    /// Tells why a bank file, also the reference bank of the integrity check, could not be made.
    static void ShowCreationFailure(QWidget* parent, const Failure& failure);

private:
    /// The indexes of the control array `Txt_n`.
    enum Box { Name = 1, Author, Area, Path, Created, Changed, Level1, Level2, Level3 };

    /// Without a bank, it creates one.
    YQ_CreateNTZ(QWidget* parent, Bank* bank);

    void build();
    QLineEdit* addBox(Box box, const QString& toolTip = {});
    void firstShown() override;
    void keyPressEvent(QKeyEvent* event) override;

    void LoadNtzProperties();
    void askForFile();
    void UpdateSaveButton();
    void save();
    bool createBank(const NtzProperties& properties);

    Bank* m_bank;
    QString m_parol;

    std::map<Box, QLineEdit*> Txt_n; ///< all but the area, which has several lines
    ui::TextBox* m_area = nullptr;
    QPushButton* CmdExit = nullptr;
};

} // namespace zeb
