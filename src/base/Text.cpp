/*
 * Trims, compares and normalises text and forms Russian endings for numbers; none of the functions
 * keeps any state.
 */
#include "base/Text.h"

#include <QStringList>

#include <algorithm>

namespace zeb {

QString trimBlanks(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.sliced(1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text.toString();
}

bool isBlank(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c == u' '; });
}

QString SqueezeSpaces(QStringView text)
{
    return text.toString().split(u' ', Qt::SkipEmptyParts).join(u' ');
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString withLineFeeds(QString text)
{
    // The pair goes first, or CR LF would become two line feeds.
    return text.replace("\r\n", "\n").replace(u'\r', u'\n');
}

QString inOneLine(const QString& text)
{
    return withLineFeeds(text).replace(u'\n', u' ');
}

QString OrdinalText(int n)
{
    const auto ending = [n] {
        // 40 and 140 differ from the other tens, which take the default below.
        if (n == 0 || n % 100 == 40)
            return "-ой";
        // Here the last digit would mislead: 12 takes "-ый", though 2 takes "-ой".
        if (n >= 9 && n <= 21)
            return "-ый";
        switch (n % 10) {
        case 2:
        case 6:
        case 7:
        case 8: return "-ой";
        case 3: return "-ий";
        default: return "-ый";
        }
    };
    return QString::number(n) + ending();
}

QString CountSuffix(int n)
{
    const int digit = n % 10;
    if (digit == 1)
        return {};
    // So 3 gives "а", while 5 and 10 give "ов".
    return digit >= 2 && digit <= 4 ? "а" : "ов";
}

} // namespace zeb
