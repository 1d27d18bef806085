#pragma once

class QWidget;

namespace zeb::ui {

/// Puts a window, at its present size, in the middle of the screen that its owner is on.
void centreOnScreen(QWidget& window);

/// Gives a window the whole screen that its owner is on, less what the window manager keeps for itself,
/// and keeps it at that size.
void coverScreenFixed(QWidget& window);

} // namespace zeb::ui
