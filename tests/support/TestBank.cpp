/*
 * Builds real files with nodes, items, pictures and tests through the program's own storage code,
 * and turns their contents into text that tests can compare. An item is written as its TestZad row
 * first, then as rows in the tables of its family, and a picture is linked where a row uses it. A
 * picture therefore has to be added before the item that refers to it. The rest are helpers for
 * raw file bytes and for a process that has nowhere to write.
 */
#include "support/TestBank.h"

#include "base/Version.h"
#include "objects/ObjectPicture.h"
#include "store/ItemForm.h"
#include "store/Items.h"
#include "store/Properties.h"
#include "ui/Twips.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>

#include <algorithm>

namespace zeb::test {
namespace {

bool lists(const std::vector<int>& indexes, int index)
{
    return std::ranges::find(indexes, index) != indexes.end();
}

void addBlock(Fields& fields, const QString& prefix, float left, float top, float width, float height)
{
    fields.insert(fields.end(), {{prefix + "Left", left},
                                 {prefix + "Top", top},
                                 {prefix + "Width", width},
                                 {prefix + "Height", height}});
}

// Sootv has two blocks side by side: the first ends at 0.03 + 0.45 = 0.48 and the second starts at
// 0.52. In the last branch the block starts at 0.4, below the content block of addDetails, which
// ends at 0.04 + 0.3 = 0.34.
Fields geometryOf(Family family)
{
    Fields fields;
    if (family == Family::Sootv) {
        fields.push_back({"shema", "411"});
        addBlock(fields, "Element", 0.03F, 0.04F, 0.45F, 0.9F);
        addBlock(fields, "Element2", 0.52F, 0.04F, 0.45F, 0.9F);
    } else if (family == Family::Order) {
        fields.push_back({"shema", "31"});
        addBlock(fields, "Element", 0.03F, 0.04F, 0.94F, 0.9F);
    } else {
        fields.push_back({"shema", family == Family::Closed ? "11" : "00"});
        addBlock(fields, "Element", 0.03F, 0.4F, 0.94F, 0.55F);
    }
    return fields;
}

} // namespace

TestBank::TestBank(FileKind kind)
    : m_path(m_folder.filePath(kind == FileKind::Bank ? "bank.zeb" : "test.zeq"))
{
    // The fixed seed and the fixed date below keep the creation of the file the same from run to
    // run.
    Random random(1);
    CreateNtzDatabase(m_path, {"Физика", "Иванова А. П.", "Школьный курс", {"Раздел", "Тема", "Вопрос"}},
                      QDate(2024, 9, 1), random);
    // Until this call m_bank is empty, and bank() and database() must not be used.
    reopen();
    // The setting belongs to the connection, so a later reopen() does not carry it over.
    database().execute("PRAGMA synchronous = OFF");
    updateIdentity(bank(), {{"USDB", programVersion()}});
}

// The parent's level picks the table and the id columns. For a parent with id1 = 5 and id2 = 2 the
// row goes to Level3 with those two ids; for the root it goes to Level1 with none. The returned id
// is the parent's path extended by the new row's number.
NodeId TestBank::addNode(NodeId parent, const QString& name, const QString& comment)
{
    Fields fields{{"name", name}, {"comment", comment}};
    for (int level = 1; level <= parent.level(); ++level)
        fields.push_back({QString("id%1").arg(level), parent.at(level)});
    return parent.child(bank().insert(QString("Level%1").arg(parent.level() + 1), fields));
}

// The details are written from the sketch's tipTZ and the id chosen here, so `fields` should not
// replace tipTZ or idTZ: the TestZad row would no longer agree with its details.
ItemId TestBank::addItem(const Sketch& sketch)
{
    const ItemId id = nextItemId(bank());
    Fields fields = geometryOf(familyOf(sketch.tipTZ));
    fields.insert(fields.end(), {{"idTZ", id},
                                 {"id1", sketch.node.id1},
                                 {"id2", sketch.node.id2},
                                 {"id3", sketch.node.id3},
                                 {"nameTZ", sketch.name},
                                 {"tipTZ", sketch.tipTZ},
                                 {"baseTZ", false},
                                 {"verydifTZ", false},
                                 {"timelimit", 0},
                                 {"quest", sketch.quest},
                                 {"mera1", id},
                                 {"mera2", 0.5},
                                 {"mera3", 0},
                                 {"statmera1", 0},
                                 {"statmera2", 0},
                                 {"statmera3", 0}});
    for (const Field& field : sketch.fields) {
        // The usual value is removed first, because the insert must not name a column twice.
        std::erase_if(fields, [&](const Field& usual) { return usual.name == field.name; });
        fields.push_back(field);
    }
    bank().insert("TestZad", fields);
    addDetails(id, sketch);
    return id;
}

void TestBank::addDetails(ItemId id, const Sketch& sketch)
{
    const int form = sketch.tipTZ;
    const Family family = familyOf(form);
    // The other families have no OpenClose row, so `content` and `all` have no effect on them.
    if (family == Family::Open || family == Family::Closed) {
        bank().insert("OpenClose", {{"idTZ", id},
                                    {"left", 0.03F},
                                    {"top", 0.04F},
                                    {"width", 0.94F},
                                    {"heigth", 0.3F},
                                    {"text", sketch.content},
                                    {"All", sketch.all},
                                    {"idImage", useObject(id, contentIsObject(form), sketch.content)}});
    }
    // The number of answers decides the number of rows. The indexes in `correct` and `objects`
    // count from 0, while inorder counts from 1.
    for (int i = 0; i < sketch.answers.size(); ++i) {
        const QString& answer = sketch.answers[i];
        if (family == Family::Open) {
            bank().insert("OpenOtvet", {{"idTZ", id}, {"answer", answer}});
        } else if (family == Family::Closed) {
            bank().insert("CloseOtvet", {{"idTZ", id},
                                         {"answer", answer},
                                         {"True", lists(sketch.correct, i)},
                                         {"idImage", useObject(id, optionsAreObjects(form), answer)}});
        } else if (family == Family::Order) {
            const bool isObject = form == 12 || lists(sketch.objects, i);
            bank().insert("OrderAll", {{"idTZ", id},
                                       {"TextOle", isObject},
                                       {"Element", answer},
                                       {"inorder", i + 1},
                                       {"idImage", useObject(id, isObject, answer)}});
        } else if (family == Family::Sootv) {
            // A list shorter than the answers is allowed: value() gives an empty string past its
            // end, which useObject turns into a Null picture column. Entries beyond the last
            // answer are ignored.
            const QString second = sketch.seconds.value(i);
            bank().insert("Sootvt", {{"idTZ", id},
                                     {"element1", answer},
                                     {"element2", second},
                                     {"idImage1", useObject(id, groupIsObjects(form, 0), answer)},
                                     {"idImage2", useObject(id, groupIsObjects(form, 1), second)}});
        }
    }
}

/// Links the object to the item, and returns what the row's picture column holds.
db::Value TestBank::useObject(ItemId id, bool isObject, const QString& reference)
{
    // Plain text and a missing side get no link and a Null column.
    if (!isObject || reference.isEmpty())
        return {};
    // The reference must be a number from addPicture; other text would turn into object 0.
    const int object = reference.toInt();
    bank().insert("OLELink", {{"field01", object}, {"field02", id}});
    // A picture starts with NoTemp off and is marked at its first use. The condition leaves a row
    // alone that is already marked.
    database().execute("UPDATE OLE SET NoTemp = 1 WHERE idOle = ? AND NOT NoTemp", object);
    // In a test file the column holds the picture's number. In a bank it stays Null, and the
    // number is found only in the row's text.
    return bank().KoderFlag() ? db::Value(object) : db::Value();
}

// The number is returned as text so that it can stand in a sketch wherever a text would.
QString TestBank::addPicture(const QColor& color, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QSize twips = size * ui::kTwipsPerPixel;
    const QByteArray png = encodePng(image, twips);
    if (bank().KoderFlag())
        return QString::number(bank().insert("Image", {{"image", png}}));
    return QString::number(
        bank().insert("OLE", {{"NoTemp", false}, {"object", encodeObject({"image/png", twips, png})}}));
}

TestId TestBank::addTest(const Regim& regim, const std::vector<TestNode>& nodes)
{
    const TestId id = bank().insert("Regim", regimFields(regim));
    for (const auto& [node, count, order] : nodes) {
        bank().insert("TreeTest", {{"idTest", id},
                                   {"id1", node.id1},
                                   {"id2", node.id2},
                                   {"id3", node.id3},
                                   {"procent", count},
                                   {"NodesOrder", order}});
    }
    return id;
}

// A result of -1 can also be a stored value; where that matters, rows() tells the two apart.
int TestBank::number(const QString& sql) const
{
    return m_bank->database().queryInteger(sql).value_or(-1);
}

QStringList TestBank::rows(const QString& sql) const
{
    QStringList lines;
    for (const db::Row& row : m_bank->database().query(sql)) {
        QStringList values;
        for (int column = 0; column < row.columnCount(); ++column) {
            const db::Value value = row.value(column);
            // Binary values are shown as a hash, which keeps a row on one short line and still
            // reveals a changed byte.
            if (const auto* bytes = std::get_if<QByteArray>(&value.variant()))
                values << QCryptographicHash::hash(*bytes, QCryptographicHash::Md5).toHex();
            else
                values << (value.isNull() ? "NULL" : m_bank->ReadField(row, column));
        }
        lines << values.join(u'|');
    }
    return lines;
}

QStringList TestBank::dump() const
{
    QStringList lines;
    // The table's name stands before its rows, so the same row in another table makes a different
    // dump.
    for (const QString& table : m_bank->database().tableNames())
        lines << table << rows("SELECT * FROM " + db::quoted(table));
    return lines;
}

// The process has to enter the folder before it is removed, since a deleted folder cannot be
// entered. The old directory and TMPDIR are read in the initializer list, before either changes.
NowhereToWrite::NowhereToWrite(const QString& temporary)
    : m_previous(QDir::currentPath()), m_temporary(qgetenv("TMPDIR"))
{
    QDir::setCurrent(m_gone.path());
    m_gone.remove();
    qputenv("TMPDIR", QFile::encodeName(temporary.isEmpty() ? m_gone.path() : temporary));
}

NowhereToWrite::~NowhereToWrite()
{
    QDir::setCurrent(m_previous);
    qputenv("TMPDIR", m_temporary);
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failure ends the whole test process, so no test goes on with a file that was not written.
void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
}

} // namespace zeb::test
