/*
 * Plays the person who answers modal windows. Tests queue expectations, an event filter on the
 * application notices each modal window as it is shown, and a timer runs the matching action once
 * the window is ready for input. The queues form a stack with one level for each running action,
 * so that an action can announce the windows it will cause itself. The functions at the end find
 * controls by object name and use or read them.
 */
#include "support/User.h"

#include "base/Text.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace zeb::test {
namespace {

constexpr int kPatienceMs = 30'000;

QString describe(const QWidget& window)
{
    const auto* box = qobject_cast<const QMessageBox*>(&window);
    const QString name =
        window.objectName().isEmpty() ? window.metaObject()->className() : window.objectName();
    if (name == "ZEB_ErrS")
        return name + ": " + textOf(window, "Prichina");
    return name + ": " + (box ? box->text() : window.windowTitle());
}

void dismiss(QWidget& window)
{
    // The qualified call skips any override of done(), which could ask a question or refuse to
    // close.
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->QDialog::done(QDialog::Rejected);
    else
        window.hide();
}

/// Without a window manager nothing gives the focus back when a window above has closed.
void activate(QWidget& widget)
{
    QWidget* window = widget.window();
    if (QApplication::activeWindow() == window || !window->isVisible())
        return;
    window->activateWindow();
    // Waiting runs events, and these may destroy the window. The wait also ends when the window is
    // gone or hidden, as it can then no longer become active.
    const QPointer<QWidget> alive(window);
    waitUntil([&] { return !alive || !alive->isVisible() || QApplication::activeWindow() == alive; });
}

// Refuses what a person could not use either. The exception becomes a test failure in actWhenIdle.
QWidget& usable(QWidget& window, const QString& name)
{
    QWidget& widget = child(window, name);
    if (!widget.isVisible() || !widget.isEnabled())
        throw std::logic_error((name + " is hidden or disabled").toStdString());
    activate(widget);
    return widget;
}

} // namespace

User::User()
{
    qApp->installEventFilter(this);
}

// Only the outermost queue is left here, because each action's own queue is merged back when the
// action ends.
User::~User()
{
    for (const Expectation& expectation : m_scripts.front())
        ADD_FAILURE() << "Never shown: " << expectation.name;
}

void User::expectWindow(const QString& name, Action action)
{
    // The last queue belongs to the action now running, or to the test itself when none is.
    m_scripts.back().push_back({name, std::move(action)});
}

void User::expectMessage(const QString& text, QMessageBox::StandardButton answer)
{
    expectWindow("QMessageBox", [=](QWidget& window) {
        auto& box = static_cast<QMessageBox&>(window);
        EXPECT_THAT(box.text().toStdString(), ::testing::HasSubstr(withLineFeeds(text).toStdString()));
        // If the box lacks this button nothing is clicked, and actWhenIdle then reports the box as
        // left open.
        if (QAbstractButton* button = box.button(answer))
            button->click();
    });
}

void User::expectCoded(ui::Coded code)
{
    expectWindow("ZEB_ErrS", [=](QWidget& window) {
        EXPECT_EQ(textOf(window, "Prichina"), ui::codedText(code));
        click(window, "ok");
    });
}

void User::expectFileDialog(const QString& path)
{
    expectWindow("QFileDialog", [=](QWidget& window) {
        // QFileDialog makes accept() protected. Through QDialog it can be called, and the file
        // dialog's own version still runs.
        auto& dialog = static_cast<QDialog&>(window);
        if (path.isEmpty())
            return dialog.reject();
        child<QLineEdit>(dialog, "fileNameEdit").setText(path);
        dialog.accept();
    });
}

// No value cancels the prompt, while an empty string is accepted as an answer.
void User::expectPrompt(const std::optional<QString>& answer)
{
    expectWindow("QInputDialog", [=](QWidget& window) {
        auto& dialog = static_cast<QInputDialog&>(window);
        dialog.setTextValue(answer.value_or(QString()));
        dialog.done(answer ? QDialog::Accepted : QDialog::Rejected);
    });
}

