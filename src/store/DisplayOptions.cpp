/*
 * Converts a row of `ZEBoptions` to DisplayOptions and back. Both directions go by the position of
 * the columns: two leading ones, three style groups of equal width, then the form's background.
 * The order in readGroup, in writeDisplayOptions and in the schema must therefore change together.
 */
#include "store/DisplayOptions.h"

#include "base/Failure.h"
#include "base/Numbers.h"

namespace zeb {
namespace {

constexpr int kFirstStyleField = 2;
constexpr int kGroupFields = 12;
// The groups start at columns 2, 14 and 26, which puts this one at 2 + 3 * 12 = 38.
constexpr int kBackColorField = kFirstStyleField + DisplayOptions::GroupCount * kGroupFields;

// A stored colour has red in its lowest byte, then green, then blue.

QColor colorOf(float stored)
{
    // A float holds whole numbers exactly up to 16777216, so no 24-bit colour loses a digit on the
    // way.
    const int bgr = roundHalfEven(stored);
    return {bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff};
}

int storedColor(const QColor& color)
{
    // The default background 220, 238, 254 gives 220 + 238 * 256 + 254 * 65536 = 16707292. Alpha
    // is dropped.
    return color.red() | color.green() << 8 | color.blue() << 16;
}

StyleGroup readGroup(const Bank& bank, const db::Row& row, int first)
{
    // A number other than 1 or 2 is read as Left, so the enum holds only its named values.
    const int alignment = roundHalfEven(row.single(first + 11));
    return {.fontName = bank.ReadField(row, first),
            .fontSize = roundHalfEven(row.single(first + 1)),
            .bold = row.boolean(first + 2),
            .italic = row.boolean(first + 3),
            .underline = row.boolean(first + 4),
            .strikethru = row.boolean(first + 5),
            .foreColor = colorOf(row.single(first + 6)),
            .opaque = roundHalfEven(row.single(first + 7)) != 0,
            .backColor = colorOf(row.single(first + 8)),
            .realSize = row.boolean(first + 9),
            .contour = row.boolean(first + 10),
            .alignment = alignment == 1 || alignment == 2 ? TextAlignment(alignment) : TextAlignment::Left};
}

} // namespace

std::optional<DisplayOptions> readDisplayOptions(const Bank& bank, ItemId id)
{
    db::Statement row = bank.database().query("SELECT * FROM ZEBoptions WHERE idtz = ? ORDER BY idnabor", id);
    if (!row.next())
        return std::nullopt;

    for (int column = kFirstStyleField; column <= kBackColorField; ++column) {
        // A Null is let through for Text fields alone, since an empty font name is written as
        // Null.
        if (row.isNull(column) && tableDef(u"ZEBoptions").fields[column].type != FieldType::Text)
            throw Failure(ErrorNumber::RowMissing, "Параметры отображения задания заполнены не полностью.");
    }

    DisplayOptions options;
    for (int group = 0; group < DisplayOptions::GroupCount; ++group)
        options.groups[group] = readGroup(bank, row, kFirstStyleField + group * kGroupFields);
    options.formBackColor = colorOf(row.single(kBackColorField));
    return options;
}

void writeDisplayOptions(Bank& bank, ItemId id, const DisplayOptions& options)
{
    const TableDef& table = tableDef(u"ZEBoptions");
    Fields fields{{"idtz", id}};
    const auto add = [&](std::initializer_list<db::Value> values) {
        // The field's name follows from how many are already there: with `idtz` in place, the
        // first value goes to schema field 2. A value left out or added would shift all those
        // after it.
        for (const db::Value& value : values)
            fields.push_back({table.fields[fields.size() + 1].name, value});
    };
    for (const StyleGroup& g : options.groups) {
        add({g.fontName.isEmpty() ? db::Value() : g.fontName, g.fontSize, g.bold, g.italic, g.underline,
             g.strikethru, storedColor(g.foreColor), g.opaque, storedColor(g.backColor), g.realSize,
             g.contour, g.alignment});
    }
    add({storedColor(options.formBackColor)});

    // The insert reuses the same fields, which is why `idtz` is among them although the update
    // already selects by it.
    if (bank.update(table.name, fields, "idtz = ?", {id}) == 0)
        bank.insert(table.name, fields);
}

} // namespace zeb
