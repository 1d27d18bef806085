/*
 * Lends an object to its application as a file and takes it back afterwards. The constructor
 * settles the type and writes embedded data to a scratch file; takeBack later reads the file
 * again.
 */
#include "objects/ObjectEdit.h"

#include "base/Failure.h"

namespace zeb {
namespace {

/// A link's path comes from the bank, so it must lead to a file that is what its name says and no program.
const ObjectFileType* linkedFileType(const QString& link)
{
    const QByteArray bytes = readObjectFile(link);
    const ObjectFileType* type = fileTypeOfPath(link);
    // The name and the file it finally leads to must have the same type, so "a.pdf" that is a
    // symbolic link to a program is refused.
    const bool genuine =
        type && type == fileTypeOfPath(QFileInfo(link).canonicalFilePath()) && type->matches(bytes);
    return genuine ? type : nullptr;
}

} // namespace

ObjectEdit::ObjectEdit(const StoredObject& object)
    : m_object(object), m_type(object.isLinked() ? linkedFileType(object.link) : fileTypeOfMime(object.type))
{
    if (!m_type || (!object.isLinked() && !m_type->matches(object.data)))
        throw Failure(ErrorNumber::Explained, "Объект этого типа не может быть открыт для изменения.");
    if (!object.isLinked())
        m_scratch.emplace(m_type->extensions.first(), object.data);
}

bool ObjectEdit::isOpenAndUnsaved() const
{
    const QFileInfo file(path());
    // LibreOffice keeps a lock file beside an open document: for "x.odt" it is ".~lock.x.odt#".
    return m_scratch && file.dir().exists(".~lock." + file.fileName() + u'#') &&
           readObjectFile(path()) == m_object.data;
}

StoredObject ObjectEdit::takeBack(const Office& office) const
{
    if (m_object.isLinked())
        return objectFromFile(m_object.link, Attachment::Linked, office);
    const QByteArray bytes = readObjectFile(path());
    // Unchanged bytes return the original object, picture included, without another conversion.
    return bytes == m_object.data ? m_object : objectFromBytes(bytes, *m_type, office);
}

} // namespace zeb
