#pragma once

#include <QString>

namespace zeb {

/// The number that a text begins with: blanks are skipped, "." is the decimal point, and reading stops at
/// the first character that cannot continue the number. 0 when the text begins with none.
double leadingNumber(QStringView text);

/// leadingNumber, rounded. This is how an object reference is read.
int leadingInteger(QStringView text);

/// leadingNumber for what a user typed, where "," is a decimal point too.
double typedNumber(QString text);

/// The nearest whole number, a half going to the even neighbour. Saturates; 0 for not-a-number.
int roundHalfEven(double value);

/// The same rounding at a number of decimal places.
double roundHalfEven(double value, int decimals);

/// The nearest float; saturates instead of overflowing, and gives 0 for not-a-number.
float toSingle(double value);

/// At most seven significant digits with "." as the decimal point; no exponent, no trailing zeros.
QString plainNumberText(float value);

/// plainNumberText with the user's decimal separator.
QString numberText(float value);

} // namespace zeb
