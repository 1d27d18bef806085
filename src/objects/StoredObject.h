#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

namespace zeb {

/// Another application's file with a picture of itself: what a row of `OLE` holds.
struct StoredObject {
    QString type;       ///< the file's MIME type
    QSize size;         ///< natural size in twips
    QByteArray data;    ///< the file's bytes; empty for a linked object
    QString link;       ///< the file's path; empty for an embedded object
    QByteArray picture; ///< PNG of how it looks; empty when `data` is itself a picture

    bool isLinked() const { return !link.isEmpty(); }
    bool operator==(const StoredObject&) const = default;
};

/// The value of `OLE.object`: a CBOR map.
QByteArray encodeObject(const StoredObject& object);

/// Nothing for a blob that is not a stored object.
std::optional<StoredObject> decodeObject(const QByteArray& blob);

} // namespace zeb
