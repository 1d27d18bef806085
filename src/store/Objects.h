#pragma once

#include "objects/ObjectPicture.h"
#include "store/Bank.h"

namespace zeb {

/// The row of `OLE`, as it is stored. Nothing when there is no such row.
std::optional<QByteArray> objectBlob(const Bank& bank, ObjectId id);

/// How an object looks: from `OLE` in a bank, from `Image` in a test file. Empty when the row is missing or
/// cannot be decoded.
ObjectPicture objectPicture(const Bank& bank, ObjectId id);

} // namespace zeb
