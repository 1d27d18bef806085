/*
 * Makes labels, buttons and actions that show their text literally, and gives widgets fixed
 * colours through their palettes. Texts pass through withLineFeeds or literalCaption before Qt
 * sees them. setBackColor lays down a whole palette, while setBaseColor and setTextColor adjust
 * the one that the widget already has.
 */
#include "ui/windows/Controls.h"

#include "base/Text.h"
#include "ui/Look.h"

#include <QTextDocument>

namespace zeb::ui {
namespace {

constexpr QColor kDisabledText(0x80, 0x80, 0x80);

void setEnabledColor(QPalette& palette, QPalette::ColorRole role, const QColor& color, const QColor& disabled)
{
    palette.setColor(role, color);
    // Must come second: setColor without a group writes all groups, the disabled one included.
    palette.setColor(QPalette::Disabled, role, disabled);
}

} // namespace

QString indexed(const QString& name, int index)
{
    return name + u'(' + QString::number(index) + u')';
}

QString literalCaption(const QString& text)
{
    // Qt draws "&&" as one sign, so "A & B" is stored as "A && B" and shown as it was given.
    return withLineFeeds(text).replace(u'&', "&&");
}

QLabel* label(const QString& name, const QString& text)
{
    auto* result = named<QLabel>(name);
    result->setTextFormat(Qt::PlainText);
    setLabelText(result, text);
    return result;
}

void setLabelText(QLabel* label, const QString& text)
{
    label->setText(withLineFeeds(text));
}

void setToolTipText(QWidget* widget, const QString& text)
{
    const QString plain = withLineFeeds(text);
    // Qt guesses a tooltip's format from its text. Text that looks like markup is therefore
    // escaped into HTML first; other text stays plain.
    widget->setToolTip(Qt::mightBeRichText(plain) ? Qt::convertFromPlainText(plain) : plain);
}

QPushButton* button(const QString& name, const QString& caption, const QString& toolTip)
{
    auto* result = named<QPushButton>(name, literalCaption(caption));
    // In a QDialog, push buttons are auto-default unless told otherwise, and Enter could then
    // press one by surprise.
    result->setAutoDefault(false);
    setToolTipText(result, toolTip);
    return result;
}

QAction* action(QObject* parent, const QString& name, const QString& caption, const QString& iconName)
{
    auto* result = named<QAction>(name, literalCaption(caption), parent);
    if (!iconName.isEmpty()) {
        result->setIcon(icon(iconName));
        // Uses the caption itself, because a tooltip would show both signs of a doubled "&".
        result->setToolTip(caption);
    }
    return result;
}

void setBackColor(QWidget* widget, const QColor& back)
{
    // qGray runs from 0 to 255. Navy (0, 0, 128) gives 20, so its labels become white.
    const bool dark = qGray(back.rgb()) < 128;
    // Starts afresh and replaces what the widget had, so setBaseColor or setTextColor on the same
    // widget must come after this call.
    QPalette palette;
    palette.setColor(QPalette::Window, back);
    setEnabledColor(palette, QPalette::WindowText, dark ? Qt::white : Qt::black,
                    dark ? QColor(0xb0, 0xb8, 0xc8) : kDisabledText);
    setEnabledColor(palette, QPalette::Base, Qt::white, kDialogGrey);
    setEnabledColor(palette, QPalette::Text, Qt::black, QColor(0x58, 0x58, 0x58));
    setEnabledColor(palette, QPalette::ButtonText, Qt::black, kDisabledText);
    palette.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf7, 0xfa));
    palette.setColor(QPalette::PlaceholderText, kDisabledText);
    palette.setColor(QPalette::Button, kDialogGrey);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, kDialogGrey.darker(110));
    palette.setColor(QPalette::Mid, kDialogGrey.darker(130));
    palette.setColor(QPalette::Dark, kDialogGrey.darker(150));
    palette.setColor(QPalette::Shadow, kDialogGrey.darker(200));
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x6f, 0xc9));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setBaseColor(QWidget* widget, const QColor& base)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, base);
    // No group is named, so the text stays black in a disabled box too.
    palette.setColor(QPalette::Text, Qt::black);
    widget->setPalette(palette);
}

void setTextColor(QWidget* widget, const QColor& text)
{
    QPalette palette = widget->palette();
    // Labels draw with WindowText, boxes with Text and buttons with ButtonText, so setting all
    // three serves each kind.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        setEnabledColor(palette, role, text, kDisabledText);
    widget->setPalette(palette);
}

} // namespace zeb::ui
