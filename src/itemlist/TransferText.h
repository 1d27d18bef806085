#pragma once

#include "store/ItemTree.h"

namespace zeb {

/// How the transfer window's trees name an item: "{57}Задача [форма=закр; эмт=0,25; мт=0,50]".
QString transferCaption(const TreeItem& item);

} // namespace zeb
