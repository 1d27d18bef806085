/*
 * Writes a draft to the bank in one transaction. The item's main row comes first and yields the
 * identifier under which the display options, the content and answer rows and the object links are
 * then stored. The detail rows are not compared with the old ones but deleted and written anew. An
 * exception from any step leaves saveDraft before the commit.
 */
#include "authoring/ItemSaving.h"

#include "base/Failure.h"
#include "presentation/Elements.h"
#include "store/Items.h"

namespace zeb {
namespace {

/// One more than the largest `mera1`, which is an item's number in the standard order.
float nextItemNumber(const Bank& bank)
{
    db::Statement last = bank.database().query("SELECT max(mera1) FROM TestZad");
    // An aggregate without grouping returns one row even from an empty table, so the result of
    // next() needs no test.
    last.next();
    // The number is rounded before 1 is added: 7.6 becomes 8 and gives 9.
    return toSingle(roundHalfEven(last.single(0)) + 1.0);
}

float expertMeasure(DifficultyClass difficulty)
{
    return difficulty == DifficultyClass::Easy ? 0.3F : difficulty == DifficultyClass::Hard ? 1 : 0.6F;
}

void addBlock(Fields& fields, const std::array<const char*, 4>& names, const Block& block)
{
    // The names must come in this same order, as they are paired with the edges by index. Each
    // fraction is cut to two decimals, so 0.3333 is stored as 0.33.
    const std::array edges{block.left, block.top, block.width, block.height};
    for (size_t edge = 0; edge < edges.size(); ++edge)
        fields.push_back({names[edge], toSingle(roundHalfEven(edges[edge], 2))});
}

ItemId SaveTestZad(Bank& bank, const Draft& draft)
{
    const Item& item = draft.item;
    const ItemGeometry& geometry = draft.design.geometry;
    // Needed before the insertion, because the default label contains it.
    const ItemId id = draft.isNew() ? nextItemId(bank) : item.idTZ;

    // The scheme and blocks come from the design, not from the item's own geometry. A blank label
    // for item 12 becomes "ТЗ № 12". Medium difficulty sets neither flag, which is how draftOf
    // reads it back.
    Fields fields{{"id1", item.node.id1},
                  {"id2", item.node.id2},
                  {"id3", item.node.id3},
                  {"nameTZ", isBlank(draft.nameTZ) ? "ТЗ № " + QString::number(id) : draft.nameTZ},
                  {"tipTZ", item.tipTZ},
                  {"baseTZ", draft.difficulty == DifficultyClass::Easy},
                  {"verydifTZ", draft.difficulty == DifficultyClass::Hard},
                  {"timelimit", item.timeLimit},
                  {"quest", item.quest},
                  {"shema", geometry.shema},
                  {"mera2", expertMeasure(draft.difficulty)},
                  {"mera3", 1},
                  {"statmera1", 0},
                  {"statmera2", 0},
                  {"statmera3", 0}};
    addBlock(fields, {"ElementLeft", "ElementTop", "ElementWidth", "ElementHeight"}, geometry.elementRect[0]);
    addBlock(fields, {"Element2Left", "Element2Top", "Element2Width", "Element2Height"},
             geometry.elementRect[1]);

    if (draft.isNew()) {
        // Only an insertion sets these two columns; an update leaves the stored number alone.
        fields.insert(fields.end(), {{"idTZ", id}, {"mera1", nextItemNumber(bank)}});
        // No row updated means that the item has been deleted since it was loaded. The exception
        // stops the save before any detail row is written.
        bank.insert("TestZad", fields);
    } else if (bank.update("TestZad", fields, "idTZ = ?", {id}) == 0) {
        throw Failure(ErrorNumber::Explained, "Задание не сохранено: его больше нет в Накопителе ТЗ.");
    }
    return id;
}

std::vector<ObjectId> objectsOf(const Item& item)
{
    // Takes the answers' objects and then the content's. An object shown twice is listed twice;
    // the queries that use the list tolerate this.
    std::vector<Element> elements = elementsOf(item);
    if (const std::optional<Element> content = contentOf(item))
        elements.push_back(*content);

    std::vector<ObjectId> objects;
    for (const Element& element : elements) {
        if (element.isObject && !element.isEmpty())
            objects.push_back(element.objectId());
    }
    return objects;
}

/// Writes an item's content and answer rows.
class DetailWriter {
public:
    DetailWriter(Bank& bank, ItemId id) : m_bank(bank), m_id(id) {}

    void SaveOpenClose(const OpenItem& item, const Block& place)
    {
        saveContent(item.content, place, {});
        for (const QString& etalon : item.etalons)
            addRow("OpenOtvet", {{"answer", etalon}});
    }

