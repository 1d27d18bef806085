/*
 * Draws an item once with present(), then brings its circles, typed text and blank up to date with
 * the attempt at each follow(). The text after the blank doubles as the sign that there is one to
 * fill.
 */
#include "testing/windows/AttemptView.h"

namespace zeb {
namespace {

constexpr QStringView kBlank = u"###";

// The order of the checks matters: Selected or Numbered is reached only by a numbered circle that
// has no partner yet.
CircleLook lookOf(const Attempt& attempt, int index)
{
    const std::vector<int>& numbers = attempt.answer().numbers;
    if (numbers[index] == 0)
        return CircleLook::Plain;
    if (attempt.item().family() == Family::Order)
        return CircleLook::Ordered;
    if (!attempt.isNumbered(index))
        return CircleLook::Partner;
    if (attempt.partnerOf(index))
        return CircleLook::Connected;
    return attempt.SootvSelection() == index ? CircleLook::Selected : CircleLook::Numbered;
}

} // namespace

void AttemptView::present(const Attempt& attempt)
{
    ViewTZ(attempt.item());
    // Cleared before the search, or follow() would put an earlier item's text into one that has no
    // blank.
    SodergTZtwo.clear();
    const auto* open = std::get_if<OpenItem>(&attempt.item().body);
    if (const qsizetype blank = open ? open->content.text.indexOf(kBlank) : -1; blank >= 0) {
        SodergTZone = open->content.text.left(blank);
        // With the blank at position 5, the tail starts at 8.
        SodergTZtwo = open->content.text.mid(blank + kBlank.size());
        showInBlank({});
    }
}

void AttemptView::follow(const Attempt& attempt)
{
    const Answer& answer = attempt.answer();
    showAnswer(answer);
    for (int index = 0; index < std::ssize(answer.numbers); ++index)
        setCircleLook(index, lookOf(attempt, index));
    // A blank at the very end of the text stays as it is.
    if (!SodergTZtwo.isEmpty())
        showInBlank(SqueezeSpaces(answer.typed));
    setAnswerEnabled(!attempt.verdict());
}

void AttemptView::showInBlank(const QString& text)
{
    setContentText(SodergTZone + u' ' + (text.isEmpty() ? "..." : text) + u' ' + SodergTZtwo);
}

} // namespace zeb
