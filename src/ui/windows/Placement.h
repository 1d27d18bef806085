#pragma once

class QWidget;

namespace zeb::ui {

/// Puts a window, at its present size, in the middle of the screen that its owner is on.
void centreOnScreen(QWidget& window);

} // namespace zeb::ui