bool User::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() != QEvent::Show || event->spontaneous() || !object->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(object);
    // Ordinary windows, menus and hints pass by without using up an expectation.
    if (!window->isWindow() || !window->testAttribute(Qt::WA_ShowModal))
        return false;

    std::optional<Expectation> next = takeNext();
    // An expectation matches by object name or by class. The fallback serves only when nothing is
    // queued. A window that does not match still uses up the expectation and is dismissed, so that
    // the code waiting for it can return.
    if (!next && m_otherwise) {
        next = {{}, m_otherwise};
    } else if (!next || (next->name != window->objectName() && !window->inherits(qPrintable(next->name)))) {
        ADD_FAILURE() << "Unexpected window " << describe(*window)
                      << (next ? ", in place of " + next->name : "");
        next = {{}, dismiss};
    }
    if (next->action)
        actWhenIdle(window, *next, QThread::currentThread()->loopLevel() + 1);
    return false;
}

std::optional<User::Expectation> User::takeNext()
{
    // Searches from the innermost queue outwards, so a window caused by an action may also be one
    // that was announced before it.
    for (auto script = m_scripts.rbegin(); script != m_scripts.rend(); ++script) {
        if (!script->empty()) {
            Expectation next = std::move(script->front());
            script->pop_front();
            return next;
        }
    }
    return std::nullopt;
}

void User::actWhenIdle(const QPointer<QWidget>& window, const Expectation& expectation, int loopLevel)
{
    QTimer::singleShot(1, Qt::PreciseTimer, this, [=, this] {
        if (window) // its first activation is a posted call, which a timer can overtake
            QApplication::sendPostedEvents(window, QEvent::MetaCall);
        if (!window || !window->isVisible()) {
            // An empty name marks a fallback or an unexpected window, which may close early
            // without a failure.
            EXPECT_EQ(expectation.name, "") << "closed before the user could act";
            return;
        }
        // Another modal window lies above, or a deeper loop is running, so the action is tried
        // again a moment later.
        if (QApplication::activeModalWidget() != window || QThread::currentThread()->loopLevel() > loopLevel)
            return actWhenIdle(window, expectation, loopLevel);

        // What the action announces but does not see goes to the front of the outer queue:
        // leftovers A and B before a waiting C give A, B, C.
        m_scripts.emplace_back();
        try {
            activate(*window);
            expectation.action(*window);
        } catch (const std::exception& exception) {
            ADD_FAILURE() << exception.what();
        }
        const std::deque<Expectation> rest = std::move(m_scripts.back());
        m_scripts.pop_back();
        m_scripts.back().insert(m_scripts.back().begin(), rest.begin(), rest.end());

        if (window && window->isVisible()) {
            ADD_FAILURE() << "Left open: " << describe(*window);
            dismiss(*window);
        }
    });
}

bool waitUntil(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, kPatienceMs);
}

void show(QWidget& window)
{
    window.show();
    activate(window);
    QApplication::processEvents();
}

void click(QWidget& window, const QString& name)
{
    // Actions of menus and toolbars are looked up before widgets. The state is checked first
    // because trigger() does nothing, without notice, on a disabled action.
    if (auto* action = window.findChild<QAction*>(name)) {
        if (!action->isVisible() || !action->isEnabled())
            throw std::logic_error((name + " is hidden or disabled").toStdString());
        activate(window);
        return action->trigger();
    }
    QWidget& widget = usable(window, name);
    QPoint place = widget.rect().center();
    if (qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget))
        place.setX(std::min(place.x(), 8)); // the room beside a short caption takes no clicks
    QTest::mouseClick(&widget, Qt::LeftButton, {}, place);
}

void type(QWidget& window, const QString& name, const QString& text)
{
    QWidget& box = usable(window, name);
    box.setFocus();
    // Called by name because line edits and multi-line boxes share no base class with selectAll.
    // The typed text then replaces the old one.
    QMetaObject::invokeMethod(&box, "selectAll");
    if (text.isEmpty())
        QTest::keyClick(&box, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(&box, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(c), {});
    }
}

void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    activate(window);
    QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, key, modifiers);
}

// Line breaks come back as carriage returns, so expected texts must use those. Anything but a
// multi-line box is read through its "text" property, which serves labels, buttons and line edits
// alike.
QString textOf(const QWidget& window, const QString& name)
{
    const QObject& control = child<QObject>(window, name);
    const auto* box = qobject_cast<const QPlainTextEdit*>(&control);
    return (box ? box->toPlainText() : control.property("text").toString()).replace(u'\n', u'\r');
}

bool isEnabled(const QWidget& window, const QString& name)
{
    // Reading the property lets the same call serve widgets and actions.
    return child<QObject>(window, name).property("enabled").toBool();
}

bool isVisible(const QWidget& window, const QString& name)
{
    return child<QObject>(window, name).property("visible").toBool();
}

} // namespace zeb::test
