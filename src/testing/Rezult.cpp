#include "testing/Rezult.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zeb {
namespace {

constexpr int kUsualPassLevel = 1;

/// Sums of whole units, so that a rating is an exact fraction and its halves are real halves.
struct Score {
    std::int64_t earned = 0;
    std::int64_t attainable = 0;

    /// The rating as a share, as precise as the bounds that it is compared with.
    float share() const { return attainable > 0 ? toSingle(double(earned) / double(attainable)) : 0; }

    /// The rating in hundredths of a per cent, a half going to the even neighbour.
    std::int64_t hundredthsOfPercent() const
    {
        if (attainable <= 0)
            return 0;
        constexpr std::int64_t kWhole = 10'000;
        const std::int64_t quotient = kWhole * earned / attainable;
        const std::int64_t twiceRest = 2 * (kWhole * earned % attainable);
        const bool up = twiceRest > attainable || (twiceRest == attainable && quotient % 2 != 0);
        return quotient + (up ? 1 : 0);
    }
};

/// A difficulty counts as the decimal that was typed, in units of its seventh decimal: a float's errors would
/// add up to just below a bound, or to just beside a half.
std::int64_t weightOf(const SequenceRow& row, RezultAlg algorithm)
{
    constexpr double kUnitsPerOne = 1e7;
    if (algorithm != RezultAlg::WithDifficulty)
        return 1;
    return std::llround(std::clamp(double(row.difficulty.value_or(0)), 0.0, 1.0) * kUnitsPerOne);
}

Score scoreOf(const TestingList& list, const Regim& regim)
{
    Score score;
    for (const SequenceRow& row : list) {
        const bool correct = row.verdict == Verdict::Correct;
        if (regim.rezultAlg == RezultAlg::WithBaseItems && row.baseTZ && !correct)
            return {};
        const std::int64_t weight = weightOf(row, regim.rezultAlg);
        if (correct)
            score.earned += weight;
        if (row.presentations > 0 || !isAdaptive(regim.algorithm))
            score.attainable += weight;
    }
    return score;
}

/// `level` is the number of the lowest grades that fail.
bool passes(float rating, const Shkala& scale, int level)
{
    return level <= 0 || (level < std::ssize(scale) && rating >= scale[level - 1].share);
}

} // namespace

Shkala scaleOf(const Regim& regim)
{
    const QString text = regim.ShkalaLevel.value_or(kUsualScale);
    const bool sound = isBlank(text) || (hasEvenFields(text) && trimBlanks(text).endsWith(u'#'));
    return ParseShkala(sound ? text : kUsualScale);
}

Assessment CalcRezult(const TestingList& list, const Regim& regim)
{
    const Score score = scoreOf(list, regim);
    const float rating = score.share();
    const Shkala scale = scaleOf(regim);
    const auto grade = std::ranges::find_if(scale, [&](const Grade& band) { return band.share > rating; });
    return {.passed = passes(rating, scale, regim.meraZachet.value_or(kUsualPassLevel)),
            .grade = grade != scale.end() ? *grade : scale.back(),
            .percent = toSingle(double(score.hundredthsOfPercent()) / 100)};
}

AnswerCounts countAnswers(const TestingList& list, TimeMode timeMode)
{
    AnswerCounts counts;
    for (const SequenceRow& row : list) {
        ++counts.total;
        if (row.presentations > 0)
            ++counts.presented;
        if (row.verdict == Verdict::Correct)
            ++counts.correct;
        else if (row.verdict == Verdict::Wrong)
            ++counts.wrong;
        else if (row.presentations > 0 || timeMode == TimeMode::WholeTest)
            ++counts.unanswered;
    }
    return counts;
}

std::array<float, 3> answerShares(const AnswerCounts& counts)
{
    constexpr int kPerMille = 1000;
    const double sum = counts.correct + counts.wrong + counts.unanswered;
    if (sum == 0)
        return {};
    const auto shareOf = [sum](double count) { return roundHalfEven(kPerMille * count / sum); };
    const auto percent = [](int perMille) { return toSingle(perMille / 10.0); };
    const int wrong = shareOf(counts.wrong);
    const int unanswered = shareOf(counts.unanswered);
    return {percent(kPerMille - wrong - unanswered), percent(wrong), percent(unanswered)};
}

} // namespace zeb
