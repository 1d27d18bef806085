/*
 * Chooses the items of a run from the bank. The ItemPool constructor turns the test's tree into
 * draws and loads the matching items by node. BuildTestSequence then runs SelectTZ for each draw
 * and appends the results, so it can be called again on the same list with another band. The
 * algorithm decides both which items a limited draw keeps and how the list is sorted.
 */
#include "testing/Sequence.h"

#include "store/Structure.h"

#include <algorithm>
#include <limits>

namespace zeb {
namespace {

bool liesIn(const SequenceRow& row, LevelBand band)
{
    // An item without a difficulty lies in no band, so a draw by band leaves it out.
    return row.difficulty && *row.difficulty >= band.lower && *row.difficulty <= band.upper;
}

} // namespace

std::vector<LevelBand> BuildLevelBands(const Shkala& scale)
{
    std::vector<LevelBand> bands;
    for (size_t i = 0; i < scale.size(); ++i) {
        // Shares 0.5, 0.7, 0.8 and 1 with marks a, b, b, c give the bands 0 to 0.5, 0.5 to 0.8 and
        // 0.8 to 1. The first grade opens a band in any case, so back() below has one to extend.
        if (i == 0 || scale[i].mark != scale[i - 1].mark)
            bands.push_back({.lower = i == 0 ? 0 : scale[i - 1].share});
        bands.back().upper = scale[i].share;
    }
    return bands;
}

ItemPool::ItemPool(const Bank& bank, const Regim& regim)
    : m_algorithm(regim.algorithm), m_orderNodes(regim.OrderNodes)
{
    const std::vector<TestNode> tree = readTreeTest(bank, regim.idTest);
    for (const TestNode& row : tree) {
        if (row.count > 0)
            m_draws.push_back({row.node, static_cast<size_t>(row.count)});
    }
    // This asks for an empty tree, not for empty draws: a composition whose counts are all 0 draws
    // nothing, rather than the whole bank.
    if (tree.empty())
        m_draws.push_back({NodeId(), std::numeric_limits<size_t>::max()});
    // Every drawn node gets an entry, even if no item follows. The loop below can thus skip items
    // of other nodes, and at() in SelectTZ finds its key.
    for (const Draw& draw : m_draws)
        m_items.try_emplace(draw.node);

    const QString query("SELECT id1, id2, id3, idTZ, baseTZ, mera1, %1 FROM TestZad ORDER BY idTZ");
    for (const db::Row& row : bank.database().query(query.arg(regim.IMT ? "mera3" : "mera2"))) {
        const auto node = m_items.find(tree.empty() ? NodeId() : readNodeId(row, 0));
        if (node != m_items.end())
            node->second.push_back(
                {row.integer(3), row.boolean(4), row.optionalSingle(5), row.optionalSingle(6)});
    }
}

void ItemPool::BuildTestSequence(TestingList& list, std::optional<LevelBand> band, Random& random) const
{
    // An item on a band's bound lies in the next band too, but a run lists it once: its testee never sees it
    // twice, and its results count it once.
    std::set<ItemId> listed;
    for (const SequenceRow& row : list)
        listed.insert(row.idTZ);
    for (const Draw& draw : m_draws) {
        const TestingList drawn = SelectTZ(draw, band, listed, random);
        list.insert(list.end(), drawn.begin(), drawn.end());
    }
    if (!m_orderNodes) {
        // The sorts are stable, so shuffling first leaves items of equal measure in random order.
        // For an algorithm that sort() does not handle, the shuffle is the final order.
        std::ranges::shuffle(list, random);
        sort(list);
    }
}

TestingList ItemPool::SelectTZ(const Draw& draw, std::optional<LevelBand> band,
                               const std::set<ItemId>& listed, Random& random) const
{
    TestingList rows;
    std::ranges::copy_if(m_items.at(draw.node), std::back_inserter(rows), [&](const SequenceRow& row) {
        return (!band || liesIn(row, *band)) && !listed.contains(row.idTZ);
    });
    // The order matters before the cut: these two keep the lowest items of the node, the others a
    // random sample.
    if (m_algorithm == Algorithm::Sequential || m_algorithm == Algorithm::ByDifficulty)
        sort(rows);
    else
        std::ranges::shuffle(rows, random);
    // Without the minimum, resize would fill a short draw up with blank rows.
    rows.resize(std::min(rows.size(), draw.count));
    return rows;
}

/// Items without the measure come first. The adaptive runs go from the hardest item down, and of two equally
/// hard ones the later comes first.
void ItemPool::sort(TestingList& list) const
{
    if (m_algorithm == Algorithm::Sequential) {
        // An empty optional compares below any number, which puts unmeasured items in front.
        std::ranges::stable_sort(list, {}, &SequenceRow::mera1);
    } else if (m_algorithm == Algorithm::ByDifficulty) {
        std::ranges::stable_sort(list, {}, &SequenceRow::difficulty);
    } else if (isAdaptive(m_algorithm)) {
        std::ranges::reverse(list);
        std::ranges::stable_sort(list, std::greater(), &SequenceRow::difficulty);
    }
}

} // namespace zeb
