/*
 * Reads the tests of a bank and their compositions, and turns a test back into fields for storing.
 * kSelectRegim fixes the column positions that regimOf decodes, and regimFields is the counterpart
 * for writing, so a change to a stored field touches all three. Codes outside their range fall
 * back to the defaults of Regim. Only liftTreeTest writes to the bank, and it starts no
 * transaction itself.
 */
#include "store/Regim.h"

#include "base/Numbers.h"
#include "store/Structure.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace zeb {
namespace {

// regimOf reads these columns by position, so inserting one in the middle shifts the numbers
// there. The space at the end lets the callers append their clause.
constexpr auto kSelectRegim =
    "SELECT idTest, TestName, opt02, opt03, opt05, opt06, opt07, opt08, opt09, opt10, "
    "opt14, ShkalaLevel, meraZachet, OrderNodes, IMT FROM Regim ";

using Flags = std::array<bool, 3>;

/// An empty text counts as Null, which is what the converter makes of it.
Flags flagsOf(const QString& text)
{
    if (text.isEmpty())
        return {true, true, true};
    // Past the end of a short text mid() gives an empty string, so "1" reads as true, false,
    // false.
    return {text.mid(0, 1) == "1", text.mid(1, 1) == "1", text.mid(2, 1) == "1"};
}

// Gives three characters for any flags, {true, false, true} becoming "101", which meets the
// schema's checks on opt02 and opt10: not empty and at most three long.
QString flagsText(const Flags& flags)
{
    QString text;
    for (const bool flag : flags)
        text += flag ? u'1' : u'0';
    return text;
}

// Leaves the code untouched for a value outside 1 to `last`, so the default set by Regim stays.
// With Display::TesteeChooses as the last, 3 is taken, while 0 and 4 are ignored.
template <typename Code>
void readCode(Code& code, int stored, Code last)
{
    if (stored >= 1 && stored <= static_cast<int>(last))
        code = static_cast<Code>(stored);
}

Regim regimOf(const Bank& bank, const db::Row& row)
{
    Regim regim;
    regim.idTest = row.integer(0);
    regim.TestName = bank.ReadField(row, 1);
    regim.controlModes = flagsOf(bank.ReadField(row, 2));
    readCode(regim.algorithm, row.integer(3), Algorithm::Attestation);
    readCode(regim.timeMode, row.integer(4), TimeMode::TesteeChooses);
    regim.minutes = row.single(5);
    readCode(regim.verdicts, row.integer(6), Display::TesteeChooses);
    readCode(regim.timer, row.integer(7), Display::TesteeChooses);
    readCode(regim.counter, row.integer(8), Display::TesteeChooses);
    const Flags shown = flagsOf(bank.ReadField(row, 9));
    regim.ocenka = {shown[0], shown[1], shown[2]};
    readCode(regim.rezultAlg, row.integer(10), RezultAlg::WithDifficulty);
    // An empty text, which is what the converter makes of a Null, is the built-in scale of the scale reader.
    if (!row.isNull(11))
        regim.ShkalaLevel = bank.ReadField(row, 11);
    // The Null has to be caught here to keep the optional empty: no value of the test's own
    // differs from a stored 0.
    if (!row.isNull(12))
        regim.meraZachet = row.integer(12);
    regim.OrderNodes = row.boolean(13, true);
    regim.IMT = row.boolean(14);
    return regim;
}

} // namespace

std::vector<Regim> readRegims(const Bank& bank)
{
    std::vector<Regim> regims;
    for (const db::Row& row : bank.database().query(QString(kSelectRegim) + "ORDER BY idTest"))
        regims.push_back(regimOf(bank, row));
    return regims;
}

std::optional<Regim> readRegim(const Bank& bank, TestId id)
{
    db::Statement row = bank.database().query(QString(kSelectRegim) + "WHERE idTest = ?", id);
    return row.next() ? std::optional(regimOf(bank, row)) : std::nullopt;
}

Fields regimFields(const Regim& regim)
{
    return {{"TestName", regim.TestName},
            {"opt02", flagsText(regim.controlModes)},
            {"opt03", regim.algorithm},
            {"opt05", regim.timeMode},
            {"opt06", regim.minutes},
            {"opt07", regim.verdicts},
            {"opt08", regim.timer},
            {"opt09", regim.counter},
            {"opt10", flagsText({regim.ocenka.zachet, regim.ocenka.mark, regim.ocenka.rating})},
            {"opt14", regim.rezultAlg},
            {"ShkalaLevel", regim.ShkalaLevel},
            {"meraZachet", regim.meraZachet},
            {"OrderNodes", regim.OrderNodes},
            {"IMT", regim.IMT}};
}

std::vector<TestNode> readTreeTest(const Bank& bank, TestId id)
{
    std::vector<TestNode> nodes;
    for (
        const db::Row& row : bank.database().query(
            "SELECT id1, id2, id3, procent, NodesOrder FROM TreeTest WHERE idTest = ? ORDER BY NodesOrder, id",
            id))
        nodes.push_back({readNodeId(row, 0), row.integer(3), row.integer(4)});
    return nodes;
}

// Groups the rows by test and target node, merges the groups, then clears the column. For level 3,
// rows (1, 2, 5) with count 3, place 4 and (1, 2, 6) with count 2, place 1 both map to (1, 2, 0):
// the first keeps its id and gets count 5, place 1, and the second is deleted.
void liftTreeTest(Bank& bank, int level)
{
    struct Merged {
        int firstId = 0;
        int count = 0;
        int order = 0;
        bool lifted = false; ///< one of the rows named a node of the level
        std::vector<int> others;
    };
    db::Database& database = bank.database();
    std::map<std::pair<TestId, NodeId>, Merged> rows;
    // Reading by id makes the row with the smallest id the one that a group keeps. The loop ends
    // before the first write, so no query is open on the table while it changes.
    for (const db::Row& row :
         database.query("SELECT id, idTest, id1, id2, id3, procent, NodesOrder FROM TreeTest ORDER BY id")) {
        const NodeId node = readNodeId(row, 2);
        NodeId target = node;
        (level == 1 ? target.id1 : level == 2 ? target.id2 : target.id3) = 0;
        const auto [found, first] = rows.try_emplace({row.integer(1), target});
        Merged& merged = found->second;
        if (first) {
            merged = {row.integer(0), row.integer(5), row.integer(6)};
        } else {
            merged.others.push_back(row.integer(0));
            merged.count += row.integer(5);
            merged.order = std::min(merged.order, row.integer(6));
        }
        merged.lifted = merged.lifted || target != node;
    }

    db::Statement keep = database.prepare("UPDATE TreeTest SET procent = ?, NodesOrder = ? WHERE id = ?");
    db::Statement drop = database.prepare("DELETE FROM TreeTest WHERE id = ?");
    for (const Merged& merged : rows | std::views::values) {
        // A group of one row needs only the final UPDATE. Rows that shared a node before the lift
        // stay separate unless a lifted row joins them.
        if (!merged.lifted || merged.others.empty())
            continue;
        keep.bind(merged.count, merged.order, merged.firstId).run();
        for (const int id : merged.others)
            drop.bind(id).run();
    }
    // IS NOT also matches a Null, which <> would pass over, so the column holds 0 in every row
    // afterwards.
    database.execute(QString("UPDATE TreeTest SET id%1 = 0 WHERE id%1 IS NOT 0").arg(level));
}

int wholeMinutes(float minutes)
{
    // 2.5 gives 2 and 3.5 gives 4; 0.5 gives 0, as does any negative value, and so means no limit.
    return std::max(roundHalfEven(minutes), 0);
}

} // namespace zeb
