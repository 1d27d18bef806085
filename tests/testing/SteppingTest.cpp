/*
 * Drives a Stepper through whole runs against a real test bank, without any window. The fixture
 * fills the bank, stores a test and starts a stepper on it; a run then repeats NextTZ,
 * countPresentation and record, in this order, until NextTZ returns false. Item ids run from 1 in
 * the order in which a test adds the items, and the expected lists rely on that. The steppers of
 * one test share the fixture's random generator, so repeated starts draw differently while the
 * test as a whole stays repeatable.
 */
#include "support/TestBank.h"
#include "support/Testing.h"
#include "testing/Rezult.h"
#include "testing/Stepper.h"

#include <set>

namespace zeb::test {
namespace {

using ::testing::ElementsAre;
using Ids = std::vector<ItemId>;

class Stepping : public ::testing::Test {
protected:
    void addItems(int count, const db::Value& difficulty, NodeId node = {}, const Fields& more = {})
    {
        Fields fields = more;
        fields.push_back({"mera2", difficulty});
        db::Transaction transaction(file.database());
        for (int i = 0; i < count; ++i)
            file.addItem({.node = node, .fields = fields});
        transaction.commit();
    }

    Stepper start(Regim regim, const std::vector<TestNode>& nodes = {}, int level = 0)
    {
        // Each call stores a test of its own under a new number, so one case may start many. The
        // regim handed to the stepper must carry the id that addTest returned.
        regim.TestName = QString::number(++m_tests);
        regim.idTest = file.addTest(regim, nodes);
        return {file.bank(), regim, scaleOf(regim), level, random};
    }

    static Ids idsOf(const Stepper& stepper)
    {
        Ids ids;
        for (const SequenceRow& row : stepper.list())
            ids.push_back(row.idTZ);
        return ids;
    }

    /// Gives the verdicts V (correct), N (wrong) and S (skipped), and returns the items that got them.
    static Ids answer(Stepper& stepper, const std::string& verdicts)
    {
        Ids ids;
        for (const char letter : verdicts) {
            // An early end is reported here, and the callers check that the run is over
            // afterwards; together they pin the exact step at which it ends.
            if (!stepper.NextTZ()) {
                ADD_FAILURE() << "over after " << ids.size() << " of " << verdicts;
                break;
            }
            stepper.countPresentation();
            stepper.record(letter == 'V'   ? Verdict::Correct
                           : letter == 'N' ? Verdict::Wrong
                                           : Verdict::Skipped);
            ids.push_back(stepper.current().idTZ);
        }
        return ids;
    }

