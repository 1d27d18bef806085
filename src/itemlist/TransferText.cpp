/*
 * Formats the one-line caption of an item.
 */
#include "itemlist/TransferText.h"

#include <QLocale>

namespace zeb {
namespace {

QString kindText(int tipTZ)
{
    // Codes from 30 up get an empty text.
    return tipTZ < 3 ? "откр" : tipTZ < 10 ? "закр" : tipTZ < 20 ? "посл" : tipTZ < 30 ? "соот" : "";
}

QString meraText(std::optional<float> mera)
{
    return mera ? QString::number(*mera, 'f', 2).replace(u'.', QLocale().decimalPoint()) : QString();
}

} // namespace

QString transferCaption(const TreeItem& item)
{
    // The texts go in by a single arg() call, so a "%1" inside an item's name is not replaced in
    // turn.
    return QString("{%1}%2 [форма=%3; эмт=%4; мт=%5]")
        .arg(QString::number(item.id), item.name, kindText(item.tipTZ), meraText(item.mera3),
             meraText(item.mera2));
}

} // namespace zeb
