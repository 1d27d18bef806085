#pragma once

#include "e2e/Desktop.h"
#include "e2e/Sight.h"

#include <functional>

namespace zeb::test {

/// One of the real programs, as a person at the screen uses it. Every call waits until what it needs is in
/// the window that was last awaited, and throws, saying what is there instead, when that does not come.
class Program {
public:
    Program(const Desktop& desktop, const QString& name);

    /// Until a window with this objectName or class is in front, and active.
    void awaitWindow(const QString& name);

    /// Until the control's text contains `part`.
    void awaitText(const QString& name, const QString& part);

    /// The text of a control, once there is one.
    QString text(const QString& name);

    bool isEnabled(const QString& name);

    /// The name of the cell of a view, or of the element of an array of controls, that shows the text.
    QString showing(const QString& viewOrArray, const QString& text);

    /// Returns once the program has received the click.
    void click(const QString& name);

    /// Clicks a text box and types over what it holds.
    void type(const QString& name, const QString& text);

    /// A key by its X name: "Return".
    void press(const QString& key);

    /// Clicks the control that ends the program, which must exit with status 0.
    void exitBy(const QString& name);

private:
    using Condition = std::function<bool(const Control&)>;

    void look();
    void await(const QString& what, const std::function<bool()>& condition);
    Control awaitControl(const QString& what, const Condition& condition);
    Control awaitNamed(const QString& name, const QString& state, const Condition& condition);
    void pointAt(const QString& name);
    void send(const QStringList& input);

    const Desktop& m_desktop;
    ChildProcess m_process;
    QString m_window;
    Sight m_sight;
};

} // namespace zeb::test
