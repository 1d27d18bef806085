/*
 * Moves the library's current position by four arrows, each with a key of its own, and shows the
 * library's counter between them. A click moves the library first and then emits moved(). The
 * counter and the state of the arrows change only in refresh(), which no method here calls.
 */
#include "authoring/windows/ObjectNavigator.h"

#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"

#include <QShortcut>

namespace zeb {

using namespace ui;

ObjectNavigator::ObjectNavigator(ObjectLibrary& library) : m_library(library), m_counter(label("OleCounter"))
{
    setObjectName("DataOle");
    setBackColor(this, kDialogGrey);
    // Comes before the arrows are made, because addArrow takes height() for their sides. The
    // font's height wins when a line of text needs more room than the nominal bar.
    setFixedHeight(std::max(pixels(kHeightTwips), fontMetrics().height()));
    // The counter's text has no say in the width, so a long one cannot widen the bar.
    m_counter->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setLayout(tight(row({addArrow(First, "OleFirst", "arrow-first", "Первый объект", Qt::Key_Home),
                         addArrow(Previous, "OlePrevious", "arrow-left", "Предыдущий объект", Qt::Key_PageUp),
                         {m_counter, 1},
                         addArrow(Next, "OleNext", "arrow-right", "Следующий объект", Qt::Key_PageDown),
                         addArrow(Last, "OleLast", "arrow-last", "Последний объект", Qt::Key_End)})));
}

void ObjectNavigator::refresh()
{
    m_counter->setText(m_library.counterText());
    for (QToolButton* arrow : findChildren<QToolButton*>())
        arrow->setEnabled(m_library.count() > 0);
}

QToolButton* ObjectNavigator::addArrow(Arrow arrow, const QString& name, const QString& icon,
                                       const QString& hint, Qt::Key key)
{
    auto* button = named<QToolButton>(name);
    button->setIcon(ui::icon(icon));
    button->setToolTip(hint);
    button->setFixedSize(height(), height());
    button->setAutoRepeat(true);
    // The key goes through click(), which does nothing on a disabled button, so refresh() turns
    // off key and arrow together.
    connect(new QShortcut(key, button), &QShortcut::activated, button, &QToolButton::click);
    connect(button, &QToolButton::clicked, this, [this, arrow] {
        m_library.moveTo(destination(arrow));
        emit moved();
    });
    return button;
}

int ObjectNavigator::destination(Arrow arrow) const
{
    // Positions count from 1 and are not limited here: Previous at 1 gives 0, and Next at 5 of 5
    // gives 6.
    switch (arrow) {
    case First: return 1;
    case Previous: return m_library.position() - 1;
    case Next: return m_library.position() + 1;
    default: return m_library.count();
    }
}

} // namespace zeb
