/*
 * Lays out the about window from small coloured labels and lines: emblem and program name beside
 * the version, a double rule, a warning on the password and the copies, and one button. Everything
 * is built in the constructor, and nothing changes afterwards.
 */
#include "shell/windows/ZEB_About.h"

#include "base/Version.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"

namespace zeb {
namespace {

using namespace ui;

constexpr QColor kDarkBlue(0, 0, 128);

// The object name may be empty, as for the program's title.
QLabel* coloured(const QString& name, const QString& text, const QFont& font, const QColor& color)
{
    QLabel* result = label(name, text);
    result->setFont(font);
    setTextColor(result, color);
    return result;
}

// Only the height is fixed, at 2 pixels; the layout decides the width. The line has no parent
// until the layout holding it is installed.
QWidget* rule(const QColor& color)
{
    auto* line = new QWidget;
    line->setFixedHeight(2);
    setBackColor(line, color);
    return line;
}

} // namespace

ZEB_About::ZEB_About(QWidget* parent) : Window(parent, "ZEB_About", "О Конструкторе тестов ZEB")
{
    setBackColor(this, Qt::white);

    QLabel* emblem = label("Image1");
    // The device pixel ratio is passed on so that the 96 by 96 emblem stays sharp on a scaled
    // screen.
    emblem->setPixmap(icon("constructor").pixmap({96, 96}, devicePixelRatio()));
    QWidget* logo = panel(
        "Logo",
        tight(row({emblem, coloured({}, "Конструктор\rТестов ZEB", serifFont(16, BoldItalic), kDarkBlue),
                   stretch()}),
              12));
    logo->setMinimumSize(pixels(3240, 1560));

    const QFont versionFont = ui::font("Garamond", 12, Bold);
    QBoxLayout* version = row({coloured("lblVersion(4)", "Версия:", versionFont, kDarkBlue),
                               coloured("lblVersion(0)", programVersion(), versionFont, kDarkBlue)});

    QLabel* warning =
        coloured("lblDisclaimer(1)",
                 "Пароль закрывает вход в Накопитель, но не шифрует его файл. Храните Накопители "
                 "в надежном месте и регулярно делайте их копии.",
                 sansFont(9), Qt::black);
    // Without wrapping, the long text would demand its full width in one line.
    warning->setWordWrap(true);

    QPushButton* cmdOK = button("cmdOK", "OK");
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    setDefaultButton(cmdOK);
    // The same button is the default and the cancel button, so both ways of answering end in
    // accept.
    setCancelButton(cmdOK);

    // Setting the layout makes the window the parent of the widgets in it, which then live and die
    // with the window.
    setLayout(
        column({row({{logo, 1}, version}), tight(column({rule(kDarkBlue), rule(QColor(128, 192, 255))})),
                coloured("lblDisclaimer(0)", "Предупреждение: ", sansFont(9, Bold), QColor(128, 0, 0)),
                warning, stretch(), row({stretch(), cmdOK})}));
    fixSize(pixels(6240, 3756));
}

} // namespace zeb
