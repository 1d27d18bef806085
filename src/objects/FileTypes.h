#pragma once

#include <QStringList>

namespace zeb {

/// How a file gets its picture.
enum class ObjectKind {
    Picture,  ///< it is one
    Pdf,      ///< its first page is drawn
    Formula,  ///< through LibreOffice
    Sheet,    ///< through LibreOffice
    Document, ///< through LibreOffice
};

/// A kind of file that can be an object. No other kind is ever handed to an application, whatever a bank
/// says.
struct ObjectFileType {
    ObjectKind kind;
    QString mimeType;
    QStringList extensions; ///< the first is the one that our own files get
    QByteArray signature;   ///< the bytes that every such file begins with; a text has none

    bool needsOffice() const { return kind != ObjectKind::Picture && kind != ObjectKind::Pdf; }

    /// Whether a file's bytes look like this type.
    bool matches(const QByteArray& bytes) const;
};

/// By the extension, in any letter case. Null for a file that cannot be an object.
const ObjectFileType* fileTypeOfPath(const QString& path);

/// Null for a type that is not among ours.
const ObjectFileType* fileTypeOfMime(const QString& mimeType);

/// For the file dialog: all types together, then each group.
QStringList objectFileFilters();

} // namespace zeb
