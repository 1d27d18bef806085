/*
 * Translates between a layout scheme and its digit code. Both directions depend on the family,
 * since a leading digit is accepted for one family only; whatever does not match falls back to the
 * default scheme or to "00".
 */
#include "presentation/Shema.h"

namespace zeb {

Shema parseShema(QStringView code, Family family)
{
    const auto digit = [&](int at) { return at < code.size() ? code[at].unicode() - u'0' : 0; };
    // A missing, zero or non-digit count becomes 1: the matching code "52" is stacked, with 2
    // columns in the first group and 1 in the second.
    const auto count = [&](int at) { return digit(at) >= 1 && digit(at) <= kMaxColumns ? digit(at) : 1; };
    const int arrangement = code.isEmpty() ? -1 : digit(0);

    if (family == Family::Closed && (arrangement == 0 || arrangement == 1))
        return {arrangement == 1, {count(1), 1}};
    if (family == Family::Order && arrangement == 3)
        return {false, {count(1), 1}};
    if (family == Family::Sootv && (arrangement == 4 || arrangement == 5))
        return {arrangement == 5, {count(1), count(2)}};
    return {};
}

QString shemaCode(const Shema& shema, Family family)
{
    const auto [first, second] = shema.columns;
    switch (family) {
    case Family::Closed: return QString("%1%2").arg(shema.stacked ? 1 : 0).arg(first);
    case Family::Order: return QString("3%1").arg(first);
    case Family::Sootv: return QString("%1%2%3").arg(shema.stacked ? 5 : 4).arg(first).arg(second);
    case Family::Open:
    case Family::None: break;
    }
    return "00";
}

} // namespace zeb
