/*
 * Draws the objects that items refer to as PNG pictures, stores them in Image and writes their row
 * ids into the referring rows. convertObjects walks the items by id; for each, ObjectConverter
 * takes its object columns table by table and hands each object to PictureMaker with a background,
 * a contour and perhaps a box to fit. What fails is collected as a reason and does not stop the
 * run, so the caller learns of all failures at once. Statements are prepared at first need and
 * reused for later items.
 */
#include "converter/ObjectsToPictures.h"

#include "base/Failure.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "converter/PictureMaker.h"
#include "store/ItemForm.h"
#include "ui/Look.h"
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QSet>

#include <algorithm>
#include <map>

namespace zeb {
namespace {

// In twips: the gap around the question line, and the height of the buttons below the item.
constexpr int kGap = 93;
constexpr int kButtonBar = 360;

/// The area that is left for an item's objects below its question line.
QSizeF MeasureFraza(const QString& quest, const StyleGroup& style, QSize screen)
{
    QFont font = ui::font(style.fontName, style.fontSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    // The height of 0 does not limit the text; boundingRect grows downwards as the lines wrap.
    const QRect room(0, 0, ui::pixels(screen.width() - 2 * kGap), 0);
    // The added breaks put an empty line above the question, and count towards its height.
    const int height = QFontMetrics(font)
                           .boundingRect(room, Qt::TextWordWrap, withLineFeeds("\r\n" + quest + "\r"))
                           .height();
    // In twips. With a screen 9000 high and a question of 600, 9000 - (186 + 600 + 360) = 7854
    // remain.
    return {static_cast<double>(screen.width()),
            screen.height() - (2.0 * kGap + ui::twips(height) + kButtonBar)};
}

/// Where the width and height of an object's box are stored, as fractions of the free area.
QString boxColumns(const ObjectColumn& column)
{
    // The column name is spelled "heigth" in this table.
    if (column.table == "OpenClose")
        return "width, heigth";
    return column.reference == "element2" ? "Element2Width, Element2Height" : "ElementWidth, ElementHeight";
}

/// One column of a table that refers to objects.
struct Side {
    // Closed answers and the second element of a pair follow the display options for elements, the
    // rest those for content. `store` puts a picture's id into one row, found by its rowid.
    Side(const db::Database& database, ObjectColumn objectColumn)
        : column(std::move(objectColumn)),
          group(column.table == "CloseOtvet" || column.reference == "element2" ? DisplayOptions::Elements
                                                                               : DisplayOptions::Content),
          store(database.prepare(
              QString("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(column.table, column.picture)))
    {
    }

    // Has to stay the first member: `group` and `store` are initialised from it.
    ObjectColumn column;
    DisplayOptions::Group group;
    db::Statement store;
};

/// The object columns of one table with their statements, prepared once for all items. The sides of a
/// matching pair are taken together, left before right, so that pictures and reasons follow the rows.
struct TableWalk {
    // The columns must not be empty and must belong to one table, because the table name and the
    // condition are taken from the first.
    TableWalk(const db::Database& database, const std::vector<ObjectColumn>& columns)
        : isContent(columns.front().table == "OpenClose"), rows(database.prepare(rowsSql(columns)))
    {
        for (const ObjectColumn& column : columns)
            sides.emplace_back(database, column);
    }

    static QString rowsSql(const std::vector<ObjectColumn>& columns)
    {
        // Column 0 is the rowid. Each side then adds three columns, its reference, width and
        // height, so the second side starts at column 4, as firstColumn computes.
        QStringList selected{"d.rowid"};
        for (const ObjectColumn& column : columns)
            selected << "d." + column.reference << boxColumns(column);
        const QString sql =
            QString("SELECT %1 FROM %2 d JOIN TestZad USING (idTZ) WHERE d.idTZ = ? AND %3 ORDER BY d.rowid")
                .arg(selected.join(", "), columns.front().table, columns.front().condition);
        // An item shows only its first content row.
        return columns.front().table == "OpenClose" ? sql + " LIMIT 1" : sql;
    }

    /// The first of a side's three columns in a row of `rows`.
    static int firstColumn(std::size_t side) { return 1 + 3 * static_cast<int>(side); }

    // Set for OpenClose, the one table where an item without rows counts as a failure.
    bool isContent;
    db::Statement rows;
    std::vector<Side> sides;
};

struct ItemRow {
    ItemId idTZ;
    int tipTZ;
    QString nameTZ;
    QString quest;
};

// Holds what is shared by all items of a run: the prepared statements, the default options and the
// failures so far. It keeps a reference to the bank, which must outlive it.
class ObjectConverter {
public:
    ObjectConverter(Bank& bank, QSize screen)
        : m_bank(bank), m_screen(screen), m_pictures(bank),
          m_addImage(bank.database().prepare("INSERT INTO Image (image) VALUES (?)"))
    {
        // If the default row is missing too, LoaderOptions returns m_defaults as it was
        // constructed.
        m_defaults = LoaderOptions(kDefaultOptionsId);
        // Remembering who has options of their own saves a query for every other item.
        for (const db::Row& row : bank.database().query("SELECT idtz FROM ZEBoptions"))
            m_withOwnOptions.insert(row.integer(0));
    }

    void ConvertTZOle(const ItemRow& item)
    {
        const DisplayOptions options =
            m_withOwnOptions.contains(item.idTZ) ? LoaderOptions(item.idTZ) : m_defaults;
        const std::vector<ObjectColumn> columns = objectColumns(item.tipTZ);
        // Cuts the columns into runs of the same table. Columns of one table must therefore be
        // neighbours, or its rows would be walked more than once. The first column matches itself,
        // so each run has at least one and the loop moves on.
        for (auto first = columns.begin(); first != columns.end();) {
            const auto last = std::find_if(first, columns.end(), [&](const ObjectColumn& column) {
                return column.table != first->table;
            });
            convertTable(item, std::vector(first, last), options);
            first = last;
        }
    }

    // Moves the list out, so it is meant to be called once, after the last item.
    std::vector<FailedObject> takeFailures() { return std::move(m_failures); }

private:
    /// A row that is missing or incomplete gives the defaults.
    DisplayOptions LoaderOptions(ItemId id) const
    {
        try {
            return readDisplayOptions(m_bank, id).value_or(m_defaults);
        } catch (const Failure& failure) {
            // Other failures, such as a file in use, say nothing of the row and must end the
            // conversion.
            if (failure.number() != ErrorNumber::RowMissing)
                throw;
            return m_defaults;
        }
    }

    void convertTable(const ItemRow& item, const std::vector<ObjectColumn>& columns,
                      const DisplayOptions& options)
    {
        QString key;
        for (const ObjectColumn& column : columns)
            key += column.table + u'.' + column.reference + u' ';
        // The key names the table and its columns, so each combination is prepared once.
        // References into a std::map stay valid when later walks are added.
        TableWalk& walk = m_walks.try_emplace(key, m_bank.database(), columns).first->second;

        // Runs parallel to walk.sides: styles[i] belongs to sides[i].
        std::vector<PictureStyle> styles;
        std::optional<QSizeF> free;
        for (const Side& side : walk.sides) {
            const StyleGroup& group = options.groups[side.group];
            // A group that is not opaque lets the form show through, so its pictures get the
            // form's colour as background.
            styles.push_back(
                {.back = group.opaque ? group.backColor : options.formBackColor, .contour = group.contour});
            // Laying out the question is needed only for pictures that are scaled, and once is
            // enough for both sides. Below, `free` is read under the same realSize condition, so
            // it has a value there.
            if (!group.realSize && !free)
                free = MeasureFraza(item.quest, options.groups[DisplayOptions::Question], m_screen);
        }

        bool hasRows = false;
        for (const db::Row& row : walk.rows.bind(item.idTZ)) {
            hasRows = true;
            for (std::size_t i = 0; i < walk.sides.size(); ++i) {
                Side& side = walk.sides[i];
                const int first = TableWalk::firstColumn(i);
                const ObjectId id = leadingInteger(row.text(first));
                // Only a column that may be empty is skipped; elsewhere an id of 0 goes on to
                // OleToImage like any other.
                if (side.column.mayBeEmpty && id <= 0)
                    continue;
                PictureStyle& style = styles[i];
                if (!options.groups[side.group].realSize)
                    style.box = {free->width() * row.single(first + 1),
                                 free->height() * row.single(first + 2)};

                const PictureMaker::Outcome outcome = m_pictures.OleToImage(id, style);
                if (outcome.png.isEmpty()) {
                    // The loop goes on, so that the log names every object of the item that
                    // failed.
                    AddProtokolLine(item, outcome.ErrorText);
                } else {
                    m_addImage.bind(outcome.png).run();
                    // The id is that of the latest insert, so no other insert may come between
                    // these two statements.
                    side.store.bind(m_bank.database().lastInsertId(), row.integer64(0)).run();
                }
            }
        }
        // Tables of answers may lack rows without a failure; an item without content is reported
        // and thus dropped.
        if (walk.isContent && !hasRows)
            AddProtokolLine(
                item,
                "Нарушение информационной целостности. В исходном zeb-файле отсутствует содержание ТЗ.");
    }

    void AddProtokolLine(const ItemRow& item, const QString& reason)
    {
        m_failures.push_back({item.idTZ, item.nameTZ, reason});
    }

    Bank& m_bank;
    QSize m_screen;
    PictureMaker m_pictures;
    db::Statement m_addImage;
    std::map<QString, TableWalk> m_walks;
    DisplayOptions m_defaults;
    QSet<ItemId> m_withOwnOptions;
    std::vector<FailedObject> m_failures;
};

} // namespace

std::vector<FailedObject> convertObjects(Bank& bank, QSize screen, const ProgressReport& report)
{
    ObjectConverter converter(bank, screen);
    // The extra step covers the preparation and keeps the divisor above zero: three items report
    // 1/4, 2/4, 3/4 and 4/4.
    const double steps = bank.database().queryInteger("SELECT count(*) FROM TestZad").value_or(0) + 1;
    int done = 1;
    report({ConversionProgress::Stage::Objects, done / steps});
    // One item after the other, in the order of their ids, so failures of the same item stay
    // together for the log's headings.
    for (const db::Row& row :
         bank.database().query("SELECT idTZ, tipTZ, nameTZ, quest FROM TestZad ORDER BY idTZ")) {
        converter.ConvertTZOle({row.integer(0), row.integer(1), row.text(2), row.text(3)});
        report({ConversionProgress::Stage::Objects, ++done / steps});
    }
    return converter.takeFailures();
}

} // namespace zeb
