#pragma once

#include "objects/Import.h"

class QWidget;

namespace zeb {

/// The insert-object dialog. The result is an object made of a file, or a blank document that is still to be
/// edited. A file that cannot be inserted is reported and the dialog stays; nothing when it is cancelled.
std::optional<StoredObject> askForObject(QWidget* parent, const Office& office);

} // namespace zeb
