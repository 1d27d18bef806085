/*
 * Drives a program under test through xdotool and learns of the effect from the Sight that comes
 * back for each question. Waits for something in a window run through await(), which refreshes
 * m_sight and tests a condition on it; awaitControl() limits the search to m_window, and
 * awaitNamed() to one control. awaitWindow() has to come first, since m_window starts empty and no
 * control is found until it names a window.
 */
#include "e2e/Program.h"

#include "support/User.h"

#include <algorithm>

namespace zeb::test {
namespace {

QString described(const Sight& sight)
{
    QString text = "The window in front is \"" + sight.window + "\"" + (sight.active ? "" : ", inactive") +
                   (sight.busy ? ", busy" : "") + ":";
    for (const Control& control : sight.controls)
        text += "\n  " + control.name + (control.enabled ? " " : " (disabled) ") + control.text;
    return text;
}

} // namespace

Program::Program(const Desktop& desktop, const QString& name) : m_desktop(desktop)
{
    desktop.launch(m_process, name);
}

void Program::awaitWindow(const QString& name)
{
    m_window = name;
    await("the window " + name, [this] {
        // A window manager may deny the focus to a window that opens right after another.
        if (m_sight.window == m_window && !m_sight.active)
            m_desktop.xdotool({"windowactivate", QString::number(m_sight.windowId)});
        // This judges the sight taken before the activation, so its success shows at a later look.
        return m_sight.window == m_window && m_sight.active;
    });
}

void Program::awaitText(const QString& name, const QString& part)
{
    awaitNamed(name, "to show " + part, [&](const Control& control) { return control.text.contains(part); });
}

QString Program::text(const QString& name)
{
    return awaitNamed(name, "to show a text", [](const Control& control) { return !control.text.isEmpty(); })
        .text;
}

bool Program::isEnabled(const QString& name)
{
    return awaitNamed(name, "to appear", [](const Control&) { return true; }).enabled;
}

QString Program::showing(const QString& viewOrArray, const QString& text)
{
    // The prefix takes in the cells and elements: "trvNTZ" finds "trvNTZ[0,0][2,0]". If several
    // show the same text, the first in the survey's order is returned.
    const auto shows = [&](const Control& control) {
        return control.name.startsWith(viewOrArray) && control.text == text;
    };
    return awaitControl(viewOrArray + " to show " + text, shows).name;
}

void Program::click(const QString& name)
{
    pointAt(name);
    send({"click", "--delay", "0", "1"});
}

void Program::type(const QString& name, const QString& text)
{
    click(name);
    // Keys go to whatever has the focus, so typing must not begin before the box has it.
    awaitNamed(name, "to take the focus", &Control::focused);
    // With everything selected, the new text replaces the old. The "--" lets a text begin with a
    // dash without being read as an option.
    m_desktop.xdotool({"key", "ctrl+a", "type", "--delay", "2", "--", text});
    awaitNamed(name, "to hold " + text, [&](const Control& control) { return control.text == text; });
}

void Program::press(const QString& key)
{
    awaitWindow(m_window);
    send({"key", key});
}

void Program::exitBy(const QString& name)
{
    pointAt(name);
    // Not by send(): the program ends on this click and could no longer answer whether it arrived.
    m_desktop.xdotool({"click", "1"});
    if (!m_process.awaitSuccess())
        giveUp(m_process.program() + " did not exit with status 0");
}

void Program::look()
{
    m_process.write("?");
    m_sight = Sight::decoded(m_process.awaitLine());
}

void Program::await(const QString& what, const std::function<bool()>& condition)
{
    const auto holds = [&] {
        look();
        // The condition may move the mouse or activate a window, so it must bear being run at
        // every look. While the program is busy it is not run at all.
        return !m_sight.busy && condition();
    };
    if (!waitUntil(holds))
        giveUp("Waited in vain for " + what + ". " + described(m_sight));
}

Control Program::awaitControl(const QString& what, const Condition& condition)
{
    Control found;
    await(what + " in " + m_window, [&] {
        if (m_sight.window != m_window)
            return false;
        const auto control = std::ranges::find_if(m_sight.controls, condition);
        if (control == m_sight.controls.end())
            return false;
        // A copy, because the next look replaces m_sight and its controls.
        found = *control;
        return true;
    });
    return found;
}

Control Program::awaitNamed(const QString& name, const QString& state, const Condition& condition)
{
    return awaitControl(name + " " + state,
                        [&](const Control& control) { return control.name == name && condition(control); });
}

/// Follows the control until the program itself finds the pointer on it: a new window may still move, and a
/// tooltip may lie in the way.
void Program::pointAt(const QString& name)
{
    awaitNamed(name, "to be ready for a click", [this](const Control& control) {
        if (!control.pointedAt) {
            // In two steps, so that it is a movement even when the pointer is there already.
            const auto [x, y] = std::pair(control.place.x(), control.place.y());
            m_desktop.xdotool({"mousemove", QString::number(x + 1), QString::number(y), "mousemove",
                               QString::number(x), QString::number(y)});
        }
        return control.pointedAt && control.enabled;
    });
}

/// Input and questions reach the program by different ways. Without the wait, an answer could tell of the
/// time before the input.
void Program::send(const QStringList& input)
{
    // Taken before the input goes out. With 7 here, a click is known to have arrived once a sight
    // reports 8, even if that click closed the window.
    const int before = m_sight.inputCount;
    m_desktop.xdotool(input);
    await("\"" + input.join(u' ') + "\" to arrive", [&] { return m_sight.inputCount > before; });
}

} // namespace zeb::test
