/*
 * Turns entries of the wrong-answer list back into what is shown for them: the item in the order
 * the testee saw, and the numbered line of topics to revise. Both read the bank anew by the
 * entry's item id. The two topic functions share one query over a list of ids.
 */
#include "presentation/Protokol.h"

#include "presentation/Loader.h"
#include "store/Items.h"

namespace zeb {
namespace {

QStringList numberedTopics(const Bank& bank, std::span<const ProtokolError> entries, int firstNumber)
{
    std::vector<ItemId> ids;
    for (const ProtokolError& entry : entries)
        ids.push_back(entry.idTZ);

    // Sized before reading, so an entry the join finds no item for keeps an empty line and the
    // others keep their places.
    QStringList lines(std::ssize(ids));
    for (const db::Row& row : bank.database().query(
             "SELECT entry.key, Level1.comment, Level2.comment, Level3.comment FROM json_each(?) entry "
             "CROSS JOIN TestZad ON idTZ = entry.value "
             "LEFT JOIN Level1 ON TestZad.id1 <> 0 AND Level1.id1 = TestZad.id1 "
             "LEFT JOIN Level2 ON TestZad.id2 <> 0 AND Level2.id2 = TestZad.id2 "
             "LEFT JOIN Level3 ON TestZad.id3 <> 0 AND Level3.id3 = TestZad.id3",
             idList(ids))) {
        // The key is the position in the id array, so the rows may come in any order; position 2
        // with a first number of 1 gives "3.".
        const int index = row.integer(0);
        lines[index] = QString::number(firstNumber + index) + u'.';
        for (int level = 1; level <= kLevelCount; ++level) {
            // A level whose id is 0 joins to nothing and adds no text.
            if (!row.isNull(level))
                lines[index] += bank.ReadField(row, level) + "; ";
        }
    }
    return lines;
}

} // namespace

std::optional<Item> LoadProtokolTZ(const Bank& bank, const ProtokolError& entry)
{
    std::optional<Item> item = LoadTZ(bank, entry.idTZ);
    return item && applyShownOrder(*item, entry.order) ? item : std::nullopt;
}

QString GetTemaTZ(const Bank& bank, const ProtokolErrors& errors, int index)
{
    if (index < 0 || index >= std::ssize(errors))
        return {};
    return numberedTopics(bank, std::span(&errors[index], 1), index + 1).front();
}

QStringList topicLines(const Bank& bank, const ProtokolErrors& errors)
{
    return numberedTopics(bank, errors, 1);
}

} // namespace zeb
