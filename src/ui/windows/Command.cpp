#include "ui/windows/Command.h"

#include "ui/windows/Prompts.h"

namespace zeb::ui {

bool runCommand(QWidget* window, const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const Failure& failure) {
        ShowErrorMessage(window, failure);
    } catch (const std::bad_alloc&) {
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
