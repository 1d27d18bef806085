/*
 * Writes the bank's items as text lines with fixed columns, under captions for the nodes of its
 * structure, and makes the caption for a single item. The lines of all items are built first, in
 * one pass over the table, and grouped by node. The structure is then walked in tree order, and
 * each node takes its group from that map. Header and rows are laid out by the same column
 * constants and must change together.
 */
#include "presentation/Printout.h"

#include "base/Numbers.h"
#include "store/Structure.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace zeb {
namespace {

/// `first` counts from 1.
struct Column {
    // A column at 7 with width 20 covers positions 7 to 26, and one blank separates it from the
    // next at 28. The last column ends at 79, so kListColumns must not be less.
    int first;
    int width;
};

constexpr Column kNumber{2, 4};
constexpr Column kName{7, 20};
constexpr Column kForm{28, 15};
constexpr Column kBase{44, 3};
constexpr Column kVeryDif{48, 3};
constexpr Column kTime{52, 5};
// Begins one position before the values, because the heading has six characters and they have
// five.
constexpr Column kTimeHeader{51, 6};
constexpr Column kMera1{58, 3};
constexpr Column kMera2{62, 6};
constexpr Column kMera3{69, 5};
constexpr Column kStatMera1{75, 5};

QString filledLine(QChar filler)
{
    return {kListColumns, filler};
}

/// A line break or a tab would shift the columns.
QChar printable(QChar character)
{
    return character < u' ' ? QChar(u' ') : character;
}

// Overwrites in place and never lengthens the line: longer text is cut off, shorter text leaves
// the filler standing. The line must already reach the column's end.
void put(QString& line, Column column, QStringView text)
{
    std::ranges::transform(text.left(column.width), line.begin() + column.first - 1, printable);
}

QStringList PrintTZHeader()
{
    QString line = filledLine(u' ');
    put(line, kNumber, u" №№ ");
    put(line, kName, u" Наименование ТЗ    ");
    put(line, kForm, u"  Форма ТЗ     ");
    put(line, kBase, u"БЭ");
    put(line, kVeryDif, u"СЭ");
    put(line, kTimeHeader, u"t огр.");
    put(line, kMera1, u"№сп");
    put(line, kMera2, u"сложн.");
    put(line, kMera3, u"к.п. ");
    put(line, kStatMera1, u"в.о.");
    return {filledLine(u'-'), line, filledLine(u'-')};
}

// The limits are tested in ascending order, so 3 to 9 are closed, 10 to 19 ordering and 20 to 29
// matching. From 30 on the name is empty.
QStringView formName(int tipTZ)
{
    if (tipTZ < 3)
        return u"Открытая";
    if (tipTZ < 10)
        return u"Закрытая";
    if (tipTZ < 20)
        return u"На упорядочение";
    return tipTZ < 30 ? u"На соответствие" : u"";
}

QStringView yesOrNo(bool flag)
{
    return flag ? u"ДА " : u"НЕТ";
}

// A limit of 90.7 loses its fraction and becomes 01:30; a negative one becomes 00:00.
QString hoursAndMinutes(float limit)
{
    const int minutes = std::max(0, roundHalfEven(std::trunc(limit)));
    return QString("%1:%2").arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

QString threeDecimals(float value)
{
    // QString::number writes a point whatever the locale, so the locale's own sign is put in
    // afterwards.
    return QString::number(value, 'f', 3).replace(u'.', QLocale().decimalPoint());
}

QString decimalText(float value)
{
    // A whole number is written much quicker as such.
    const int whole = roundHalfEven(value);
    return static_cast<float>(whole) == value ? QString::number(whole) : numberText(value);
}

/// Writing a number takes longer than reading its row, and a column holds few different ones.
class CachedFormat {
public:
    explicit CachedFormat(QString (*format)(float)) : m_format(format) {}

    // The reference stays valid as long as the cache lives, since an unordered_map does not move
    // its entries when it grows.
    const QString& operator()(float value)
    {
        const auto [entry, isNew] = m_texts.try_emplace(value);
        if (isNew)
            entry->second = m_format(value);
        return entry->second;
    }

private:
    QString (*m_format)(float);
    std::unordered_map<float, QString> m_texts;
};

/// The lines of all items, numbered within their nodes.
std::map<NodeId, QStringList> PrintTZRows(const Bank& bank)
{
    CachedFormat time(hoursAndMinutes);
    CachedFormat difficulty(threeDecimals);
    CachedFormat measure([](float value) { return u' ' + decimalText(value); });

    std::map<NodeId, QStringList> tables;
    for (
        const db::Row& row : bank.database().query(
            "SELECT id1, id2, id3, nameTZ, tipTZ, baseTZ, verydifTZ, timelimit, mera1, mera2, mera3, statmera1 "
            "FROM TestZad ORDER BY idTZ")) {
        QStringList& table = tables[readNodeId(row, 0)];
        QString line = filledLine(u' ');
        // A Null leaves the column blank. The text is worked out before this test, so the
        // formatting runs for a Null as well.
        const auto putField = [&](Column column, int field, QStringView text) {
            if (!row.isNull(field))
                put(line, column, text);
        };
        // The line is not in the table yet, so a node's first item gets 1. The numbers follow the
        // order of idTZ.
        put(line, kNumber, QString::number(table.size() + 1) + u'.');
        put(line, kName, bank.ReadField(row, 3));
        putField(kForm, 4, formName(row.integer(4)));
        putField(kBase, 5, yesOrNo(row.boolean(5)));
        putField(kVeryDif, 6, yesOrNo(row.boolean(6)));
        putField(kTime, 7, time(row.single(7)));
        putField(kMera1, 8, decimalText(row.single(8)));
        putField(kMera2, 9, difficulty(row.single(9)));
        putField(kMera3, 10, measure(row.single(10)));
        putField(kStatMera1, 11, u' ' + QString::number(row.integer(11)));
        table << line;
    }
    return tables;
}

} // namespace

QStringList NTZListLines(const Bank& bank)
{
    const Structure structure = readStructure(bank, NodeOrder::AsStored, NodeLevels::All);
    const std::map<NodeId, QStringList> tables = PrintTZRows(bank);
    const QStringList header = PrintTZHeader();
    const QString blankLine = filledLine(u' ');

    QStringList lines;
    qsizetype total = 0;
    for (const StructureNode* node : structure.inTreeOrder()) {
        const int level = node->id.level();
        if (level == 0)
            continue;
        // Indents by three positions for each level below the first, so a caption of level 3
        // begins after 6 spaces. Unlike a column's text, it is not cut to a width.
        QString caption =
            QString(3 * (level - 1), u' ') + structure.levelNames[level - 1] + ": " + node->name;
        std::ranges::transform(caption, caption.begin(), printable);
        lines << QStringList(level == 1 ? 2 : 1, blankLine) << caption;

        if (const auto table = tables.find(node->id); table != tables.end()) {
            lines << header << table->second << filledLine(u'-');
            // Counts what is printed: items of level 0, or of a node that the structure lacks, do
            // not enter the total.
            total += table->second.size();
        }
    }
    return lines << blankLine << " Итого ТЗ: " + QString::number(total);
}

// Empty when there is no such item. A Null number is replaced by words, so the caption keeps its
// three parts.
QString sheetCaption(const Bank& bank, ItemId id)
{
    db::Statement row = bank.database().query("SELECT mera1, nameTZ FROM TestZad WHERE idTZ = ?", id);
    if (!row.next())
        return {};
    const QString number = row.isNull(0) ? "не определен" : decimalText(row.single(0));
    return "№" + number + " - " + bank.ReadField(row, 1) + " - " + bank.CurrentNtzName;
}

} // namespace zeb
