/*
 * Builds the correct answer to an item and the texts that go with it. The form of the answer
 * depends on which type the item's body holds; for matching items blankAnswer() numbers one group
 * and numberPartners() carries those numbers over to the other.
 */
#include "presentation/Answers.h"

#include "presentation/Elements.h"

#include <algorithm>

namespace zeb {
namespace {

QString braced(const QString& text)
{
    return u'{' + text + u'}';
}

void numberPartners(const SootvItem& item, std::vector<int>& numbers)
{
    const int numbered = numberedGroup(item);
    const auto& leaders = item.groups[numbered];
    const auto& partners = item.groups[1 - numbered];
    // `numbers` holds group 0 and then group 1, as blankAnswer() lays them out. With leaders of
    // pairs 7, 8 and partners of pairs 8, 7, 9, the numbers 1 2 0 0 0 become 1 2 2 1 0.
    const auto firstLeader = numbers.begin() + (numbered == 0 ? 0 : std::ssize(partners));
    auto number = numbers.begin() + (numbered == 0 ? std::ssize(leaders) : 0);
    for (const SootvItem::Member& partner : partners) {
        const auto leader = std::ranges::find(leaders, partner.pair, &SootvItem::Member::pair);
        if (!partner.element.isEmpty() && leader != leaders.end())
            *number = firstLeader[leader - leaders.begin()];
        ++number;
    }
}

} // namespace

QString withDottedBlank(QString content)
{
    const qsizetype blank = content.indexOf("###");
    return blank < 0 ? content + " ... " : content.replace(blank, 3, " ... ");
}

Answer correctAnswer(const Item& item)
{
    Answer answer;
    if (const auto* open = std::get_if<OpenItem>(&item.body)) {
        for (const QString& etalon : open->etalons)
            answer.typed += braced(etalon);
    } else if (const auto* closed = std::get_if<ClosedItem>(&item.body)) {
        for (const ClosedItem::Option& option : closed->options)
            answer.checked.push_back(option.correct);
    } else if (const auto* order = std::get_if<OrderItem>(&item.body)) {
        for (const OrderItem::Member& member : order->members)
            answer.numbers.push_back(member.inorder);
    } else if (const auto* sootv = std::get_if<SootvItem>(&item.body)) {
        answer = blankAnswer(item);
        numberPartners(*sootv, answer.numbers);
    }
    return answer;
}

QString ProtokolEtalon(const OpenItem& item)
{
    QString list;
    for (const QString& stored : item.etalons) {
        // An answer with an asterisk is skipped: "cat", "#$#" and "c*" give "{cat} { }".
        const QString etalon = trimBlanks(stored);
        if (!list.isEmpty())
            list += u' ';
        if (etalon == "#$#")
            list += "{ }";
        else if (!etalon.contains(u'*'))
            list += braced(etalon);
    }
    // If all were skipped, the first is shown as stored; value(0) yields an empty text when there
    // are none.
    return list.isEmpty() ? braced(item.etalons.value(0)) : list;
}

} // namespace zeb
