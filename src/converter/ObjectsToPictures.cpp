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
    const QRect room(0, 0, ui::pixels(screen.width() - 2 * kGap), 0);
    const int height = QFontMetrics(font)
                           .boundingRect(room, Qt::TextWordWrap, withLineFeeds("\r\n" + quest + "\r"))
                           .height();
    return {static_cast<double>(screen.width()),
            screen.height() - (2.0 * kGap + ui::twips(height) + kButtonBar)};
}

/// One object column with its statements, prepared once for all items.
struct ColumnWalk {
    ColumnWalk(const db::Database& database, const ObjectColumn& column)
        : isContent(column.table == "OpenClose"),
          group(column.table == "CloseOtvet" || column.reference == "element2" ? DisplayOptions::Elements
                                                                               : DisplayOptions::Content),
          rows(database.prepare(
              QString("SELECT d.rowid, d.%1, %2 FROM %3 d JOIN TestZad USING (idTZ) "
                      "WHERE d.idTZ = ? AND %4 ORDER BY d.rowid")
                  .arg(column.reference, boxColumns(column), column.table, column.condition))),
          store(database.prepare(
              QString("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(column.table, column.picture)))
    {
    }

    /// Where the width and height of the object's box are stored, as fractions of the free area.
    static QString boxColumns(const ObjectColumn& column)
    {
        if (column.table == "OpenClose")
            return "width, heigth";
        return column.reference == "element2" ? "Element2Width, Element2Height"
                                              : "ElementWidth, ElementHeight";
    }

    bool isContent;
    DisplayOptions::Group group;
    db::Statement rows;
    db::Statement store;
};

struct ItemRow {
    ItemId idTZ;
    int tipTZ;
    QString nameTZ;
    QString quest;
};

class ObjectConverter {
public:
    ObjectConverter(Bank& bank, QSize screen)
        : m_bank(bank), m_screen(screen), m_pictures(bank),
          m_addImage(bank.database().prepare("INSERT INTO Image (image) VALUES (?)"))
    {
        m_defaults = LoaderOptions(kDefaultOptionsId);
        for (const db::Row& row : bank.database().query("SELECT idtz FROM ZEBoptions"))
            m_withOwnOptions.insert(row.integer(0));
    }

    void ConvertTZOle(const ItemRow& item)
    {
        const DisplayOptions options =
            m_withOwnOptions.contains(item.idTZ) ? LoaderOptions(item.idTZ) : m_defaults;
        for (const ObjectColumn& column : objectColumns(item.tipTZ))
            convertColumn(item, column, options);
    }

    std::vector<FailedObject> takeFailures() { return std::move(m_failures); }

private:
    /// A row that is missing or incomplete gives the defaults.
    DisplayOptions LoaderOptions(ItemId id) const
    {
        try {
            return readDisplayOptions(m_bank, id).value_or(m_defaults);
        } catch (const Failure& failure) {
            if (failure.number() != ErrorNumber::RowMissing)
                throw;
            return m_defaults;
        }
    }

    void convertColumn(const ItemRow& item, const ObjectColumn& column, const DisplayOptions& options)
    {
        ColumnWalk& walk =
            m_walks.try_emplace(column.table + column.reference, m_bank.database(), column).first->second;
        const StyleGroup& group = options.groups[walk.group];
        PictureStyle style{.back = group.opaque ? group.backColor : options.formBackColor,
                           .contour = group.contour};
        const QSizeF free =
            group.realSize ? QSizeF()
                           : MeasureFraza(item.quest, options.groups[DisplayOptions::Question], m_screen);

        bool hasRows = false;
        for (const db::Row& row : walk.rows.bind(item.idTZ)) {
            hasRows = true;
            const ObjectId id = leadingInteger(row.text(1));
            if (column.mayBeEmpty && id <= 0)
                continue;
            if (!group.realSize)
                style.box = {free.width() * row.single(2), free.height() * row.single(3)};

            const PictureMaker::Outcome outcome = m_pictures.OleToImage(id, style);
            if (outcome.png.isEmpty()) {
                AddProtokolLine(item, outcome.ErrorText);
            } else {
                m_addImage.bind(outcome.png).run();
                walk.store.bind(m_bank.database().lastInsertId(), row.integer64(0)).run();
            }
        }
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
    std::map<QString, ColumnWalk> m_walks;
    DisplayOptions m_defaults;
    QSet<ItemId> m_withOwnOptions;
    std::vector<FailedObject> m_failures;
};

} // namespace

std::vector<FailedObject> convertObjects(Bank& bank, QSize screen, const ProgressReport& report)
{
    ObjectConverter converter(bank, screen);
    const double steps = bank.database().queryInteger("SELECT count(*) FROM TestZad").value_or(0) + 1;
    int done = 1;
    report({ConversionProgress::Stage::Objects, done / steps});
    for (const db::Row& row : bank.database().query("SELECT idTZ, tipTZ, nameTZ, quest FROM TestZad")) {
        converter.ConvertTZOle({row.integer(0), row.integer(1), row.text(2), row.text(3)});
        report({ConversionProgress::Stage::Objects, ++done / steps});
    }
    return converter.takeFailures();
}

} // namespace zeb
