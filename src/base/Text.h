#pragma once

#include <QString>

namespace zeb {

/// Without the blanks at both ends. Unlike QString::trimmed, tabs and line breaks stay.
QString trimBlanks(QStringView text);

/// Empty, or blanks only.
bool isBlank(QStringView text);

/// Trimmed, with every run of blanks made one blank.
QString SqueezeSpaces(QStringView text);

/// Whether two names are the same when letter case is ignored, in any script.
bool sameName(QStringView a, QStringView b);

/// CR LF and a lone CR turned into LF, which is what Qt breaks lines at.
QString withLineFeeds(QString text);

/// With a blank for each line break, for a row that has room for one line.
QString inOneLine(const QString& text);

/// "1-ый", "2-ой", "3-ий".
QString OrdinalText(int n);

/// The ending of a masculine noun after the count `n`, by its last digit: "", "а" or "ов".
QString CountSuffix(int n);

} // namespace zeb
