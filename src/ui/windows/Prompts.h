#pragma once

#include "ui/CodedMessages.h"

#include <QMessageBox>

#include <optional>

// The small modal windows. Their texts are plain, with CR or CR LF for a line break; an empty title stands
// for the program's.

namespace zeb::ui {

/// A message box. Returns the button that was pressed.
QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton byDefault = QMessageBox::NoButton);

/// Asks with the stop icon, OK and Cancel, Cancel being the default. True for OK.
bool confirm(QWidget* parent, const QString& title, const QString& text);

/// One of the numbered messages, in the window ZEB_ErrS.
void ShowErrS(QWidget* parent, Coded code);

/// Beeps and says what failed.
void ShowErrorMessage(QWidget* parent, const Failure& failure, const QString& subject = {});

/// Asks for one line of text.
std::optional<QString> askText(QWidget* parent, const QString& title, const QString& prompt,
                               const QString& initial = {});

struct FileRequest {
    enum Mode { Open, SaveAs };

    Mode mode;
    QString title;
    QStringList filters; ///< "Накопители ТЗ (*.zeb)"; a saved name without extension gets the first one's
    QString start;                ///< a folder, or the path of the file to propose
    bool overwritePrompt = false; ///< asks before an existing file is chosen
    bool mustExist = true;        ///< an open dialog takes no typed name of a file that is not there
};

/// The file dialog.
std::optional<QString> AskFileName(QWidget* parent, const FileRequest& request);

} // namespace zeb::ui
