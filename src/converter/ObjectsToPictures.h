#pragma once

#include "converter/Progress.h"
#include "store/Bank.h"

#include <QSize>

namespace zeb {

/// An object that did not become a picture.
struct FailedObject {
    ItemId idTZ;
    QString nameTZ;
    QString ErrorText;

    /// "{{17}}"
    QString itemText() const { return "{{" + QString::number(idTZ) + "}}"; }
};

/// Adds a row to `Image` for each object that an item shows and names it in the item's row. `screen` is the
/// window, in twips, on which an object that is fitted to its box gets its size. Returns the failures in
/// the order of the items.
std::vector<FailedObject> convertObjects(Bank& bank, QSize screen, const ProgressReport& report);

} // namespace zeb
