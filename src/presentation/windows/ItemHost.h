#pragma once

class QLayout;
class QString;
class QWidget;

// What the windows around an ItemView have in common.

namespace zeb {

/// Makes a window, before it is shown, take the whole screen under a title bar without buttons, at a size
/// that stays.
void coverScreen(QWidget& window);

/// The bar below the view, around a row of buttons.
QWidget* buttonBar(const QString& name, QLayout* buttons);

} // namespace zeb