    TestBank file;
    Random random{7};

private:
    int m_tests = 0;
};

TEST_F(Stepping, NodesGiveTheirOwnItemsInTheAlgorithmsOrder)
{
    const NodeId first = file.addNode({}, "Механика");
    const NodeId second = file.addNode({}, "Оптика");
    const NodeId below = file.addNode(first, "Статика");
    // The items get the ids 1 to 6 in this order. The number goes to mera1, the difficulty to
    // mera2 and its complement to mera3, so that each measure sorts them differently.
    const std::tuple<NodeId, int, float> items[] = {{first, 50, 0.1F},  {first, 10, 0.9F},  {first, 30, 0.5F},
                                                    {second, 40, 0.3F}, {second, 20, 0.7F}, {below, 1, 0.0F}};
    for (const auto& [node, number, difficulty] : items)
        addItems(1, difficulty, node, {{"mera1", number}, {"mera3", 1 - difficulty}});
    // The second value is how many items to take and the third is the node's place. The second
    // node comes first and gives its two items though five are asked for; -1 takes none, and an
    // item of the node below is not counted to its parent.
    const std::vector<TestNode> tree{{first, 2, 2}, {second, 5, 1}, {below, -1, 3}};

    using enum Algorithm;
    EXPECT_THAT(idsOf(start({}, tree)), ElementsAre(5, 4, 2, 3));
    // Without the order of nodes the chosen items are merged by mera1: 10, 20, 30, 40 are the
    // items 2, 5, 3, 4.
    EXPECT_THAT(idsOf(start({.OrderNodes = false}, tree)), ElementsAre(2, 5, 3, 4));
    EXPECT_THAT(idsOf(start({.algorithm = ByDifficulty}, tree)), ElementsAre(4, 5, 1, 3));
    EXPECT_THAT(idsOf(start({.algorithm = ByDifficulty, .OrderNodes = false}, tree)),
                ElementsAre(1, 4, 3, 5));
    // IMT sorts by mera3, which turns the order within each node around and also changes which two
    // items the first node gives.
    EXPECT_THAT(idsOf(start({.algorithm = ByDifficulty, .IMT = true}, tree)), ElementsAre(5, 4, 2, 3));
    EXPECT_THAT(idsOf(start({})), ElementsAre(6, 2, 5, 3, 4, 1)) << "no composition: the whole bank";
    EXPECT_FALSE(start({}, {{second, 5, 1}, {first, 0, 2}}).hasEnoughItems());
    EXPECT_FALSE(start({}, {{first, 0, 1}}).hasEnoughItems());
    EXPECT_TRUE(start({}, {{first, 3, 1}}).hasEnoughItems());

    std::set<Ids> draws;
    // If the 12 results are equally likely, 150 draws miss a given one with a chance of about two
    // in a million.
    for (int i = 0; i < 150; ++i)
        draws.insert(idsOf(start({.algorithm = Algorithm::Random}, tree)));
    EXPECT_EQ(draws.size(), 2 * 6) << "both orders of the one node, then any two of the other's three";
}

TEST_F(Stepping, ADifficultyAtABoundLiesInBothBands)
{
    for (const float difficulty : {0.65F, 0.7F, 0.8F, 0.9F, 1.0F, 0.6F})
        addItems(1, difficulty);
    // An item without a difficulty lies in no band.
    addItems(1, std::nullopt);
    Regim regim{.algorithm = Algorithm::Attestation, .OrderNodes = false};
    // The upper band goes from 0.8 to 1 and the one below from 0.65 to 0.8, hardest first. Item 3,
    // at 0.8, is in both, and item 6, at 0.6, in neither.
    EXPECT_THAT(idsOf(start(regim, {}, 3)), ElementsAre(5, 4, 3));
    EXPECT_THAT(idsOf(start(regim, {}, 2)), ElementsAre(3, 2, 1));

    // Three grades give two bands here, so level 3 lies past the last one.
    regim.ShkalaLevel = "2#a#0.3#2#b#0.85#3#c#1#";
    EXPECT_THAT(BuildLevelBands(scaleOf(regim)), ElementsAre(LevelBand{0, 0.85F}, LevelBand{0.85F, 1}));
    EXPECT_THAT(idsOf(start(regim, {}, 3)), ElementsAre(5, 4))
        << "a level above the scale takes its top band";
}

TEST_F(Stepping, SkippedItemsComeBackAfterThoseBehindThem)
{
    addItems(5, 0.5);
    Stepper stepper = start({});
    // After the first five, 2 and 4 are left. Item 2 is skipped again and goes behind 4; then it
    // is the only one left and comes twice in a row. The count at the end leaves skips out, so it
    // is 5 and not 9.
    EXPECT_THAT(answer(stepper, "VSNSVSVSV"), ElementsAre(1, 2, 3, 4, 5, 2, 4, 2, 2));
    EXPECT_FALSE(stepper.NextTZ());
    EXPECT_EQ(stepper.TestingAnswerCount(), 5);
}

TEST_F(Stepping, AnAttestationEndsAtHalfOfItsItems)
{
    addItems(600, 0.9);
    // Half is rounded down: nine items end at the fourth correct answer, ten at the fifth. Two
    // errors of four do not end the run, which goes on until the items are used up.
    const std::pair<int, std::string> cases[] = {
        {9, "VNVNVV"}, {10, "VVVVNV"}, {4, "NNVN"}, {600, std::string(300, 'V')}};
    for (const auto& [count, verdicts] : cases) {
        Stepper stepper = start({.algorithm = Algorithm::Attestation}, {{{}, count, 1}}, 3);
        answer(stepper, verdicts);
        EXPECT_FALSE(stepper.NextTZ()) << count;
    }
}

TEST_F(Stepping, AClassificationStepsDownWhenItsErrorsAreSpent)
{
    addItems(20, 0.9);
    addItems(10, 0.7);
    addItems(10, 0.6);
    // A run begins at level 3, and each step down appends the items of the next band, so ten rows
    // become 20 and then 30. The second error spends a band of eight or ten items, the fourth one
    // of twenty and the first one of three. The strings are broken where the band changes. Level 0
    // means that the lowest band was failed too.
    const struct {
        int count;
        std::string verdicts;
        int level;
        int rows;
    } cases[] = {
        {10, "VVVNVVVVV", 3, 10},
        {10,
         "VVVNN"
         "VVVVVV",
         2, 20},                      // four of the easier ten are spared
        {20, "VVVVVVVVVNNNN", 2, 30}, // nine correct ones outweigh the easier band
        {10,
         "NN"
         "NN"
         "VNN",
         0, 30},
        {3,
         "N"
         "N"
         "N",
         0, 9},
        {7, "VVVVVV", 3, 7},
        {8, "VVVVVVNN", 2, 16},
    };
    for (const auto& [count, verdicts, level, rows] : cases) {
        // The order of nodes may change which item comes when, but not the level or the number of
        // rows.
        for (const bool inOrder : {true, false}) {
            Stepper stepper =
                start({.algorithm = Algorithm::Classification, .OrderNodes = inOrder}, {{{}, count, 1}});
            answer(stepper, verdicts);
            EXPECT_FALSE(stepper.NextTZ()) << verdicts;
            EXPECT_EQ(stepper.CurrentLevel(), level) << verdicts;
            EXPECT_EQ(stepper.list().size(), rows) << verdicts;
        }
    }
}

TEST_F(Stepping, NoItemIsPresentedTwiceThoughItLiesOnABound)
{
    // The bounds 0.75 and 0.5 hold items of two bands each.
    for (const auto& [count, difficulty] : {std::pair{4, 0.75F}, {2, 0.9F}, {4, 0.6F}, {4, 0.5F}, {4, 0.3F}})
        addItems(count, difficulty);
    // The top band holds only six items and the middle one twelve, eight of them on its bounds, so
    // drawing ten brings up shared items again and again.
    const std::vector<TestNode> tree{{{}, 10, 1}};
    const struct {
        Algorithm algorithm;
        int level;
        std::string verdicts; ///< the first answers; all others are correct
        int finalLevel;
    } cases[] = {
        {Algorithm::Classification, 0, "N", 2},     {Algorithm::Classification, 0, "NNN", 1},
        {Algorithm::Classification, 0, "NVVNN", 1}, {Algorithm::Attestation, 3, "N", 3},
        {Algorithm::Attestation, 2, "NN", 2},       {Algorithm::Attestation, 1, "N", 1},
    };
    for (const auto& [algorithm, level, verdicts, finalLevel] : cases) {
        // The draw is random, so each case is repeated, half of the runs with the order of nodes
        // and half without.
        for (int run = 0; run < 40; ++run) {
            const Regim regim{.algorithm = algorithm,
                              .ShkalaLevel = "2#a#0.25#3#b#0.5#4#c#0.75#5#d#1#",
                              .OrderNodes = run % 2 == 0};
            Stepper stepper = start(regim, tree, level);
            std::set<ItemId> presented;
            for (size_t step = 0; stepper.NextTZ(); ++step) {
                // The bank has 18 items, so a run of 30 steps would be one that does not end.
                ASSERT_LT(step, 30u);
                EXPECT_TRUE(presented.insert(stepper.current().idTZ).second)
                    << verdicts << ": item " << stepper.current().idTZ << " again";
                stepper.countPresentation();
                stepper.record(step < verdicts.size() && verdicts[step] == 'N' ? Verdict::Wrong
                                                                               : Verdict::Correct);
            }
            EXPECT_EQ(stepper.CurrentLevel(), finalLevel) << verdicts;
            // An item that stood in two rows of the list must still count once, both as presented
            // and in the total.
            EXPECT_EQ(countAnswers(stepper.list(), TimeMode::None).presented, std::ssize(presented));
            std::set<ItemId> listed;
            for (const SequenceRow& row : stepper.list())
                listed.insert(row.idTZ);
            EXPECT_EQ(countAnswers(stepper.list(), TimeMode::None).total, std::ssize(listed)) << verdicts;
        }
    }
}

TEST_F(Stepping, EveryRunEndsWithCountsThatAddUp)
{
    std::vector<TestNode> tree;
    for (int i = 0; i < 3; ++i) {
        // The three nodes ask for 4, 7 and 10 of their 21 items, whose difficulties go from 0 to 1
        // in steps of 0.05 and so also fall on the bounds.
        tree.push_back({file.addNode({}, QString::number(i)), 4 + 3 * i, i});
        for (int percent = 0; percent <= 100; percent += 5)
            addItems(1, toSingle(percent / 100.0), tree.back().node);
    }
    for (int run = 0; run < 300; ++run) {
        // Five algorithms, two orders and three levels make 30 combinations, and 300 runs go
        // through each of them ten times.
        const Regim regim{.algorithm = Algorithm(1 + run % 5), .OrderNodes = run % 2 == 0};
        Stepper stepper = start(regim, tree, 1 + run % 3);
        AnswerCounts given;
        for (int steps = 0; stepper.NextTZ(); ++steps) {
            ASSERT_LT(steps, 500);
            // An item may come back only as long as it has no answer but a skip.
            ASSERT_THAT(stepper.current().verdict, ::testing::AnyOf(Verdict::None, Verdict::Skipped));
            // Taken before the presentation is counted, so an item that returns after a skip is
            // not added twice.
            given.presented += stepper.current().presentations == 0;
            stepper.countPresentation();
            const auto verdict = Verdict(1 + random() % 3);
            given.correct += verdict == Verdict::Correct;
            given.wrong += verdict == Verdict::Wrong;
            stepper.record(verdict);
        }
        // An adaptive run can end with rows it never presented. The others go on until all have
        // been presented, so there the two numbers agree.
        given.total = isAdaptive(regim.algorithm) ? static_cast<int>(stepper.list().size()) : given.presented;
        given.unanswered = given.presented - stepper.TestingAnswerCount();
        EXPECT_EQ(countAnswers(stepper.list(), TimeMode::None), given) << run;
    }
}

} // namespace
} // namespace zeb::test
