/*
 * Shows items on a modal sheet above a bar of buttons. The base class builds the sheet and the bar
 * and connects only the exit button; each subclass connects or hides the others. One subclass
 * loads a single item by id and can print the window, the other steps through the wrong answers of
 * a run. Both fill the sheet from firstShown, not from their constructors.
 */
#include "presentation/windows/YQ_PrintTZ.h"

#include "presentation/Answers.h"
#include "presentation/Elements.h"
#include "presentation/Loader.h"
#include "presentation/Printout.h"
#include "presentation/windows/AnswerSheet.h"
#include "presentation/windows/ItemHost.h"
#include "presentation/windows/Loading.h"
#include "presentation/windows/ZEB_Help.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Printing.h"
#include "ui/windows/Window.h"

#include <QScopeGuard>

namespace zeb {
namespace {

constexpr auto kCaption = "Орвента";

/// The sheet with its bar of buttons.
class YQ_PrintTZ : public ui::Window {
protected:
    /// The indexes of the control array `CmdTest`.
    enum Button { Previous, Next, Print, Exit, Comment };

    YQ_PrintTZ(QWidget* parent, const Bank& bank)
        : Window(parent, "YQ_PrintTZ", kCaption), m_sheet(new AnswerSheet(bank))
    {
        // Indexed by Button, so the order must follow the enum. The last caption is empty because
        // that button carries an icon.
        const QString captions[] = {"Предыдущее", "Следующее", "Печать", "Выход", ""};
        QBoxLayout* buttons = ui::row({});
        // This is the order on the bar, which differs from the enum: Comment has index 4 but
        // stands first. It keeps a fixed width, and the other four share the rest equally.
        for (const Button index : {Comment, Previous, Next, Print, Exit}) {
            CmdTest[index] = ui::button(ui::indexed("CmdTest", index), captions[index]);
            CmdTest[index]->setFont(ui::sansFont(9, ui::Bold));
            buttons->addWidget(CmdTest[index], index == Comment ? 0 : 1);
        }
        CmdTest[Comment]->setIcon(ui::icon("comment"));
        CmdTest[Comment]->setFixedWidth(ui::pixels(735));
        CmdTest[Print]->setToolTip("Печать изображения экрана");
        connect(CmdTest[Exit], &QPushButton::clicked, this, &QDialog::accept);

        PctDown = buttonBar("PctDown", buttons);
        setLayout(ui::tight(ui::column({{m_sheet, 1}, PctDown})));
        coverScreen(*this);
    }

    AnswerSheet* m_sheet;
    QWidget* PctDown = nullptr;
    std::array<QPushButton*, 5> CmdTest{};
};

class ItemSheet : public YQ_PrintTZ {
public:
    ItemSheet(QWidget* parent, Bank& bank, ItemId id, SheetMode mode)
        : YQ_PrintTZ(parent, bank), m_bank(bank), m_id(id), m_mode(mode), LbL(new ItemLabel("LbL", this))
    {
        for (const Button index : {Comment, Previous, Next})
            CmdTest[index]->hide();
        ui::onClick(CmdTest[Print], this, [this] { print(); });
        LbL->applyStyle({.fontName = "Courier New",
                         .fontSize = 11,
                         .foreColor = Qt::darkGreen,
                         .opaque = true,
                         .backColor = Qt::white});
    }

private:
    // A failed load has already been reported by loadCurrentTZ, so here it only disables printing
    // and leaves the sheet without an item.
    void firstShown() override
    {
        std::optional<Item> item = loadCurrentTZ(this, m_bank, m_id);
        CmdTest[Print]->setEnabled(item.has_value());
        if (!item)
            return;

        setWindowTitle(sheetCaption(m_bank, m_id));
        // The shuffle has to come before the answer is made and the item is shown. The stored item
        // is untouched, as only this copy is reordered.
        if (m_mode == SheetMode::Print) {
            Random random = freshRandom();
            ShuffleElements(*item, random);
        }
        m_sheet->ShowOtvetTZ(*item, m_mode == SheetMode::Print ? blankAnswer(*item) : correctAnswer(*item));
    }

    /// The footer covers the bar, which thus keeps its place and the focus.
    void print()
    {
        // Reuses the window title, which firstShown set once the item had loaded; the print button
        // is disabled without one.
        LbL->setText(windowTitle() + " (" + m_bank.CurrentNtzPath() + ")");
        LbL->setPoints(LbL->fittingPoints(PctDown->size()));
        LbL->setGeometry(PctDown->geometry());
        LbL->raise();
        LbL->show();
        // Hides the footer on every way out of the function, so the buttons can be reached again
        // even if printing throws.
        const auto uncover = qScopeGuard([this] { LbL->hide(); });
        ui::printWindow(*this);
    }

    Bank& m_bank;
    ItemId m_id;
    SheetMode m_mode;
    ItemLabel* LbL;
};

// Keeps references to the bank and the errors, so both must outlive the window.
class ProtokolSheet : public YQ_PrintTZ {
public:
    ProtokolSheet(QWidget* parent, const Bank& bank, const ProtokolErrors& errors)
        : YQ_PrintTZ(parent, bank), m_bank(bank), m_errors(errors)
    {
        CmdTest[Print]->setEnabled(false);
        ui::onClick(CmdTest[Previous], this, [this] { KakDalee(m_entry - 1); });
        ui::onClick(CmdTest[Next], this, [this] { KakDalee(m_entry + 1); });
        ui::onClick(CmdTest[Comment], this,
                    [this] { showRevisionComment(this, GetTemaTZ(m_bank, m_errors, m_entry)); });
    }

private:
    void firstShown() override
    {
        KakDalee(0);
        // With a single entry Next is disabled and could not take the focus, so Exit gets it.
        CmdTest[CmdTest[Next]->isEnabled() ? Next : Exit]->setFocus();
    }

    // Nomer counts from 0 and is not checked here: the enabled state of the two buttons keeps it
    // in range. With three errors and Nomer 2, Next is off because 3 < 3 fails, and the title
    // reads 3 из 3. An empty run counts as one entry, so both buttons are off.
    void KakDalee(int Nomer)
    {
        m_entry = Nomer;
        const qsizetype count = std::max<qsizetype>(1, std::ssize(m_errors));
        CmdTest[Previous]->setEnabled(Nomer > 0);
        CmdTest[Next]->setEnabled(Nomer + 1 < count);
        setWindowTitle(
            kCaption +
            QString("  ПРОСМОТР ЗАДАНИЙ С НЕВЕРНЫМИ ОТВЕТАМИ  [ %1 из %2 ]").arg(Nomer + 1).arg(count));

        // Cleared before the early return, or the previous entry would stay on view under the new
        // title. An item that is no longer stored leaves the sheet empty without a report.
        m_sheet->clear();
        if (m_errors.empty() || !isStoredItem(m_bank, m_errors[Nomer].idTZ))
            return;
        const std::optional<Item> item = LoadProtokolTZ(m_bank, m_errors[Nomer]);
        if (item)
            m_sheet->showProtokolEntry(*item, m_errors[Nomer].answer);
        // Called after a successful load too, because the display options may still be absent.
        reportDamage(this, m_bank, item);
    }

    const Bank& m_bank;
    const ProtokolErrors& m_errors;
    int m_entry = 0;
};

} // namespace

void ShowPrintTZ(QWidget* parent, Bank& bank, ItemId id, SheetMode mode)
{
    ItemSheet(parent, bank, id, mode).exec();
}

void ShowProtokol(QWidget* parent, const Bank& bank, const ProtokolErrors& errors)
{
    ProtokolSheet(parent, bank, errors).exec();
}

} // namespace zeb
