/*
 * Asks for a password in a small window, either to check it against the stored hash or to set a
 * new one. CheckNtzParol and askNewParol choose the mode and run the window, whose constructor
 * arranges the same widgets to suit. CmdDalee then leads to verify, which accepts a match and
 * limits the wrong attempts, or to keepTyped, which can put a new hash in m_stored. Until then
 * m_stored keeps the caller's value.
 */
#include "store/windows/ZEB_Parol.h"

#include "base/Text.h"
#include "store/Password.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Busy.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

namespace zeb {
namespace {

using namespace ui;

constexpr int kAttempts = 3;

/// Stands in the boxes for the present password, which only its hash knows. No keyboard has its character.
constexpr QStringView kMask = u"\uE000\uE000\uE000\uE000\uE000\uE000\uE000\uE000";

class ZEB_Parol : public Window {
public:
    // Set and Change end in keepTyped and Verify in verify; Change alone shows the second box and
    // fills both with the mask.
    enum class Mode { Set, Change, Verify };

    ZEB_Parol(QWidget* parent, Mode mode, const QString& stored);

    const QString& InParol() const { return m_stored; }

private:
    void build();
    void showOpenAccess();
    void showNotice(const QString& text);
    void dropMask();
    void verify();
    void keepTyped();

    QString m_stored;
    int m_wrongAttempts = 0;

    QFormLayout* m_form = new QFormLayout;
    QLabel* LblOldParol = label("LblOldParol", "Текущий Пароль:");
    QLabel* LblNewParol = label("LblNewParol");
    QLineEdit* OldParol = named<QLineEdit>("OldParol");
    QLineEdit* NewParol = named<QLineEdit>("NewParol");
    QPushButton* CmdOtmena = button("CmdOtmena", "Отмена");
    QPushButton* CmdOK = button("CmdOK", "Далее");
    QPushButton* CmdDalee = button("CmdDalee", "Далее");
    QCheckBox* Check1 = named<QCheckBox>("Check1", "В дальнейшем не отображать это окно");
};

ZEB_Parol::ZEB_Parol(QWidget* parent, Mode mode, const QString& stored)
    : Window(parent, "ZEB_Parol", "Пароль"), m_stored(stored)
{
    build();
    // Outside Change mode LblOldParol takes a row of its own, where showNotice writes its
    // messages.
    if (mode == Mode::Change)
        m_form->addRow(LblOldParol, OldParol);
    else
        m_form->addRow(LblOldParol);
    m_form->addRow(LblNewParol, NewParol);

    if (mode == Mode::Change) {
        LblNewParol->setText("Новый Пароль:");
        OldParol->setText(kMask.toString());
        NewParol->setText(kMask.toString());
        NewParol->selectAll();
    } else {
        LblNewParol->setText(mode == Mode::Set ? "Пароль:" : "Ваш Пароль?");
        showNotice({});
        // Here the box is a child of the window but in no layout, so it would otherwise appear in
        // the window's corner.
        OldParol->hide();
    }

    // textEdited reports the user's edits and not setText, so dropMask does not set itself off.
    connect(NewParol, &QLineEdit::textEdited, this, &ZEB_Parol::dropMask);
    connect(CmdOtmena, &QPushButton::clicked, this, &QDialog::reject);
    connect(CmdOK, &QPushButton::clicked, this, &QDialog::accept);
    onClick(CmdDalee, this, [this, mode] { mode == Mode::Verify ? verify() : keepTyped(); });
    setDefaultButton(CmdDalee);
    setCancelButton(CmdOtmena);
    NewParol->setFocus();

    // Has to follow the settings above, because showOpenAccess replaces their notice, default
    // button and focus.
    if (mode == Mode::Verify && (isBlank(stored) || passwordMatches(stored, {})))
        showOpenAccess();
    // isHidden reports what hide and show have set, even before the window is on screen; isVisible
    // would be false in both cases.
    fixSize(pixels(4800, Check1->isHidden() ? 2640 : 3018));
}

void ZEB_Parol::build()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setBackColor(this, kDialogGrey);

