/*
 * Judges an answer against the item's own data. CheckOtvet picks the checker by the form held in
 * item.body, and an item of no known form gets Verdict::None. The closed, ordering and matching
 * checkers first look whether the answer is complete and return Skipped if not; the open one has
 * no such case and gives Correct or Wrong even for empty text.
 */
#include "testing/Checking.h"

#include <algorithm>
#include <string>

namespace zeb {
namespace {

constexpr std::u32string_view kAnyEnding = U"#$#";
constexpr char32_t kAnyCharacter = U'*';

Verdict correctIf(bool correct)
{
    return correct ? Verdict::Correct : Verdict::Wrong;
}

/// Character by character, so that a word keeps its length.
std::u32string upperCase(const QString& word)
{
    // UTF-32 gives each code point one place, so "*" also stands for a character that takes two
    // UTF-16 units.
    std::u32string letters = word.toStdU32String();
    for (char32_t& letter : letters)
        letter = QChar::toUpper(letter);
    return letters;
}

bool wordMatches(const QString& reference, const QString& typed)
{
    std::u32string pattern = upperCase(reference);
    std::u32string word = upperCase(typed);
    // "CAT#$#" is cut to "CAT" and "cats" to the same length, so they match. "ca" is padded and
    // fails at the T, while "CA*#$#" accepts it.
    if (pattern.ends_with(kAnyEnding)) {
        pattern.resize(pattern.size() - kAnyEnding.size());
        if (pattern.empty())
            return word.empty();
        word.resize(pattern.size(), U'\0'); // only a "*" matches a character that is missing
    }
    return std::ranges::equal(pattern, word, [](char32_t wanted, char32_t given) {
        return wanted == kAnyCharacter || wanted == given;
    });
}

bool etalonMatches(const QString& etalon, const QString& answer)
{
    const QString reference = trimBlanks(etalon);
    // The empty answer is settled before the words are compared; otherwise "*#$#" would accept it,
    // because the padding of a missing character satisfies "*".
    if (answer.isEmpty())
        return reference.toStdU32String() == kAnyEnding;
    // Both sides must have the same number of words, in the same order.
    return std::ranges::equal(reference.split(u' '), answer.split(u' '), wordMatches);
}

} // namespace

Verdict CheckOtvet(const Item& item, const Answer& answer)
{
    if (const auto* open = std::get_if<OpenItem>(&item.body))
        return CheckOpenOtvet(*open, answer.typed);
    if (const auto* closed = std::get_if<ClosedItem>(&item.body))
        return CheckCloseOtvet(*closed, answer.checked);
    if (const auto* order = std::get_if<OrderItem>(&item.body))
        return CheckOrderOtvet(*order, answer.numbers);
    if (const auto* sootv = std::get_if<SootvItem>(&item.body))
        return CheckSootvOtvet(*sootv, answer.numbers);
    return Verdict::None;
}

Verdict CheckOpenOtvet(const OpenItem& item, const QString& typed)
{
    const QString answer = SqueezeSpaces(typed);
    return correctIf(std::ranges::any_of(
        item.etalons, [&](const QString& etalon) { return etalonMatches(etalon, answer); }));
}

Verdict CheckCloseOtvet(const ClosedItem& item, const std::vector<bool>& checked)
{
    if (std::count(checked.begin(), checked.end(), true) == 0)
        return Verdict::Skipped;
    for (size_t i = 0; i < item.options.size(); ++i) {
        const bool correct = item.options[i].correct;
        // A ticked wrong option fails at once; a correct one left unticked fails only if item.all
        // is set. With A and B correct and only A ticked, the verdict is Wrong with item.all and
        // Correct without it.
        if (checked.at(i) ? !correct : correct && item.all)
            return Verdict::Wrong;
    }
    return Verdict::Correct;
}

Verdict CheckOrderOtvet(const OrderItem& item, const std::vector<int>& numbers)
{
    if (std::ranges::count(numbers, 0) > 0)
        return Verdict::Skipped;
    // Numbers and members are compared place by place, so the members must stand in the order in
    // which the testee saw them.
    return correctIf(std::ranges::equal(numbers, item.members, {}, {}, &OrderItem::Member::inorder));
}

Verdict CheckSootvOtvet(const SootvItem& item, const std::vector<int>& numbers)
{
    const auto& [firsts, seconds] = item.groups;
    int links = 0;
    bool allRight = true;
    for (size_t i = 0; i < firsts.size(); ++i) {
        for (size_t j = 0; j < seconds.size(); ++j) {
            // The numbers of the first group come first and those of the second follow, hence the
            // offset. 0 means unconnected and must not link two elements.
            if (numbers.at(i) != 0 && numbers.at(i) == numbers.at(firsts.size() + j)) {
                ++links;
                allRight = allRight && firsts[i].pair == seconds[j].pair;
            }
        }
    }
    // With three complete pairs, two links are Skipped even if both are right. Links to elements
    // without a true partner count too, so three links are judged, and one bad link makes them
    // Wrong.
    return links < completePairCount(item) ? Verdict::Skipped : correctIf(allRight);
}

int completePairCount(const SootvItem& item)
{
    int count = 0;
    for (const SootvItem::Member& first : item.groups[0]) {
        // A pair with an empty element on either side is not demanded of the testee, who could not
        // complete it otherwise.
        for (const SootvItem::Member& second : item.groups[1])
            count += first.pair == second.pair && !first.element.isEmpty() && !second.element.isEmpty();
    }
    return count;
}

} // namespace zeb
