#pragma once

#include <QAction>
#include <QLabel>
#include <QPushButton>

// Controls as all windows make them: named, and showing their text as it is.

namespace zeb::ui {

/// The name of an element of a control array: "Txt_n(1)".
QString indexed(const QString& name, int index);

/// A new widget or other object with its objectName. A layout or a parent takes it over.
template <typename T, typename... Arguments>
T* named(const QString& name, Arguments&&... arguments)
{
    auto* object = new T(std::forward<Arguments>(arguments)...);
    object->setObjectName(name);
    return object;
}

/// For the caption of a button, menu, tab or frame, where Qt takes "&" for a mnemonic.
QString literalCaption(const QString& text);

/// A label that never takes its text for markup.
QLabel* label(const QString& name, const QString& text = {});

/// Sets a label's text, with CR as a line break.
void setLabelText(QLabel* label, const QString& text);

/// A tooltip that never takes its text for markup.
void setToolTipText(QWidget* widget, const QString& text);

QPushButton* button(const QString& name, const QString& caption, const QString& toolTip = {});

/// An entry of a menu, or with `iconName` a key of a toolbar, whose caption is its tooltip.
QAction* action(QObject* parent, const QString& name, const QString& caption, const QString& iconName = {});

/// Fixes the back colour of a window or panel and with it all its other colours, whatever the desktop's
/// theme: labels are black or white as reads best, boxes and buttons are light.
void setBackColor(QWidget* widget, const QColor& back);

/// Fixes the back colour of a text box, list or grid, under black text.
void setBaseColor(QWidget* widget, const QColor& base);

/// Fixes the text colour of a label, box or button. Its back colour must be fixed too.
void setTextColor(QWidget* widget, const QColor& text);

} // namespace zeb::ui
