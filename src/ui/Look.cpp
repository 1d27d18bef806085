/*
 * Supplies fonts and icons by name. The serif, sans and mono helpers all pass through font(), so
 * the replacement of missing families and the limits on size hold for them too.
 */
#include "ui/Look.h"

#include <QFontDatabase>

#include <algorithm>

namespace zeb::ui {
namespace {

constexpr double kLargestPoints = 400;

QString installedFamily(const QString& name)
{
    if (QFontDatabase::hasFamily(name))
        return name;
    const auto mentions = [&](std::initializer_list<const char*> words) {
        return std::ranges::any_of(
            words, [&](const char* word) { return name.contains(QLatin1String(word), Qt::CaseInsensitive); });
    };
    // The fixed-width words are tried first, because a name can match both lists: "DejaVu Sans
    // Mono" must become a mono font, not a sans one.
    if (mentions({"courier", "mono", "consol"}))
        return "Liberation Mono";
    if (mentions({"sans", "arial", "helvetica", "tahoma", "verdana", "calibri", "segoe"}))
        return "Liberation Sans";
    // A name without any of these words counts as serif, as "Times New Roman" does.
    return "Liberation Serif";
}

} // namespace

QFont font(const QString& name, double points, FontStyle style)
{
    QFont result(installedFamily(name));
    // Qt refuses a point size of zero or less, so such a size becomes 1.
    result.setPointSizeF(std::clamp(points, 1.0, kLargestPoints));
    result.setBold(style & Bold);
    result.setItalic(style & Italic);
    return result;
}

QFont serifFont(double points, FontStyle style)
{
    return font("Times New Roman", points, style);
}

QFont sansFont(double points, FontStyle style)
{
    return font("Arial", points, style);
}

QFont monoFont(double points, FontStyle style)
{
    return font("Courier New", points, style);
}

QIcon icon(const QString& name)
{
    const QString path = ":/icons/" + name + ".svg";
    QIcon result(path);
    result.addFile(path, {}, QIcon::Selected); // untinted: in a tree the colour tells the mark
    return result;
}

} // namespace zeb::ui
