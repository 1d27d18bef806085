#pragma once

#include <QPrinter>

class QWidget;

// Printing, to paper or to a PDF file. Whatever cannot be printed is reported here, with PrinterFailed.

namespace zeb::ui {

/// The program's one printer, at first the system's default. It belongs to the window from which `window`
/// was opened, directly or not: the main window.
QPrinter& printerOf(QWidget& window);

/// The dialog in which that printer is chosen and set up.
void setUpPrinter(QWidget& window);

/// A window as it is drawn, on one page that is turned to suit it.
void printWindow(QWidget& window);

/// Lines in a fixed-width font in which `columns` characters fill the page's width, on as many pages as they
/// need. A longer line is continued on the next.
void printLines(QWidget& window, const QString& title, const QStringList& lines, int columns);

} // namespace zeb::ui
