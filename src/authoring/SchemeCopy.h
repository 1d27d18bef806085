#pragma once

#include "presentation/Item.h"
#include "ui/CodedMessages.h"

namespace zeb {

/// Gives `geometry` the scheme and the blocks of the stored item whose identifier the author has typed, or
/// returns why not: there is no such item, or it is of another family than the form `tipTZ`.
std::optional<ui::Coded> CopyShemaFromTZ(const Bank& bank, const QString& typedId, int tipTZ,
                                         ItemGeometry& geometry);

} // namespace zeb
