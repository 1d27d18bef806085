/*
 * Turns a matching item's two groups into rows of two sides and back, the row's place serving as
 * the pair number that joins them.
 */
#include "authoring/PairList.h"

#include <algorithm>

namespace zeb {
namespace {

// A pair takes up two elements.
constexpr int kMaxPairs = kMaxElements / 2;

bool hasBothSides(const PairList::Pair& pair)
{
    return !pair[0].isEmpty() && !pair[1].isEmpty();
}

} // namespace

PairList::PairList(const Item& item) : m_tipTZ(item.tipTZ)
{
    const auto& groups = std::get<SootvItem>(item.body).groups;
    // The first group sets the number of rows, and the pair numbers of both groups must lie below
    // it, since setSide throws on others.
    m_pairs.resize(groups[0].size());
    for (const int side : {0, 1}) {
        for (const auto& [element, pair] : groups[side])
            setSide(pair, side, element.text);
    }
}

std::optional<ui::Coded> PairList::add()
{
    if (size() >= kMaxPairs)
        return ui::Coded::TooManyPairs;
    m_pairs.emplace_back();
    return std::nullopt;
}

void PairList::DelPara(int place)
{
    m_pairs.erase(m_pairs.begin() + place);
}

bool PairList::isComplete() const
{
    return size() >= 3 && std::ranges::count_if(m_pairs, hasBothSides) >= 2;
}

std::optional<ui::Coded> PairList::tidy()
{
    std::erase(m_pairs, Pair{});
    int whole = 0;
    // Whole pairs keep their order, the others may not: x, y, W becomes W, y, x.
    for (Pair& pair : m_pairs) {
        if (hasBothSides(pair))
            std::swap(m_pairs[whole++], pair);
    }

    if (m_pairs.empty())
        return ui::Coded::NoContent;
    // Half may be incomplete: 2 whole pairs of 4 pass, 2 of 5 do not.
    if (2 * whole < size())
        return ui::Coded::TooManyIncompletePairs;
    return std::nullopt;
}

SootvItem PairList::item() const
{
    SootvItem item;
    for (const int side : {0, 1}) {
        for (int place = 0; place < size(); ++place)
            item.groups[side].push_back({{at(place)[side], groupIsObjects(m_tipTZ, side)}, place});
    }
    return item;
}

QString ParaOrdinal(int n)
{
    // 3 and 23 take "-ья", 13 takes "-ая".
    return QString::number(n) + (n % 10 == 3 && n != 13 ? "-ья" : "-ая");
}

} // namespace zeb
