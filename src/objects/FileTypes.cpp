/*
 * Holds the one table of file types that can be objects and answers every lookup from it, by
 * extension, by MIME type or by kind for the file dialog. The lookups return pointers into the
 * table, so two results can be compared by address. The type comes from the name or the MIME
 * string alone; matches then checks the bytes against it.
 */
#include "objects/FileTypes.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace zeb {
namespace {

using enum ObjectKind;

// Built at the first call and never changed afterwards, so the pointers given out stay valid and
// may be kept.
const std::vector<ObjectFileType>& fileTypes()
{
    static const QString openDocument = "application/vnd.oasis.opendocument.";
    static const QString openXml = "application/vnd.openxmlformats-officedocument.";
    // Shared by all the zipped office formats, so the signature cannot tell a docx from an odt:
    // only the extension or the MIME type does.
    static const QByteArray zip = "PK\x03\x04";
    static const QByteArray compound = "\xd0\xcf\x11\xe0";
    static const std::vector<ObjectFileType> types{
        {Picture, "image/png", {"png"}, "\x89PNG"},
        {Picture, "image/jpeg", {"jpg", "jpeg"}, "\xff\xd8\xff"},
        {Picture, "image/bmp", {"bmp"}, "BM"},
        {Picture, "image/gif", {"gif"}, "GIF8"},
        {Picture, "image/svg+xml", {"svg"}, {}},
        {Pdf, "application/pdf", {"pdf"}, "%PDF"},
        {Formula, openDocument + "formula", {"odf"}, zip},
        {Document, openDocument + "graphics", {"odg"}, zip},
        {Document, openDocument + "text", {"odt"}, zip},
        {Sheet, openDocument + "spreadsheet", {"ods"}, zip},
        {Document, openDocument + "presentation", {"odp"}, zip},
        {Document, openXml + "wordprocessingml.document", {"docx"}, zip},
        {Sheet, openXml + "spreadsheetml.sheet", {"xlsx"}, zip},
        {Document, openXml + "presentationml.presentation", {"pptx"}, zip},
        {Document, "application/msword", {"doc"}, compound},
        {Sheet, "application/vnd.ms-excel", {"xls"}, compound},
        {Document, "application/vnd.ms-powerpoint", {"ppt"}, compound},
        {Document, "application/rtf", {"rtf"}, "{\\rtf"},
        {Document, "text/plain", {"txt"}, {}},
    };
    return types;
}

template <typename Matches>
const ObjectFileType* findType(Matches matches)
{
    const auto found = std::ranges::find_if(fileTypes(), matches);
    return found == fileTypes().end() ? nullptr : &*found;
}

QString filter(const QString& name, const QList<ObjectKind>& kinds)
{
    QStringList extensions;
    for (const ObjectFileType& type : fileTypes()) {
        if (kinds.contains(type.kind))
            extensions += type.extensions;
    }
    // For pictures this gives "(*.png *.jpg *.jpeg *.bmp *.gif *.svg)" after the name, in the
    // order of the table.
    return name + " (*." + extensions.join(" *.") + ")";
}

} // namespace

bool ObjectFileType::matches(const QByteArray& bytes) const
{
    if (!signature.isEmpty())
        return bytes.startsWith(signature);
    // SVG and plain text have no signature, so they are taken as text when they contain no zero
    // byte. UTF-16 text is full of zero bytes and is let through by its byte order mark. An empty
    // file passes here, while it fails for a type with a signature.
    const bool isUtf16 = bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff");
    return isUtf16 || !bytes.contains('\0');
}

const ObjectFileType* fileTypeOfPath(const QString& path)
{
    // Only the part after the last dot counts, so "a.b.PDF" gives "pdf". A name without a dot
    // gives an empty extension, which no type has.
    const QString extension = QFileInfo(path).suffix().toLower();
    return findType([&](const ObjectFileType& type) { return type.extensions.contains(extension); });
}

const ObjectFileType* fileTypeOfMime(const QString& mimeType)
{
    return findType([&](const ObjectFileType& type) { return type.mimeType == mimeType; });
}

QStringList objectFileFilters()
{
    return {filter("Все объекты", {Picture, Pdf, Formula, Sheet, Document}), filter("Рисунки", {Picture}),
            filter("Формулы", {Formula}), filter("Документы", {Pdf, Sheet, Document})};
}

} // namespace zeb
