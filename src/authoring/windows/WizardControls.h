#pragma once

#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"

// What the steps of the wizard are made of, so that they all look alike.

namespace zeb::wizard {

constexpr auto kTitle = "Мастер тестовых заданий";

QPushButton* backButton(const QString& name);
QPushButton* forwardButton(const QString& name, const QString& toolTip = "Переход к следующему шагу");

/// A button beside or under a list.
QPushButton* smallButton(const QString& name, const QString& caption, const QString& toolTip = {});
QPushButton* largeButton(const QString& name, const QString& caption, const QString& toolTip);
QPushButton* cancelButton(const QString& name);

/// Says which form the item has.
QLabel* formLabel(const QString& name, const QString& text);

/// "Шаг 3 из 6"
QString stepText(int step, int stepCount);

/// The step's number over its two arrows.
QLayout* stepBar(const QString& labelName, const QString& text, QPushButton* back, QPushButton* forward);

/// A frame whose caption alone is in the captions' font.
QGroupBox* captionedFrame(const QString& name, const QString& caption, QLayout* layout);

/// A step of an editor: its body over its bar, with `beside`, if any, to the right of the bar.
QLayout* stepLayout(const ui::Cell& body, QLayout* bar, QWidget* beside = nullptr);

} // namespace zeb::wizard
