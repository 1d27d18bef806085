#pragma once

#include <QFont>
#include <QIcon>

namespace zeb::ui {

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = Bold | Italic };

/// A font by the name that a bank or a window gives it; one that is not installed becomes the Liberation
/// font of its kind. A point is 20 twips on every screen.
QFont font(const QString& name, double points, FontStyle style = Regular);

/// "Times New Roman"
QFont serifFont(double points, FontStyle style = Regular);
/// "Arial" and "MS Sans Serif"
QFont sansFont(double points, FontStyle style = Regular);
/// "Courier New"
QFont monoFont(double points, FontStyle style = Regular);

/// A picture of src/ui/icons, by its file name without ".svg".
QIcon icon(const QString& name);

/// The blue of a title bar, which several windows have for their background. White text reads on it.
constexpr QColor kTitleBlue(0x1c, 0x3f, 0x94);

/// The pale teal of the wizard, the generator and other windows of the author's.
constexpr QColor kWorkTeal(0xaa, 0xcc, 0xcd);

/// The grey of a dialog whose text colours are fixed.
constexpr QColor kDialogGrey(0xef, 0xef, 0xef);

} // namespace zeb::ui
