/*
 * Turns exceptions that leave a command into messages for the user. Both onClick overloads pass
 * their command to onSignal, whose wrapper calls runCommand each time the button or action fires.
 */
#include "ui/windows/Command.h"

#include "ui/windows/Prompts.h"

namespace zeb::ui {
namespace {

/// A protected file or a full disk is for the user to mend, and nothing to tell the developers.
Failure asShown(const Failure& failure)
{
    // Only the number changes here: the description travels on, so the user still reads the
    // failure's own text.
    switch (failure.number()) {
    case ErrorNumber::DiskFull:
    case ErrorNumber::FileAccess:
    case ErrorNumber::ReadOnly: return {ErrorNumber::Explained, failure.description()};
    default: return failure;
    }
}

} // namespace

bool runCommand(QWidget* window, const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const Failure& failure) {
        ShowErrorMessage(window, asShown(failure));
    } catch (const std::bad_alloc&) {
        // This handler stands before the one for std::exception, its base class, which would
        // otherwise report it as Unexpected.
        ShowErrorMessage(window, {ErrorNumber::Explained, "Недостаточно памяти для выполнения операции."});
    } catch (const std::exception& exception) {
        ShowErrorMessage(window, {ErrorNumber::Unexpected, exception.what()});
    }
    return false;
}

void onClick(QAbstractButton* button, QWidget* window, const std::function<void()>& command)
{
    onSignal(button, &QAbstractButton::clicked, window, command);
}

void onClick(QAction* action, QWidget* window, const std::function<void()>& command)
{
    onSignal(action, &QAction::triggered, window, command);
}

} // namespace zeb::ui
