#pragma once

class QWidget;

namespace zeb::ui {

enum class Background {
    Wizard,  ///< "Мастер Тестового Задания"
    Results, ///< "Результаты тестирования"
    Banner,  ///< the main window's three lines
};

/// Paints a widget blue, darker downwards, with a title in shadowed letters. For its paintEvent.
void PaintFormBackground(QWidget& widget, Background mode);

} // namespace zeb::ui
