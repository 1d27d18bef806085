/*
 * Builds stored objects from files, from bytes or from nothing. A picture is stored as it is,
 * while any other type also gets a PNG of its page, made by way of a PDF. objectFromFile finds the
 * type and leaves the rest to objectFromBytes, then turns the result into a link if asked.
 * blankObject has LibreOffice convert a minimal document into the format to be edited.
 */
#include "objects/Import.h"

#include "base/Failure.h"
#include "objects/ObjectPicture.h"
#include "objects/PageDrawer.h"
#include "objects/ScratchFile.h"

namespace zeb {
namespace {

/// Short, because a page that is endless also fills the memory.
constexpr std::chrono::milliseconds kLongestDrawing = std::chrono::seconds(15);

QByteArray documentPicture(const QByteArray& bytes, const ObjectFileType& type, const Office& office)
{
    // Printed on pages, a small table would carry a header and a page number far below it.
    constexpr auto kWholeSheet =
        R"(pdf:calc_pdf_Export:{"SinglePageSheets":{"type":"boolean","value":"true"}})";
    // The text before the first colon names the format, and the rest chooses the export filter and
    // its option.
    const QString format = type.kind == ObjectKind::Sheet ? kWholeSheet : "pdf";
    const QByteArray pdf =
        type.needsOffice() ? office.convert(bytes, type.extensions.first(), format) : bytes;
    // With the default limit of one minute the drawing still gets only 15 seconds. A shorter
    // office limit applies here too, separately from the time the conversion took.
    return drawnPage(pdf, type.kind == ObjectKind::Formula ? PageKind::Formula : PageKind::Document,
                     std::min(office.timeLimit, kLongestDrawing));
}

QByteArray flatDocument(const QString& type, const QString& body)
{
    return QString(R"(<?xml version="1.0" encoding="UTF-8"?>
        <office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" office:version="1.2"
                         office:mimetype="application/vnd.oasis.opendocument.%1">
            <office:body><office:%2/></office:body>
        </office:document>)")
        .arg(type, body)
        .toUtf8();
}

StoredObject convertedBlank(const QByteArray& blank, const QString& from, const QString& to,
                            const Office& office)
{
    // The leading dot makes the bare extension look like a path. The result is not tested for
    // null, so the target must be an extension in the type table, as odf, odg and odt are.
    return {.type = fileTypeOfPath(u'.' + to)->mimeType, .data = office.convert(blank, from, to)};
}

} // namespace

StoredObject objectFromFile(const QString& path, Attachment attachment, const Office& office)
{
    const ObjectFileType* type = fileTypeOfPath(path);
    if (!type)
        throw Failure(ErrorNumber::Explained, "Файл этого типа не может быть объектом:\n" + path);

    StoredObject object = objectFromBytes(readObjectFile(path), *type, office);
    if (attachment == Attachment::Linked) {
        // A picture file has no separate picture, so one is made here from its data, at the same
        // size in twips. It must happen before the data is cleared, because afterwards the object
        // has only this to show without its file.
        if (object.picture.isEmpty())
            object.picture = encodePng(ObjectPicture(object).image(), object.size);
        object.data.clear();
        object.link = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    }
    return object;
}

StoredObject objectFromBytes(const QByteArray& bytes, const ObjectFileType& type, const Office& office)
{
    // Checked first, so that bytes which do not fit their type never reach a decoder or
    // LibreOffice.
    if (!type.matches(bytes))
        throw Failure(ErrorNumber::Explained, "Содержимое файла не соответствует его типу (" +
                                                  type.extensions.first().toUpper() + ").");

    if (type.kind == ObjectKind::Picture) {
        const ObjectPicture picture = ObjectPicture::ofFile(bytes);
        if (picture.isEmpty())
            throw Failure(ErrorNumber::Explained,
                          "Рисунок не читается: файл поврежден или рисунок слишком велик.");
        // The picture field stays empty, as the data can be shown directly.
        return {.type = type.mimeType, .size = picture.naturalSize(), .data = bytes};
    }
    const QByteArray png = documentPicture(bytes, type, office);
    // The size is that of the drawn page, read back from the PNG, since the document's bytes give
    // none here.
    return {.type = type.mimeType,
            .size = ObjectPicture::ofFile(png).naturalSize(),
            .data = bytes,
            .picture = png};
}

StoredObject blankObject(NewDocument document, const Office& office)
{
    if (document == NewDocument::Formula)
        return convertedBlank(R"(<?xml version="1.0"?><math xmlns="http://www.w3.org/1998/Math/MathML"/>)",
                              "mml", "odf", office);
    if (document == NewDocument::Drawing)
        return convertedBlank(flatDocument("graphics", "drawing"), "fodg", "odg", office);
    return convertedBlank(flatDocument("text", "text"), "fodt", "odt", office);
}

} // namespace zeb
