#pragma once

#include <QAbstractButton>
#include <QAction>

#include <functional>

// Where a user's command begins, and so where its failure is caught. Every slot and event handler that can
// throw goes through runCommand: no exception may cross Qt's event loop.

namespace zeb::ui {

/// Runs a command and tells the user when it fails. Returns whether it ran to its end.
bool runCommand(QWidget* window, const std::function<void()>& command);

namespace detail {

/// The same call, made a command. Deduced from the lambda's own parameters, which Qt then matches with the
/// signal's.
template <typename... Arguments>
auto asCommand(QWidget* window, std::function<void(Arguments...)> call)
{
    return [=](Arguments... arguments) { runCommand(window, [&] { call(arguments...); }); };
}

} // namespace detail

/// Connects a signal to a command of `window`: a lambda without a result that takes the signal's first
/// arguments, or none.
template <typename Sender, typename Signal, typename Command>
void onSignal(const Sender* sender, Signal signal, QWidget* window, Command command)
{
    QObject::connect(sender, signal, window, detail::asCommand(window, std::function(std::move(command))));
}

void onClick(QAbstractButton* button, QWidget* window, const std::function<void()>& command);
void onClick(QAction* action, QWidget* window, const std::function<void()>& command);

} // namespace zeb::ui
