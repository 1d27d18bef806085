/*
 * Reads numbers from loosely written text and turns values back into text, with rounding and range
 * limits for the steps between. leadingNumber does the reading for leadingInteger and typedNumber,
 * plainNumberText the writing for numberText.
 */
#include "base/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zeb {

double leadingNumber(QStringView text)
{
    std::string number;
    bool signAllowed = true;
    bool pointAllowed = true;
    for (const QChar c : text) {
        // Blanks between digits are skipped too: "1 000 kg" gives 1000.
        if (c == u' ' || c == u'\t')
            continue;
        if (c == u'.' && pointAllowed)
            pointAllowed = false;
        else if (!(c >= u'0' && c <= u'9') && !(signAllowed && (c == u'-' || c == u'+')))
            break;
        signAllowed = false;
        // from_chars accepts a minus but no plus.
        if (c != u'+')
            number += c.toLatin1();
    }
    double value = 0;
    // Without a digit from_chars fails and leaves the value at 0.
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value == 0 ? 0 : value; // never a negative zero
}

int leadingInteger(QStringView text)
{
    return roundHalfEven(leadingNumber(text));
}

double typedNumber(QString text)
{
    return leadingNumber(text.replace(u',', u'.'));
}

int roundHalfEven(double value)
{
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    // By default nearbyint takes a half to the even side: 2.5 gives 2, 3.5 gives 4. The clamp
    // precedes the cast, which is undefined outside the range of int.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

double roundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

float toSingle(double value)
{
    using Limits = std::numeric_limits<float>;
    if (std::isnan(value))
        return 0;
    return static_cast<float>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

QString plainNumberText(float value)
{
    // As a double, 0.1f is 0.10000000149; seven digits bring it back to 0.1, whose shortest form
    // is then printed.
    const double sevenDigits = value == 0 ? 0 : QString::number(value, 'g', 7).toDouble();
    return QString::number(sevenDigits, 'f', QLocale::FloatingPointShortest);
}

QString numberText(float value)
{
    return plainNumberText(value).replace(u'.', QLocale().decimalPoint());
}

} // namespace zeb
