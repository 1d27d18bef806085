/*
 * Keeps the recent paths as lines of a text file named after the program, one line to a slot, and
 * shortens them for the menu.
 */
#include "shell/RecentNtz.h"

#include "base/Failure.h"
#include "base/Files.h"
#include "base/Text.h"

#include <algorithm>

namespace zeb {
namespace {

constexpr int kCaptionLength = 30;

QString fileName()
{
    return programName() + ".inf";
}

} // namespace

RecentNtz LoadRecentNtz()
{
    const QStringList lines = readLines(programFileToRead(fileName()));
    RecentNtz recent;
    // Lines past the fifth are dropped, and a shorter file leaves the remaining slots empty.
    std::copy_n(lines.begin(), std::min<qsizetype>(lines.size(), recent.size()), recent.begin());
    return recent;
}

void saveRecentNtz(const RecentNtz& recent)
{
    try {
        writeLines(programFileToWrite(fileName()), {recent.begin(), recent.end()});
    } catch (const Failure&) {
    }
}

void AddRecentNtz(RecentNtz& recent, const QString& path)
{
    if (recent.front() == path)
        return;
    // The path must not refer to an element of the list: the shift moves the elements before the
    // path is copied.
    std::shift_right(recent.begin(), recent.end(), 1);
    recent.front() = path;
}

QString recentCaption(const QString& path)
{
    // A path of 40 characters without outer blanks gives "..." and its last 30 characters.
    return (trimBlanks(path).size() > kCaptionLength ? "..." : "") + trimBlanks(path.right(kCaptionLength));
}

} // namespace zeb
