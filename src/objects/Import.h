#pragma once

#include "objects/FileTypes.h"
#include "objects/Office.h"
#include "objects/StoredObject.h"

// Making objects. A document takes seconds, so a window calls these through ui::whileBusy. What cannot be an
// object is refused with a Failure that says why.

namespace zeb {

enum class Attachment { Embedded, Linked };
enum class NewDocument { Formula, Drawing, Text };

StoredObject objectFromFile(const QString& path, Attachment attachment, const Office& office);

/// An embedded object of a file's bytes.
StoredObject objectFromBytes(const QByteArray& bytes, const ObjectFileType& type, const Office& office);

/// An empty document to be edited. It has no picture yet, and so is not fit to be stored.
StoredObject blankObject(NewDocument document, const Office& office);

} // namespace zeb
