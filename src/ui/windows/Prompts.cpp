/*
 * Runs each small modal window to its end before returning, so that a caller gets the answer as a
 * plain value. The message boxes, with the confirmation, the failure report and the overwrite
 * question among them, all go through showMessage. The text prompt and the file dialog set up Qt's
 * own dialogs instead, and give nullopt when they are cancelled. The coded messages have a window
 * class of their own, built on Window.
 */
#include "ui/windows/Prompts.h"

#include "base/Text.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Application.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Window.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QRegularExpression>

namespace zeb::ui {
namespace {

QString orProgramTitle(const QString& title)
{
    return title.isEmpty() ? Application::title() : title;
}

/// A box is as wide as its text, which may be shorter than its title.
void makeRoomForTitle(QMessageBox& box)
{
    constexpr int kTitleBarButtons = 130;
    // The width is that of the title in a bold font of size 11, with room added for the buttons of
    // the title bar.
    const int width =
        QFontMetrics(sansFont(11, Bold)).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
    // The spacer gets a new last row and spans all columns, so it can widen the box without adding
    // height of its own. A box whose layout is not a grid keeps its width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

/// The file dialog's own question, in a box that has room for the dialog's title.
bool mayReplace(QWidget* parent, const QString& title, const QString& path)
{
    // The text is looked up in Qt's translation context for QFileDialog, so it must match Qt's
    // source text to the letter; with no translation installed it appears in English.
    const QString question =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
    // No is the default, so a hasty Enter does not give leave to overwrite; only Yes counts as
    // consent.
    return showMessage(parent, QMessageBox::Warning, title, question.arg(QFileInfo(path).fileName()),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

class ZEB_ErrS : public Window {
public:
    ZEB_ErrS(QWidget* parent, const QString& text) : Window(parent, "ZEB_ErrS", "Орвента ZEB ")
    {
        setBackColor(this, kTitleBlue);

        QLabel* Prichina = label("Prichina", text);
        Prichina->setFont(sansFont(9.6));
        Prichina->setAlignment(Qt::AlignCenter);
        Prichina->setWordWrap(true);
        setToolTipText(Prichina, "Описание события, вызвавшего ошибку");

        QPushButton* ok = button("ok", "Далее");
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        // Window does nothing on Esc until a button is named for it, so the one button takes both
        // keys.
        setDefaultButton(ok);
        setCancelButton(ok);

        setLayout(column({{Prichina, 1}, row({stretch(), ok, stretch()})}));
        // fixSize measures the layout, which must therefore be set by now. A long wrapped text
        // makes the window higher than the minimum given here.
        fixSize(pixels(5016, 1980));
    }
};

} // namespace

QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton byDefault)
{
    QMessageBox box(icon, orProgramTitle(title), withLineFeeds(text), buttons, parent);
    // Left to itself, Qt guesses whether a text is rich text, and a message that contains
    // something like a tag would be shown without it.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(byDefault);
    makeRoomForTitle(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool confirm(QWidget* parent, const QString& title, const QString& text)
{
    return showMessage(parent, QMessageBox::Critical, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                       QMessageBox::Cancel) == QMessageBox::Ok;
}

void ShowErrS(QWidget* parent, Coded code)
{
    ZEB_ErrS(parent, codedText(code)).exec();
}

void ShowErrorMessage(QWidget* parent, const Failure& failure, const QString& subject)
{
    // The empty title passed below is replaced by the program's in showMessage.
    QApplication::beep();
    showMessage(parent, QMessageBox::Warning, {}, failureText(failure, subject));
}

std::optional<QString> askText(QWidget* parent, const QString& title, const QString& prompt,
                               const QString& initial)
{
    constexpr int kWidestPrompt = 480;
    QInputDialog dialog(parent);
    dialog.setWindowTitle(orProgramTitle(title));
    dialog.setLabelText(withLineFeeds(prompt));
    dialog.setTextValue(initial);
    // The dialog offers no access to its label, so it is looked up among the children. This comes
    // after setLabelText, so that the real prompt is measured.
    for (QLabel* promptLabel : dialog.findChildren<QLabel*>()) {
        promptLabel->setTextFormat(Qt::PlainText);
        if (promptLabel->sizeHint().width() > kWidestPrompt) {
            promptLabel->setWordWrap(true);
            // A wrapped label's height depends on its width, so both are fixed together: a prompt
            // 900 pixels wide becomes 480 wide and as high as its lines then need. One of 480 or
            // less keeps its own size.
            promptLabel->setFixedSize(kWidestPrompt, promptLabel->heightForWidth(kWidestPrompt));
        }
    }
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.textValue()) : std::nullopt;
}

std::optional<QString> AskFileName(QWidget* parent, const FileRequest& request)
{
    QFileDialog dialog(parent, request.title, request.start);
    dialog.setObjectName("OpenLog");
    dialog.setViewMode(QFileDialog::List);
    dialog.setNameFilters(request.filters);
    if (request.mode == FileRequest::Open) {
        dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    } else {
        // Takes the first extension named in the first filter: "(*.zeb)" gives "zeb". With no
        // filters, or with "*.*", nothing matches and no suffix is added.
        static const QRegularExpression extension(R"(\*\.(\w+))");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Qt's own question is switched off because mayReplace asks it below, and only when the
        // request wants it.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setDefaultSuffix(extension.match(request.filters.value(0)).captured(1));
    }
    // Answering No to the overwrite question shows the dialog again, so another name can be
    // chosen; cancelling the dialog ends the loop.
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString path = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
        if (request.mode == FileRequest::Open || !request.overwritePrompt || !QFileInfo::exists(path) ||
            mayReplace(parent, request.title, path))
            return path;
    }
    return std::nullopt;
}

} // namespace zeb::ui
