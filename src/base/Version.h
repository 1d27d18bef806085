#pragma once

#include <QString>

namespace zeb {

/// "major.minor.revision". A bank stamped with any other text is aligned and checked when it is opened.
QString programVersion();

} // namespace zeb
