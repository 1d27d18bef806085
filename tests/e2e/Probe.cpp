#include "e2e/Survey.h"

#include <QCoreApplication>
#include <QGenericPlugin>
#include <QSinglePointEvent>
#include <QSocketNotifier>
#include <QWindow>

#include <unistd.h>

#include <iostream>

namespace zeb::test {

/// Lives in the program under test, and answers each byte on its standard input with a Sight on its standard
/// output. It only watches: all input comes from the X server.
class Probe : public QObject {
public:
    Probe()
    {
        QCoreApplication::instance()->installEventFilter(this);
        connect(&m_questions, &QSocketNotifier::activated, this, &Probe::takeQuestion);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // An event comes to a QWindow once, however many widgets it passes afterwards.
        if (!receiver->isWindowType())
            return false;
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyPress) {
            ++m_inputCount;
        } else if (event->type() == QEvent::MouseMove) {
            const QPoint inWindow = static_cast<QSinglePointEvent*>(event)->position().toPoint();
            m_pointer = static_cast<QWindow*>(receiver)->mapToGlobal(inWindow);
        }
        return false;
    }

private:
    void takeQuestion()
    {
        // The answer waits its turn behind the layouts and whatever else the program has put off.
        if (char question = 0; ::read(STDIN_FILENO, &question, 1) == 1)
            QMetaObject::invokeMethod(this, &Probe::answer, Qt::QueuedConnection);
        else
            m_questions.setEnabled(false);
    }

    void answer() const
    {
        Sight sight = survey(m_pointer);
        sight.inputCount = m_inputCount;
        std::cout << sight.encoded().constData() << '\n' << std::flush;
    }

    QSocketNotifier m_questions{STDIN_FILENO, QSocketNotifier::Read};
    QPoint m_pointer;
    int m_inputCount = 0;
};

/// Qt loads it into any program that is started with QT_QPA_GENERIC_PLUGINS=probe.
class ProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "Probe.json")

public:
    QObject* create(const QString& /*key*/, const QString& /*parameters*/) override { return new Probe; }
};

} // namespace zeb::test

#include "Probe.moc"