    QLabel* Picture1 = label("Picture1");
    Picture1->setPixmap(icon("password").pixmap(pixels(384, 384), devicePixelRatio()));
    Picture1->setAlignment(Qt::AlignCenter);

    for (QLabel* caption : {LblOldParol, LblNewParol}) {
        caption->setFont(serifFont(10.8, Bold));
        setTextColor(caption, kTitleBlue);
    }
    for (QLineEdit* box : {OldParol, NewParol}) {
        box->setParent(this);
        box->setFont(monoFont(10.8));
        box->setEchoMode(QLineEdit::Password);
        box->setStyleSheet("QLineEdit { lineedit-password-character: 42 }"); // "*"
        setBackColor(box, kDialogGrey); // under a style sheet it does not inherit the window's colours
    }
    OldParol->setEnabled(false);
    for (QPushButton* command : {CmdOtmena, CmdOK, CmdDalee}) {
        command->setFont(sansFont(7.8, Bold));
        command->setMinimumSize(pixels(1452, 372));
    }
    Check1->setFont(sansFont(9.6));

    auto* Line1 = named<QFrame>("Line1");
    Line1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    m_form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setLayout(column({Picture1, stretch(), m_form, stretch(), Line1,
                      row({stretch(), CmdOtmena, CmdOK, CmdDalee, stretch()}), Check1}));
    CmdOK->hide();
    Check1->hide();
}

/// A password of blanks is one that nobody has to type.
void ZEB_Parol::showOpenAccess()
{
    showNotice("\r Пароль отсутствует.\r\r Открытый Доступ.");
    m_form->setRowVisible(NewParol, false);
    CmdDalee->hide();
    CmdOtmena->hide();
    CmdOK->show();
    Check1->show();
    CmdOK->setFocus();
    setDefaultButton(CmdOK);
}

void ZEB_Parol::showNotice(const QString& text)
{
    LblOldParol->setAlignment(Qt::AlignCenter);
    setLabelText(LblOldParol, text);
}

/// The first edit takes the whole mask away: what was left of it would become part of the password unseen.
void ZEB_Parol::dropMask()
{
    // Appending "a" to the mask leaves "a"; deleting one character of the mask leaves an empty
    // box. Once the mask is gone, later edits stay as typed.
    if (NewParol->text().contains(kMask.front()))
        NewParol->setText(NewParol->text().remove(kMask.front()));
}

void ZEB_Parol::verify()
{
    const QString typed = NewParol->text();
    if (whileBusy([&] { return passwordMatches(m_stored, typed); })) {
        accept();
    } else if (++m_wrongAttempts < kAttempts) {
        // The first and second wrong attempts come here: with kAttempts at 3, the counter is then
        // 1 or 2.
        showNotice(" Неверный пароль! \rПовторите ввод.");
        NewParol->clear();
        NewParol->setFocus();
    } else {
        showNotice("\r Несанкционированный\r\rДоступ к Накопителю ТЗ.");
        m_form->setRowVisible(NewParol, false);
        CmdDalee->hide();
        // The button keeps its link to reject, so the OK of this last notice still ends in a
        // refusal.
        CmdOtmena->setText("OK");
        CmdOtmena->setFocus();
    }
}

void ZEB_Parol::keepTyped()
{
    // An untouched mask keeps the stored hash. Other text is hashed, an empty one too, which
    // Verify later recognises as open access.
    if (const QString typed = NewParol->text(); typed != kMask)
        m_stored = whileBusy([&] { return hashPassword(typed); });
    accept();
}

} // namespace

bool CheckNtzParol(QWidget* parent, const QString& stored)
{
    // An empty hash lets the caller through without a window; the hash of an empty password still
    // brings up the open access notice.
    return stored.isEmpty() || ZEB_Parol(parent, ZEB_Parol::Mode::Verify, stored).exec() == QDialog::Accepted;
}

QString askNewParol(QWidget* parent, const QString& stored)
{
    ZEB_Parol window(parent, stored.isEmpty() ? ZEB_Parol::Mode::Set : ZEB_Parol::Mode::Change, stored);
    // The result of exec is not needed: after a cancel InParol still holds the value passed in.
    window.exec();
    return window.InParol();
}

} // namespace zeb
