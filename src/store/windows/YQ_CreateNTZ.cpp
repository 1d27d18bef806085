/*
 * Runs one window in two roles: without a bank it asks for a file name and creates a bank there,
 * with one it edits that bank's identity. The constructor builds the boxes and ties the required
 * ones to the save button; the fields are then filled by LoadNtzProperties for an open bank or by
 * askForFile for a new one. save gathers the boxes and the password kept in m_parol, and either
 * writes them to the bank or makes the new file. The dialog's result tells the static callers
 * whether that was done.
 */
#include "store/windows/YQ_CreateNTZ.h"

#include "base/Text.h"
#include "store/BankFile.h"
#include "store/windows/ZEB_Parol.h"
#include "ui/Look.h"
#include "ui/windows/Busy.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Keys.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Prompts.h"
#include "ui/windows/TextBox.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>

#include <algorithm>

namespace zeb {
namespace {

using namespace ui;

constexpr int kAreaLength = 255;
constexpr auto kNameHint = "Наименование группы тестов, создаваемых на основе данного Накопителя ТЗ";

QString dateText(QDate date)
{
    return QLocale().toString(date, "dd MMM yyyy");
}

/// Room for a date of any month, within the box's frame.
int widthForDates(const QLineEdit& box)
{
    constexpr int kFrame = 10;
    int widest = 0;
    // The 28th exists in every month and has two digits, so the comparison comes down to the month
    // names.
    for (int month = 1; month <= 12; ++month)
        widest = std::max(widest, box.fontMetrics().horizontalAdvance(dateText(QDate(2000, month, 28))));
    return widest + kFrame;
}

QLabel* caption(const QString& text, FontStyle style = Bold, const QString& toolTip = {})
{
    QLabel* result = label({}, text);
    result->setFont(serifFont(10.8, style));
    setTextColor(result, kTitleBlue);
    setToolTipText(result, toolTip);
    return result;
}

QFormLayout* form(std::initializer_list<std::pair<QLabel*, QWidget*>> rows)
{
    auto* layout = new QFormLayout;
    layout->setLabelAlignment(Qt::AlignRight);
    layout->setVerticalSpacing(10);
    for (const auto& [name, box] : rows)
        layout->addRow(name, box);
    return layout;
}

} // namespace

std::optional<QString> YQ_CreateNTZ::create(QWidget* parent)
{
    YQ_CreateNTZ window(parent, nullptr);
    // The path box outlives exec, so the name chosen in askForFile can still be read from it; a
    // cancelled or failed creation gives nullopt.
    return window.exec() == Accepted ? std::optional(window.Txt_n[Path]->text()) : std::nullopt;
}

bool YQ_CreateNTZ::edit(QWidget* parent, Bank& bank)
{
    YQ_CreateNTZ window(parent, &bank);
    window.LoadNtzProperties();
    return window.exec() == Accepted;
}

YQ_CreateNTZ::YQ_CreateNTZ(QWidget* parent, Bank* bank)
    : Window(parent, "YQ_CreateNTZ",
             bank ? " Коррекция данных о Накопителе ТЗ" : " Создание нового Накопителя ТЗ"),
      m_bank(bank)
{
    // Has to come first: it fills Txt_n, m_area and CmdExit, which the lines below use.
    build();
    for (const Box box : {Path, Created, Changed}) {
        Txt_n[box]->setReadOnly(true);
        Txt_n[box]->setEnabled(false);
    }
    for (const Box box : {Created, Changed})
        Txt_n[box]->setMinimumWidth(widthForDates(*Txt_n[box]));
    for (const Box box : {Name, Author})
        connect(Txt_n[box], &QLineEdit::textChanged, this, &YQ_CreateNTZ::UpdateSaveButton);
    connect(m_area, &TextBox::textChanged, this, &YQ_CreateNTZ::UpdateSaveButton);
    // The boxes are still empty here, so this disables the button until name, author and area are
    // filled.
    UpdateSaveButton();
    Txt_n[Name]->setFocus();
    coverMainWindow(1);
    setFixedSize(size());
}

void YQ_CreateNTZ::build()
{
    setBackColor(this, kDialogGrey);

    // Shares the numbered names of the other boxes but is held in m_area: Txt_n has no entry for
    // Area, and Txt_n[Area] would insert a null pointer.
    m_area = named<TextBox>(indexed("Txt_n", Area), kAreaLength);
    m_area->setFont(monoFont(10.8));
    setToolTipText(m_area, "Область применения: дисциплина(ы), тема(ы),специальность(и), форма(ы) контроля.");
    QLabel* areaCaption = caption(
        "Область применения :", Bold,
        "Область применения, цель и назначение теста или группы тестов, создаваемых на основе данного Накопителя");

    QFormLayout* about =
        form({{caption("Наименование Накопителя ТЗ:", Bold, kNameHint), addBox(Name, kNameHint)},
              {caption("Автор(ы):"), addBox(Author, "Фамилии авторов ТЗ Накопителя")},
              {areaCaption, m_area}});
    QFormLayout* file =
        form({{caption("База данных Накопителя ТЗ:"), addBox(Path, "Размещение БД Накопителя ТЗ")}});
    QFormLayout* dates =
        form({{caption("Создан:"), addBox(Created, "Дата создания Накопителя ТЗ")},
              {caption("Изменен:"), addBox(Changed, "Дата последней модификации  БД Накопителя ")}});
    QGroupBox* levels = frame("FrameLevels", "Наименования уровней структуры Накопителя ТЗ:",
                              form({{caption("1 уровень:", Italic), addBox(Level1)},
                                    {caption("2 уровень:", Italic), addBox(Level2)},
                                    {caption("3 уровень:", Italic), addBox(Level3)}}));
    levels->setFont(serifFont(10.8, Bold));
    setTextColor(levels, kTitleBlue);
    QGroupBox* datesFrame = frame("FrameDates", " ", dates);
    datesFrame->setFont(levels->font());

    QPushButton* CmdOtmena = button("CmdOtmena", "Отмена", "Выход  без сохранения изменений");
    CmdExit = button("CmdExit", "Сохранить", "Выход с сохранением изменений");
    QPushButton* CmdParol = button("CmdParol", "Пароль", "Ввод/Изменение пароля доступа к модификации теста");
    for (QPushButton* command : {CmdOtmena, CmdExit, CmdParol}) {
        command->setFont(sansFont(7.8, Bold));
        command->setMinimumSize(80, 32);
    }
    connect(CmdOtmena, &QPushButton::clicked, this, &QDialog::reject);
    onClick(CmdExit, this, [this] { save(); });
    // The answer stays in m_parol until save, so leaving with CmdOtmena discards a new password
    // along with the other changes.
    onClick(CmdParol, this, [this] {
        m_parol = askNewParol(this, m_parol);
        Txt_n[Name]->setFocus(); // as at every activation
    });

    QBoxLayout* fields = column({{frame("FrameAbout", {}, about), 2},
                                 space(8),
                                 file,
                                 space(8),
                                 row({{datesFrame, 1}, {levels, 2}}),
                                 stretch()});
    setLayout(row({{fields, 1}, space(6), column({CmdOtmena, CmdExit, CmdParol, stretch()})}));
    layout()->setContentsMargins(8, 12, 8, 12);
}

// Creates the box, files it under its index in Txt_n and returns it for the layout. The colour
// test relies on Level1 to Level3 being the last values of Box.
QLineEdit* YQ_CreateNTZ::addBox(Box box, const QString& toolTip)
{
    auto* edit = named<QLineEdit>(indexed("Txt_n", box));
    edit->setFont(monoFont(10.8));
    setToolTipText(edit, toolTip);
    if (box >= Level1)
        setBaseColor(edit, Qt::white); // or it would take its frame's blue text
    return Txt_n[box] = edit;
}

void YQ_CreateNTZ::firstShown()
{
    if (!m_bank)
        askForFile();
}

void YQ_CreateNTZ::keyPressEvent(QKeyEvent* event)
{
    // Lists where Enter moves the focus. The area is left out, so Enter in it is not redirected
    // here.
    const std::map<QWidget*, QWidget*> next{{Txt_n[Name], Txt_n[Author]},
                                            {Txt_n[Author], m_area},
                                            {Txt_n[Level1], Txt_n[Level2]},
                                            {Txt_n[Level2], Txt_n[Level3]},
                                            {Txt_n[Level3], CmdExit}};
    if (isEnter(*event) && next.contains(focusWidget()))
        next.at(focusWidget())->setFocus();
    else
        Window::keyPressEvent(event);
}

void YQ_CreateNTZ::LoadNtzProperties()
{
    const Identity identity = readIdentity(*m_bank);
    Txt_n[Name]->setText(identity.NTZname);
    Txt_n[Author]->setText(identity.author);
    m_area->setText(identity.comment);
    Txt_n[Path]->setText(identity.dbname);
    Txt_n[Created]->setText(dateText(identity.date1));
    Txt_n[Changed]->setText(dateText(identity.date2));
    // Box values run on from Level1, which is 7: level 0 fills box 7 and level 2 box 9.
    // kLevelCount must therefore not exceed the three level boxes.
    for (int level = 0; level < kLevelCount; ++level)
        Txt_n[Box(Level1 + level)]->setText(identity.levels[level]);
    m_parol = identity.parol;
    // Overrides what the setText calls above led UpdateSaveButton to decide: a bank with a blank
    // author can be saved until an edit of name, author or area brings the check back.
    CmdExit->setEnabled(true);
}

void YQ_CreateNTZ::askForFile()
{
    const auto chosen = AskFileName(
        this, {FileRequest::SaveAs, "Создание нового Накопителя ТЗ", {"Накопители ТЗ(*.zeb)"}, {}, true});
    if (!chosen)
        return reject();
    // The extension is settled before the test, so that the name tested is the one that createBank
    // will use.
    const QString path = withExtensionOf(FileKind::Bank, *chosen);
    if (QFileInfo::exists(path)) {
        ShowErrS(this, Coded::DuplicateName);
        return reject();
    }
    Txt_n[Path]->setText(path);
    // For display: save takes the date afresh when it writes.
    for (const Box box : {Created, Changed})
        Txt_n[box]->setText(dateText(QDate::currentDate()));
}

void YQ_CreateNTZ::UpdateSaveButton()
{
    CmdExit->setEnabled(!isBlank(Txt_n[Name]->text()) && !isBlank(Txt_n[Author]->text()) &&
                        !isBlank(m_area->text()));
}

void YQ_CreateNTZ::save()
{
    // m_parol goes in as a hash, from askNewParol or from the bank, or empty if no password was
    // set.
    NtzProperties properties{Txt_n[Name]->text(),
                             Txt_n[Author]->text(),
                             m_area->text(),
                             {Txt_n[Level1]->text(), Txt_n[Level2]->text(), Txt_n[Level3]->text()},
                             m_parol};

    // The author sees the names in their new places before a level is dropped for good.
    if (PackLevelNames(properties.levels)) {
        // A true result means that the names were moved: they are shown, nothing is saved and the
        // window stays open. The next click reads the boxes again and saves once there is nothing
        // left to move.
        for (int level = 0; level < kLevelCount; ++level)
            Txt_n[Box(Level1 + level)]->setText(properties.levels[level]);
    } else if (m_bank) {
        whileBusy([&] { SaveNtzProperties(*m_bank, properties, QDate::currentDate()); });
        accept();
    } else {
        // Creation is tried once per window: a failure shows its message, then closes the window
        // as rejected, so create returns nullopt.
        done(createBank(properties) ? Accepted : Rejected);
    }
}

bool YQ_CreateNTZ::createBank(const NtzProperties& properties)
{
    try {
        Random random = freshRandom();
        CreateNtzDatabase(Txt_n[Path]->text(), properties, QDate::currentDate(), random);
        return true;
    } catch (const Failure& failure) {
        ShowCreationFailure(this, failure);
        return false;
    }
}

void YQ_CreateNTZ::ShowCreationFailure(QWidget* parent, const Failure& failure)
{
    // An existing file is explained by the description alone; other failures get the error number
    // in front of it.
    const QString text =
        failure.number() == ErrorNumber::FileExists
            ? failure.description()
            : "Ошибка создания БД Теста  =" + failure.numberText() + "\r" + failure.description();
    showMessage(parent, QMessageBox::Warning, "Создание БД нового Накопителя тестовых заданий", text,
                QMessageBox::Ok | QMessageBox::Cancel);
}

} // namespace zeb