    void SaveOpenClose(const ClosedItem& item, const Block& place)
    {
        saveContent(item.content, place, {{"All", item.all}});
        for (const auto& [element, correct] : item.options)
            addRow("CloseOtvet", {{"answer", element.text}, {"True", correct}});
    }

    void SaveOrderAll(const OrderItem& item)
    {
        // The flag tells whether the text is an object's reference or plain text.
        for (const auto& [element, inorder] : item.members)
            addRow("OrderAll",
                   {{"TextOle", element.isObject}, {"Element", element.text}, {"inorder", inorder}});
    }

    void SaveSootvt(const SootvItem& item)
    {
        // One row for each member of the first group, indexed by pair number from 0. If A has pair
        // 1 and B pair 0 in the first group, and x has pair 0 in the second, row 0 holds B and x,
        // and row 1 holds A alone. A pair number beyond the first group's size makes at() throw.
        std::vector<Fields> pairs(item.groups[0].size());
        for (const int group : {0, 1}) {
            for (const auto& [element, pair] : item.groups[group]) {
                // An empty side is left out of its row, so the column gets no value from here.
                if (!element.text.isEmpty())
                    pairs.at(pair).push_back({group == 0 ? "element1" : "element2", element.text});
            }
        }
        for (const Fields& sides : pairs)
            addRow("Sootvt", sides);
    }

private:
    // The fields come by value, so a caller can pass columns of its own, as the closed form does
    // with "All".
    void saveContent(const Element& content, const Block& place, Fields fields)
    {
        addBlock(fields, {"left", "top", "width", "heigth"}, place);
        fields.push_back({"text", content.text});
        addRow("OpenClose", fields);
    }

    void addRow(const QString& table, Fields fields)
    {
        // Every detail row gets its owner here, which is the column that replaceDetails deletes
        // by.
        fields.push_back({"idTZ", m_id});
        m_bank.insert(table, fields);
    }

    Bank& m_bank;
    ItemId m_id;
};

/// Links are only ever added. An identifier that names no object is passed over.
void MarkOleUsed(Bank& bank, const std::vector<ObjectId>& objects, ItemId id)
{
    if (objects.empty())
        return;
    // The identifiers travel as one JSON parameter that json_each unfolds, so the statement's text
    // does not depend on how many there are.
    const QString list = idList(objects);
    const QString listed = "idOle IN (SELECT value FROM json_each(?))";
    // An update rewrites the whole row, with the object's bytes.
    bank.database().execute("UPDATE OLE SET NoTemp = 1 WHERE NoTemp IS NOT 1 AND " + listed, list);
    // Selecting from OLE gives no link to an identifier without an object, and NOT IN skips links
    // that this item already has. The ifnull matters: a single NULL in that list would keep NOT IN
    // from ever being true, and no link would be added.
    bank.database().execute(
        "INSERT INTO OLELink (field01, field02) SELECT idOle, ? FROM OLE WHERE " + listed +
            " AND idOle NOT IN (SELECT ifnull(field01, 0) FROM OLELink WHERE field02 = ?)",
        id, list, id);
}

void replaceDetails(Bank& bank, ItemId id, const Draft& draft)
{
    // Clears all the detail tables, whatever the item's form, before the new rows go in.
    for (const char* table : kItemDetailTables)
        bank.database().execute("DELETE FROM " + db::quoted(table) + " WHERE idTZ = ?", id);

    DetailWriter writer(bank, id);
    const auto& body = draft.item.body;
    const Block& contentPlace = draft.design.geometry.sodergRect;
    if (const auto* open = std::get_if<OpenItem>(&body))
        writer.SaveOpenClose(*open, contentPlace);
    else if (const auto* closed = std::get_if<ClosedItem>(&body))
        writer.SaveOpenClose(*closed, contentPlace);
    else if (const auto* order = std::get_if<OrderItem>(&body))
        writer.SaveOrderAll(*order);
    else
        writer.SaveSootvt(std::get<SootvItem>(body));
}

} // namespace

ItemId saveDraft(Bank& bank, const Draft& draft)
{
    db::Transaction transaction(bank.database());
    // Has to run first, since a new item has no identifier until then.
    const ItemId id = SaveTestZad(bank, draft);
    settleItemOptions(bank, id, draft.design);
    replaceDetails(bank, id, draft);
    MarkOleUsed(bank, objectsOf(draft.item), id);
    transaction.commit();
    return id;
}

std::vector<ObjectId> missingObjects(const Bank& bank, const Item& item)
{
    std::vector<ObjectId> missing;
    // EXCEPT also removes repeats: references 9, 4 and 9, with only 4 in the library, give a
    // single 9.
    for (const db::Row& row :
         bank.database().query("SELECT value FROM json_each(?) EXCEPT SELECT idOle FROM OLE ORDER BY 1",
                               idList(objectsOf(item))))
        missing.push_back(row.integer(0));
    return missing;
}

} // namespace zeb
