#pragma once

#include "objects/Import.h"
#include "objects/ScratchFile.h"

namespace zeb {

/// An object while it is with its own application: an embedded one as a temporary file that lives as long as
/// this does, a linked one as the file that it names.
class ObjectEdit {
public:
    /// Throws for a type that is not among ours, and for a link whose file is gone.
    explicit ObjectEdit(const StoredObject& object);

    /// The file for the application to open.
    const QString& path() const { return m_scratch ? m_scratch->path() : m_object.link; }

    /// Whether LibreOffice has the file open and has saved nothing to it, so that ending the edit now would
    /// lose what was typed there.
    bool isOpenAndUnsaved() const;

    /// The object as its file is now, with a new picture if that has changed. Throws as objectFromFile does.
    StoredObject takeBack(const Office& office) const;

private:
    StoredObject m_object;
    const ObjectFileType* m_type;
    std::optional<ScratchFile> m_scratch;
};

} // namespace zeb
