/*
 * Builds an item in memory from the rows of the bank's tables. The record in TestZad is read
 * first, since its code decides the family, and with it the tables that follow. A missing row or a
 * Null where a value is required throws a Failure, which abandons the half-built item; LoadTZ
 * turns that into an empty result but lets a failure of the file itself through.
 */
#include "presentation/Loader.h"

#include "base/Failure.h"
#include "store/Structure.h"

namespace zeb {
namespace {

void require(bool holds)
{
    if (!holds)
        throw Failure(ErrorNumber::RowMissing, "Тестовое задание записано не полностью.");
}

void requireValues(const db::Row& row, std::initializer_list<int> columns)
{
    for (const int column : columns)
        require(!row.isNull(column));
}

class ItemReader {
public:
    ItemReader(const Bank& bank, ItemId id) : m_bank(bank) { m_item.idTZ = id; }

    // Meant for one call per reader, as the steps fill m_item in place. readRecord must come
    // first: family() and the tests for objects depend on tipTZ.
    Item read()
    {
        readRecord();
        switch (m_item.family()) {
        case Family::Open: m_item.body = readOpen(); break;
        case Family::Closed: m_item.body = readClosed(); break;
        case Family::Order: m_item.body = readOrder(); break;
        case Family::Sootv: m_item.body = readSootv(); break;
        case Family::None: break;
        }
        m_item.options = LoadTZOptions(m_bank, m_item.idTZ).value_or(DisplayOptions());
        return m_item;
    }

private:
    /// The item's rows of a table, standing on the first; there must be one.
    db::Statement rows(const QString& columns, const QString& table) const
    {
        db::Statement statement = m_bank.database().query(
            QString("SELECT %1 FROM %2 WHERE idTZ = ? ORDER BY rowid").arg(columns, table), m_item.idTZ);
        // This also moves to the first row, which is why callers read before they call next() and
        // loop with do-while.
        require(statement.next());
        return statement;
    }

    /// A Text field, which a test file may not leave Null.
    QString text(const db::Row& row, int column) const
    {
        // A Null is refused only where KoderFlag() holds; otherwise it is left to ReadField.
        require(!m_bank.KoderFlag() || !row.isNull(column));
        return m_bank.ReadField(row, column);
    }

    // Added to a column number as 0 or 1, this picks the text column or the picture column after
    // it. Without KoderFlag() an object's reference comes from the text column too.
    bool isPicture(bool isObject) const { return isObject && m_bank.KoderFlag(); }

    /// From a text column that is followed by its picture column. A Null is an empty element.
    Element element(const db::Row& row, int column, bool isObject) const
    {
        return {m_bank.ReadField(row, column + isPicture(isObject)), isObject};
    }

    /// An option or an element to be ordered, which cannot be left out.
    Element requiredElement(const db::Row& row, int column, bool isObject) const
    {
        return {text(row, column + isPicture(isObject)), isObject};
    }

    void readRecord()
    {
        const db::Statement row =
            rows("id1, id2, id3, tipTZ, timelimit, quest, shema, ElementLeft, ElementTop, ElementWidth, "
                 "ElementHeight, Element2Left, Element2Top, Element2Width, Element2Height",
                 "TestZad");
        m_item.node = readNodeId(row, 0);
        m_item.tipTZ = row.integer(3);
        require(m_item.tipTZ > 0);
        m_item.timeLimit = row.single(4);
        m_item.quest = text(row, 5);
        m_item.geometry.shema = text(row, 6);
        // Nulls are let through as 0 here; storedRects then keeps the scheme's block.
        m_item.geometry.elementRect = {readBlock(row, 7), readBlock(row, 11)};
    }

    /// Returns the content and `All`.
    std::pair<Element, bool> readContent()
    {
        // The quoted column names are SQL keywords and would not parse bare.
        const db::Statement row = rows(R"("left", top, width, heigth, text, idImage, "All")", "OpenClose");
        requireValues(row, {0, 1, 2, 3});
        // An open item has no options to tick, so its flag may be Null.
        require(m_item.family() == Family::Open || !row.isNull(6));
        // The content's block is set on the side, so the geometry is complete only after this
        // call.
        m_item.geometry.sodergRect = readBlock(row, 0);
        return {element(row, 4, contentIsObject(m_item.tipTZ)), row.boolean(6)};
    }

    OpenItem readOpen()
    {
        OpenItem open{readContent().first, {}};
        db::Statement row = rows("answer", "OpenOtvet");
        do {
            open.etalons << text(row, 0);
        } while (row.next());
        return open;
    }

    ClosedItem readClosed()
    {
        ClosedItem closed;
        std::tie(closed.content, closed.all) = readContent();
        db::Statement row = rows(R"(answer, idImage, "True")", "CloseOtvet");
        do {
            requireValues(row, {2});
            closed.options.push_back(
                {requiredElement(row, 0, optionsAreObjects(m_item.tipTZ)), row.boolean(2)});
        } while (row.next());
        return closed;
    }

    // Each row tells by TextOle whether its element is an object; in a closed or matching item the
    // code decides that for all rows.
    OrderItem readOrder() const
    {
        OrderItem order;
        db::Statement row = rows("Element, idImage, TextOle, inorder", "OrderAll");
        do {
            requireValues(row, {2, 3});
            order.members.push_back({requiredElement(row, 0, row.integer(2) != 0), row.integer(3)});
        } while (row.next());
        return order;
    }

    // Each row adds one member to both groups, which keeps them equally long. A Null side becomes
    // an empty element instead of being dropped, so the indexes of later members do not shift.
    SootvItem readSootv() const
    {
        SootvItem sootv;
        db::Statement row = rows("element1, idImage1, element2, idImage2", "Sootvt");
        int pair = 0;
        do {
            for (const int group : {0, 1}) {
                sootv.groups[group].push_back(
                    {element(row, 2 * group, groupIsObjects(m_item.tipTZ, group)), pair});
            }
            ++pair;
        } while (row.next());
        return sootv;
    }

    const Bank& m_bank;
    Item m_item;
};

} // namespace

Block readBlock(const db::Row& row, int first)
{
    return {row.single(first), row.single(first + 1), row.single(first + 2), row.single(first + 3)};
}

std::optional<Item> LoadTZ(const Bank& bank, ItemId id)
{
    try {
        return ItemReader(bank, id).read();
    } catch (const Failure& failure) {
        if (isFileFailure(failure)) // the item may be whole: the file could not be read
            throw;
        return std::nullopt;
    }
}

// Looks for the record alone, so true does not promise that LoadTZ returns the item.
bool isStoredItem(const Bank& bank, ItemId id)
{
    return bank.database().queryInteger("SELECT 1 FROM TestZad WHERE idTZ = ?", id).has_value();
}

std::optional<DisplayOptions> LoadTZOptions(const Bank& bank, ItemId id)
{
    if (auto own = readDisplayOptions(bank, id))
        return own;
    return readDisplayOptions(bank, kDefaultOptionsId);
}

} // namespace zeb
