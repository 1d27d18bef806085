/*
 * Turns a form code into its family and into the columns that refer to objects. The predicates are
 * the single source of these rules, and objectColumns only combines them, so a new form has to be
 * added to them first.
 */
#include "store/ItemForm.h"

namespace zeb {

Family familyOf(int tipTZ)
{
    if (tipTZ >= 1 && tipTZ <= 2)
        return Family::Open;
    if (tipTZ >= 3 && tipTZ <= 6)
        return Family::Closed;
    if (tipTZ >= 11 && tipTZ <= 13)
        return Family::Order;
    if (tipTZ >= 21 && tipTZ <= 23)
        return Family::Sootv;
    return Family::None;
}

bool contentIsObject(int tipTZ)
{
    return tipTZ == 2 || tipTZ == 4 || tipTZ == 6;
}

bool optionsAreObjects(int tipTZ)
{
    return tipTZ == 5 || tipTZ == 6;
}

bool groupIsObjects(int tipTZ, int group)
{
    return tipTZ == 22 || (tipTZ == 23 && group == 1);
}

std::vector<ObjectColumn> objectColumns(int tipTZ)
{
    // Form 6 gives two entries, the content and the options; form 1 gives none. An ordering form
    // gives one entry whatever its code, as the condition decides row by row.
    std::vector<ObjectColumn> columns;
    if (contentIsObject(tipTZ))
        columns.push_back({"OpenClose", "text", "idImage", "1", false});
    if (optionsAreObjects(tipTZ))
        columns.push_back({"CloseOtvet", "answer", "idImage", "1", false});
    if (familyOf(tipTZ) == Family::Order)
        columns.push_back({"OrderAll", "Element", "idImage", "TextOle <> 0", false});
    if (groupIsObjects(tipTZ, 0))
        columns.push_back({"Sootvt", "element1", "idImage1", "1", true});
    if (groupIsObjects(tipTZ, 1))
        columns.push_back({"Sootvt", "element2", "idImage2", "1", true});
    return columns;
}

} // namespace zeb
