#include "authoring/SchemeCopy.h"

#include "presentation/Loader.h"
#include "presentation/Shema.h"

namespace zeb {
namespace {

constexpr int kIdLength = 8;

/// The codes of one family share their tens, except that open and closed items divide the first ten.
bool areKindred(int tipTZ, int otherTipTZ)
{
    return tipTZ / 10 == otherTipTZ / 10 && (tipTZ < 3) == (otherTipTZ < 3);
}

} // namespace

std::optional<ui::Coded> CopyShemaFromTZ(const Bank& bank, const QString& typedId, int tipTZ,
                                         ItemGeometry& geometry)
{
    const ItemId id = leadingInteger(typedId.left(kIdLength));
    db::Statement donor = bank.database().query(
        "SELECT tipTZ, shema, ElementLeft, ElementTop, ElementWidth, ElementHeight, "
        "Element2Left, Element2Top, Element2Width, Element2Height FROM TestZad WHERE idTZ = ?",
        id);
    if (id <= 0 || !donor.next())
        return ui::Coded::NoSuchItem;
    if (!areKindred(tipTZ, donor.integer(0)))
        return ui::Coded::OtherForm;

    // Through the parser, so that a damaged code does not spread to another item.
    const Family family = familyOf(tipTZ);
    ItemGeometry copy{shemaCode(parseShema(bank.ReadField(donor, 1), family), family),
                      geometry.sodergRect,
                      {readBlock(donor, 2), readBlock(donor, 6)}};
    if (family == Family::Open || family == Family::Closed) {
        db::Statement content =
            bank.database().query(R"(SELECT "left", top, width, heigth FROM OpenClose WHERE idTZ = ?)", id);
        if (content.next())
            copy.sodergRect = readBlock(content, 0);
    }
    geometry = copy;
    return std::nullopt;
}

} // namespace zeb
