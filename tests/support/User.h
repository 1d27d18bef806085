#pragma once

#include "support/Testing.h"
#include "ui/CodedMessages.h"

#include <QMessageBox>
#include <QPointer>

#include <deque>

namespace zeb::test {

/// Answers the real modal windows. Say which ones will appear, in their order, then give the command:
///
///     User user;
///     user.expectWindow("YQ_CreateNTZ", [&](QWidget& window) {
///         user.expectMessage("Точно?", QMessageBox::Cancel);
///         click(window, "CmdExit");
///         click(window, "CmdOtmena");
///     });
///     click(mainWindow, "NewNTZ");
///
/// What is expected inside an action comes before the rest. The test fails on a window that was not
/// expected, on one that an action leaves open, and on one that never came.
class User : public QObject {
public:
    using Action = std::function<void(QWidget& window)>;

    User();
    ~User() override;

    /// The action runs once the window is idle. Without one, the window must close by itself.
    void expectWindow(const QString& name, Action action = {});

    /// A message box whose text contains `text`, where CR stands for a line break.
    void expectMessage(const QString& text, QMessageBox::StandardButton answer = QMessageBox::Ok);

    void expectCoded(ui::Coded code);

    /// The file dialog, answered with a path or, for an empty one, cancelled.
    void expectFileDialog(const QString& path);

    /// The one-line prompt, answered with a text or cancelled.
    void expectPrompt(const std::optional<QString>& answer);

    /// For a test that cannot know what will appear: the action takes each window that was not expected.
    void otherwise(Action action) { m_otherwise = std::move(action); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    struct Expectation {
        QString name; ///< the window's objectName or its class
        Action action;
    };

    std::optional<Expectation> takeNext();
    /// `loopLevel` is that of the window's own event loop: in a deeper one, a command of its is still
    /// running.
    void actWhenIdle(const QPointer<QWidget>& window, const Expectation& expectation, int loopLevel);

    std::vector<std::deque<Expectation>> m_scripts{
        1}; ///< one for each action that is running, and the test's
    Action m_otherwise;
};

/// Handles events until the condition holds, for half a minute at most. Returns whether it does.
bool waitUntil(const std::function<bool()>& condition);

/// The control or action of that name. Throws, and so ends the test, when there is none.
template <typename T = QWidget>
T& child(const QObject& window, const QString& name)
{
    if (T* found = window.findChild<T*>(name))
        return *found;
    throw std::logic_error(("No " + name + " in " + window.objectName()).toStdString());
}

/// Shows a window that is not modal, or not run by exec, and waits until it is active.
void show(QWidget& window);

/// Clicks a control or triggers an action, which must be there for the user: visible and enabled.
void click(QWidget& window, const QString& name);

/// Types over what a text box holds; "\n" is the Enter key.
void type(QWidget& window, const QString& name, const QString& text);

/// Presses a key in the control that has the window's focus.
void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// The text of a label, box, button or action, with CR for a line break.
QString textOf(const QWidget& window, const QString& name);

bool isEnabled(const QWidget& window, const QString& name);
bool isVisible(const QWidget& window, const QString& name);

} // namespace zeb::test
