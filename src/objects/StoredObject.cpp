/*
 * Converts a StoredObject to a CBOR map and back. Empty optional fields are left out on writing
 * and come back empty on reading, so both functions must use the same keys.
 */
#include "objects/StoredObject.h"

#include "base/Numbers.h"

#include <QCborMap>

namespace zeb {

QByteArray encodeObject(const StoredObject& object)
{
    QCborMap map{{"type", object.type}, {"width", object.size.width()}, {"height", object.size.height()}};
    // A link takes precedence: `data` of a linked object is not written.
    if (object.isLinked())
        map[u"link"_qs] = object.link;
    else
        map[u"data"_qs] = object.data;
    if (!object.picture.isEmpty())
        map[u"picture"_qs] = object.picture;
    return map.toCborValue().toCbor();
}

std::optional<StoredObject> decodeObject(const QByteArray& blob)
{
    QCborParserError parsing;
    const QCborMap map = QCborValue::fromCbor(blob, &parsing).toMap();
    // A map that was cut off may end in a key without its value, which Qt would read beyond its end.
    if (parsing.error != QCborError::NoError)
        return std::nullopt;
    // A missing key, or a blob that is no map, gives an undefined value, which converts to an
    // empty string or zero.
    const auto field = [&](const char* key) { return map.value(QLatin1String(key)); };

    StoredObject object{
        .type = field("type").toString(),
        .size = {roundHalfEven(field("width").toDouble()), roundHalfEven(field("height").toDouble())},
        .data = field("data").toByteArray(),
        .link = field("link").toString(),
        .picture = field("picture").toByteArray(),
    };
    // Without content or link there is no object, which also turns away CBOR of another kind.
    if (object.data.isEmpty() && !object.isLinked())
        return std::nullopt;
    return object;
}

} // namespace zeb
