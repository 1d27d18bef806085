#include "store/Koder.h"

#include <array>
#include <cstdint>

namespace zeb {
namespace {

constexpr qsizetype kAlphabetSize = 152;
static_assert(KoderAlphabet.size() == kAlphabetSize);

/// Positions by character code, up to the end of the Cyrillic letters.
constexpr auto kPositions = [] {
    std::array<std::uint8_t, 0x460> positions{};
    for (qsizetype i = 0; i < kAlphabetSize; ++i)
        positions.at(KoderAlphabet.utf16()[i]) = static_cast<std::uint8_t>(i + 1);
    return positions;
}();

/// From 1; 0 for a character outside the alphabet.
int KoderCharPos(QChar c)
{
    return c.unicode() < kPositions.size() ? kPositions[c.unicode()] : 0;
}

/// Any position is wrapped into the alphabet.
QChar KoderCharAt(qsizetype position)
{
    return KoderAlphabet[((position - 1) % kAlphabetSize + kAlphabetSize) % kAlphabetSize];
}

QString shifted(QString text, int direction)
{
    qsizetype place = 0;
    for (QChar& c : text) {
        if (!c.isLowSurrogate())
            ++place;
        if (const int position = KoderCharPos(c))
            c = KoderCharAt(position + direction * place);
    }
    return text;
}

} // namespace

QString KoderEncode(QString text)
{
    return shifted(std::move(text), 1);
}

QString KoderDecode(QString text)
{
    return shifted(std::move(text), -1);
}

} // namespace zeb
