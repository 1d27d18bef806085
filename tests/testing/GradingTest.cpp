/*
 * Checks the rating, grade and pass mark that CalcRezult draws from a list of rows, and the scales
 * and answer counts around it. The lists are built in memory from strings of verdicts; a TestBank
 * comes in only where the point is what a stored row turns into when it is read. assess folds a
 * result into one text, such as "65 4 +", so that a line compares all three values at once.
 */
#include "support/TestBank.h"
#include "support/Testing.h"
#include "testing/Rezult.h"

namespace zeb::test {
namespace {

using ::testing::ElementsAre;

/// A row for each letter: V correct, N wrong, S skipped, "-" never presented.
TestingList listOf(const std::string& verdicts, const std::vector<float>& difficulties = {})
{
    TestingList list;
    for (const char letter : verdicts) {
        // The place in "-VNS" is the value of the verdict, so the string must keep the order of
        // the enumeration.
        list.push_back(
            {.verdict = Verdict(std::string("-VNS").find(letter)), .presentations = letter != '-'});
        // Rows beyond the end of the difficulties keep the default one.
        if (list.size() <= difficulties.size())
            list.back().difficulty = difficulties[list.size() - 1];
    }
    return list;
}

TestingList listOf(int correct, int total)
{
    return listOf(std::string(correct, 'V') + std::string(total - correct, 'N'));
}

QString assess(const TestingList& list, const Regim& regim = {})
{
    const auto [passed, grade, percent] = CalcRezult(list, regim);
    return numberText(percent) + u' ' + grade.mark + (passed ? " +" : " -");
}

TEST(Grading, ARatingAtABoundGetsTheGradeAboveIt)
{
    EXPECT_EQ(assess(listOf(0, 10)), "0 2 -");
    EXPECT_EQ(assess(listOf(49, 100)), "49 2 -");
    EXPECT_EQ(assess(listOf(5, 10)), "50 3 +");
    EXPECT_EQ(assess(listOf(13, 20)), "65 4 +");
    EXPECT_EQ(assess(listOf(2, 3)), "66,67 4 +");
    EXPECT_EQ(assess(listOf(7, 10)), "70 4 +");
    EXPECT_EQ(assess(listOf(8, 10)), "80 5 +");
    EXPECT_EQ(assess(listOf(300, 300)), "100 5 +");
    // 1 of 160 is 0.625 percent.
    EXPECT_EQ(assess(listOf(1, 160)), "0,62 2 -") << "a half goes to the even neighbour";
    EXPECT_EQ(assess({}), "0 2 -");
}

TEST(Grading, ThePassLevelCountsTheGradesThatFail)
{
    // The level is the number of grades, from the lowest, that do not pass: with 3, the grades 2,
    // 3 and 4 fail and only 5 passes. A level as large as the scale or larger lets nobody pass.
    EXPECT_EQ(assess(listOf(0, 10), {.meraZachet = 0}), "0 2 +");
    EXPECT_EQ(assess(listOf(7, 10), {.meraZachet = 3}), "70 4 -");
    EXPECT_EQ(assess(listOf(8, 10), {.meraZachet = 3}), "80 5 +");
    EXPECT_EQ(assess(listOf(10, 10), {.meraZachet = 4}), "100 5 -");
    EXPECT_EQ(assess(listOf(10, 10), {.meraZachet = 200}), "100 5 -");
}

TEST(Grading, AnAdaptiveRunIsRatedByWhatWasPresented)
{
    // Two of six are correct, and two of the four presented. By difficulty it is 1.5 of 3.0 for
    // the whole list and 1.5 of 2.0 for the presented rows, hence 33.33, 50, 50 and 75.
    const TestingList list = listOf("VVNS--", {0.9F, 0.6F, 0.3F, 0.2F, 0.5F, 0.5F});
    constexpr auto kAdaptive = Algorithm::Attestation;
    constexpr auto kWeighted = RezultAlg::WithDifficulty;
    EXPECT_EQ(assess(list), "33,33 2 -");
    EXPECT_EQ(assess(list, {.algorithm = kAdaptive}), "50 3 +");
    EXPECT_EQ(assess(list, {.rezultAlg = kWeighted}), "50 3 +");
    EXPECT_EQ(assess(list, {.algorithm = kAdaptive, .rezultAlg = kWeighted}), "75 4 +");
    EXPECT_EQ(assess(listOf("VVV"), {.rezultAlg = kWeighted}), "0 2 -") << "no difficulties at all";
}

TEST(Grading, DifficultiesThatAddUpToABoundReachIt)
{
    // The two correct items add up to 0.8 of 1.0, but as single-precision numbers their sum may
    // fall just short. The rating must still reach 80, or the grade would drop to 4.
    for (int first = 1; first < 80; ++first) {
        const TestingList list =
            listOf("VVN", {toSingle(first / 100.0), toSingle((80 - first) / 100.0), 0.2F});
        EXPECT_EQ(assess(list, {.rezultAlg = RezultAlg::WithDifficulty}), "80 5 +") << first;
    }
}

TEST(Grading, AWeightedRatingRoundsAnExactHalfToTheEvenNeighbour)
{
    const Regim weighted{.rezultAlg = RezultAlg::WithDifficulty};
    EXPECT_EQ(assess(listOf("VNNN", {0.25F, 0.45F, 0.45F, 0.45F}), weighted), "15,62 2 -"); // 0.25 of 1.6
    EXPECT_EQ(assess(listOf("VVNN", {0.1F, 0.35F, 0.45F, 0.7F}), weighted), "28,12 2 -");   // 0.45 of 1.6
    EXPECT_EQ(assess(listOf("VVNN", {0.1F, 0.45F, 0.35F, 0.7F}), weighted), "34,38 2 -");   // 0.55 of 1.6
}

TEST(Grading, OneMissedBaseItemMakesTheRatingZero)
{
    // The last row is the base item. An error elsewhere leaves 4 of 5, but a wrong or unseen base
    // item brings the rating to zero.
    const std::pair<const char*, QString> cases[] = {
        {"VVVNV", "80 5 +"}, {"VVVVN", "0 2 -"}, {"VVVV-", "0 2 -"}};
    for (const auto& [verdicts, expected] : cases) {
        TestingList list = listOf(verdicts);
        list.back().baseTZ = true;
        EXPECT_EQ(assess(list, {.rezultAlg = RezultAlg::WithBaseItems}), expected) << verdicts;
        EXPECT_EQ(assess(list), "80 5 +");
    }
}

TEST(Grading, AMalformedScaleTakesTheUsualOne)
{
    EXPECT_EQ(scaleOf({}).back(), (Grade{"5", "отлично", 1}));
    // An empty text and a malformed one do not end alike: the first gives the scale of
    // ParseShkala({}), the second that of a default Regim.
    EXPECT_EQ(scaleOf({.ShkalaLevel = ""}), ParseShkala({}));
    // A usable scale closes each mark, name and bound with "#"; these lack a bound, the last "#"
    // or the rest of a grade.
    for (const char* text : {"вздор", "2#плохо#", "2#плохо#0.5#3#хорошо#1", "2#плохо#0.5#3"})
        EXPECT_EQ(scaleOf({.ShkalaLevel = text}), scaleOf({})) << text;
}

TEST(Grading, AnEmptyScaleInATestFileIsTheBuiltInOne)
{
    TestBank file(FileKind::TestFile);
    const TestId id = file.addTest({.ShkalaLevel = ""}, {}); // what the converter makes of a Null
    EXPECT_EQ(scaleOf(readRegim(file.bank(), id).value()), ParseShkala({}));
    EXPECT_EQ(ParseShkala({}).back(), (Grade{"5", "олично", 1}));
}

TEST(Grading, NullsInATestsRowTakeANewTestsValues)
{
    TestBank file;
    file.database().execute("INSERT INTO Regim (TestName) VALUES ('Пустой')");
    const TestId id = file.number("SELECT idTest FROM Regim");
    const Regim regim = readRegim(file.bank(), id).value();
    EXPECT_EQ(regim, (Regim{.idTest = id, .TestName = "Пустой"}));
    EXPECT_EQ(assess(listOf(13, 20), regim), "65 4 +");
}

TEST(Grading, UnseenItemsAreUnansweredOnlyUnderALimitOfTheWholeTest)
{
    const TestingList list = listOf("VNS---");
    // One skipped row is unanswered in both modes; the limit of the whole test adds the three rows
    // never presented, which makes 4.
    EXPECT_EQ(countAnswers(list, TimeMode::EachItem), (AnswerCounts{6, 3, 1, 1, 1}));
    EXPECT_EQ(countAnswers(list, TimeMode::WholeTest), (AnswerCounts{6, 3, 1, 1, 4}));
    // Three equal shares of 33.3 would add up to 99.9, so the first one takes the missing tenth.
    EXPECT_THAT(answerShares({6, 3, 1, 1, 1}), ElementsAre(33.4F, 33.3F, 33.3F));
    EXPECT_THAT(answerShares({16, 16, 0, 1, 15}), ElementsAre(0, 6.2F, 93.8F));
    // With nothing presented there is nothing to divide by, and the shares stay zero.
    EXPECT_THAT(answerShares({.total = 3}), ElementsAre(0, 0, 0));
}

} // namespace
} // namespace zeb::test
