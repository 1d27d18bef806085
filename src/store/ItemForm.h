#pragma once

#include <QString>

#include <vector>

// What an item's form code, `tipTZ`, says about it.

namespace zeb {

enum class Family {
    None,   ///< a code that names no form
    Open,   ///< 1 and 2: the testee types the answer
    Closed, ///< 3 to 6: the testee ticks options
    Order,  ///< 11 to 13: the testee puts elements in order
    Sootv,  ///< 21 to 23: the testee matches the elements of two groups
};

Family familyOf(int tipTZ);

/// Forms 2, 4 and 6.
bool contentIsObject(int tipTZ);

/// Forms 5 and 6.
bool optionsAreObjects(int tipTZ);

/// Both groups (0 and 1) of form 22, and the second group of form 23.
bool groupIsObjects(int tipTZ, int group);

/// A column in which an item's rows refer to objects.
struct ObjectColumn {
    QString table;
    QString reference; ///< holds the object's `idOle` as decimal text
    QString picture;   ///< holds, in a test file, the `idImage` of the picture that replaces the object
    QString condition; ///< SQL that is true for those of the item's rows in which the column is a reference
    bool mayBeEmpty;   ///< a blank reference is the missing side of a pair, not a lost object

    bool operator==(const ObjectColumn&) const = default;
};

/// The content first, then the answers or the groups in their order.
std::vector<ObjectColumn> objectColumns(int tipTZ);

} // namespace zeb
