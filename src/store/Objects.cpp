/*
 * Fetches an object's stored bytes or its picture by identifier; a bank's object is decoded first,
 * while a test file's image is used as a picture file.
 */
#include "store/Objects.h"

namespace zeb {
namespace {

std::optional<QByteArray> blobOf(db::Statement statement)
{
    // The optional keeps a row with an empty blob apart from no row at all.
    return statement.next() ? std::optional(statement.blob(0)) : std::nullopt;
}

} // namespace

std::optional<QByteArray> objectBlob(const Bank& bank, ObjectId id)
{
    return blobOf(bank.database().query("SELECT object FROM OLE WHERE idOle = ?", id));
}

ObjectPicture objectPicture(const Bank& bank, ObjectId id)
{
    if (bank.KoderFlag()) {
        const auto png = blobOf(bank.database().query("SELECT image FROM Image WHERE idImage = ?", id));
        return png ? ObjectPicture::ofFile(*png) : ObjectPicture();
    }
    const auto object = decodeObject(objectBlob(bank, id).value_or(QByteArray()));
    return object ? ObjectPicture(*object) : ObjectPicture();
}

} // namespace zeb
