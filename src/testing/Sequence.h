#pragma once

#include "base/Random.h"
#include "store/Regim.h"
#include "store/Shkala.h"
#include "testing/Checking.h"

#include <map>
#include <set>

// Which items a run presents, and in what order.

namespace zeb {

/// An item of a run, and what has become of it.
struct SequenceRow {
    ItemId idTZ = 0;
    bool baseTZ = false;
    std::optional<float> mera1;      ///< its number in the item list
    std::optional<float> difficulty; ///< by the measure that the test uses
    Verdict verdict = Verdict::None;
    int presentations = 0;
    bool done = false; ///< it needs no further presentation
};

using TestingList = std::vector<SequenceRow>;

/// A range of difficulties. Both ends belong to it.
struct LevelBand {
    float lower = 0;
    float upper = 0;

    bool operator==(const LevelBand&) const = default;
};

/// One band for each run of neighbouring grades with the same mark, the easiest first.
std::vector<LevelBand> BuildLevelBands(const Shkala& scale);

/// Whether the algorithm draws from one band at a time and may end before its last item.
inline bool isAdaptive(Algorithm algorithm)
{
    return algorithm == Algorithm::Classification || algorithm == Algorithm::Attestation;
}

/// The items that a test can draw. They are read once, so that a further draw does not keep the testee
/// waiting.
class ItemPool {
public:
    /// A test without a composition draws the whole bank.
    ItemPool(const Bank& bank, const Regim& regim);

    /// Appends a draw from every node, of the band's items if one is given, leaving out the items that the
    /// list holds already. Unless the test keeps the order of its nodes, the whole list is then put into the
    /// algorithm's order.
    void BuildTestSequence(TestingList& list, std::optional<LevelBand> band, Random& random) const;

private:
    struct Draw {
        NodeId node;
        size_t count;
    };

    TestingList SelectTZ(const Draw& draw, std::optional<LevelBand> band, const std::set<ItemId>& listed,
                         Random& random) const;
    void sort(TestingList& list) const;

    Algorithm m_algorithm;
    bool m_orderNodes;
    std::vector<Draw> m_draws;
    std::map<NodeId, TestingList> m_items;
};

} // namespace zeb
