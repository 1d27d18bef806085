#pragma once

#include <QByteArray>

#include <chrono>

// A PDF of a few kilobytes can take hours to draw, or crash its renderer, which cannot be interrupted. So a
// page is drawn by a second copy of the running program, which can be ended without loss.

namespace zeb {

/// Which of the two functions of PagePicture.h draws the page.
enum class PageKind { Document, Formula };

/// The first page as a PNG that states its size. Throws when it cannot be drawn, or not in time.
QByteArray drawnPage(const QByteArray& pdf, PageKind kind, std::chrono::milliseconds timeLimit);

/// The first call in main() of a program that imports documents. True when the program was started only to
/// draw a page; that is done then, and it has to exit.
bool servedAsPageDrawer(int argc, char** argv);

} // namespace zeb
