#pragma once

#include "store/Ids.h"

#include <QMimeData>

#include <vector>

namespace zeb {

/// The items that are being dragged. They never leave the process, where their identifiers would name the
/// items of another bank.
struct DraggedItems : QMimeData {
    explicit DraggedItems(std::vector<ItemId> items) : items(std::move(items))
    {
        setData("application/x-zeb-items", {});
    }

    const std::vector<ItemId> items;
};

} // namespace zeb
