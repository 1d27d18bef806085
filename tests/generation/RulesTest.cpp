/*
 * Checks the rules behind the windows by calling them directly on small files. A new test is
 * written with a free name and a scale, then read back to see that the generator and a run grade
 * it alike. Compositions go from stored nodes to rows and back, and `ItemPool` draws from the same
 * file to confirm that the rows shown account for the items a run asks. The last tests change a
 * scale held in memory and need no file.
 */
#include "generation/Composition.h"
#include "generation/ScaleEditing.h"
#include "generation/TestFamily.h"
#include "store/Identity.h"
#include "store/Properties.h"
#include "support/TestBank.h"
#include "support/Testing.h"
#include "testing/Rezult.h"
#include "testing/Sequence.h"

namespace zeb::test {
namespace {

using testing::ElementsAre;

TEST(TestFamily, ANewTestTakesTheFirstFreeNameAndTheBanksScale)
{
    for (const FileKind kind : {FileKind::Bank, FileKind::TestFile}) {
        TestBank file(kind);
        // The bank has a scale but no pass level, so the new test takes the scale as it is and the
        // level 1.
        updateIdentity(file.bank(), {{"ShkalaLevel", "н#нет#0.5#д#да#1#"}, {"meraZachet", std::nullopt}});
        // "Тест_1" counts as taken although this name is lowercase, and "Тест_3" is taken too, so
        // the first free name is "Тест_2" while the id goes on to 3.
        file.addTest({.TestName = "тест_1"}, {});
        file.addTest({.TestName = "Тест_3"}, {});

        EXPECT_EQ(NewRegim(file.bank()).idTest, 3);
        EXPECT_THAT(file.rows("SELECT * FROM Regim WHERE idTest = 3"),
                    ElementsAre("3|Тест_2|111|1|100|1|0.0|2|2|2|111|0.25|0.5|0.75|1|н#нет#0.5#д#да#1#|1|1|"
                                "NULL|NULL|NULL|0"));
    }
}

TEST(TestFamily, ANewTestIsGradedByTheScaleThatTheGeneratorShowsForIt)
{
    const QString scale = "н#нет#0.5#д#да#1#";
    const QString fallback = "2#неудовлетворительно#0.25#3#удовлетворительно#0.5#4#хорошо#0.75#5#отлично#1#";
    const QString builtIn = "2#неудовлетворительно#0.5#3#удовлетворительно#0.65#4#хорошо#0.8#5#олично#1#";
    // Scale and pass level of the bank, then what the new test must store. A NULL scale gives
    // `fallback`, while a text without a usable scale, such as one with a single grade, gives
    // `builtIn`. An unfinished grade at the end is cut off, and a bound such as 0.625 is stored
    // unrounded. The level is taken separately: 0 is kept, and NULL becomes 1.
    const std::tuple<db::Value, db::Value, QString> defaults[] = {
        {{}, {}, fallback + "|1"},
        {scale, {}, scale + "|1"},
        {{}, 2, fallback + "|2"},
        {scale, 0, scale + "|0"},
        {"", 1, builtIn + "|1"},
        {" ", 2, builtIn + "|2"},
        {"н#нет#1#", 1, builtIn + "|1"},
        {scale + "x", 1, scale + "|1"},
        {"н#нет#0.625#д#да#1#", 1, "н#нет#0.625#д#да#1#|1"}};
    for (const FileKind kind : {FileKind::Bank, FileKind::TestFile}) {
        for (const auto& [text, level, stored] : defaults) {
            TestBank file(kind);
            updateIdentity(file.bank(), {{"ShkalaLevel", text}, {"meraZachet", level}});
            const Regim shown = NewRegim(file.bank());
            const Regim run = readRegim(file.bank(), shown.idTest).value();
            EXPECT_THAT(file.rows("SELECT ShkalaLevel, meraZachet FROM Regim"), ElementsAre(stored));

            const Grading generator = gradingOfTest(file.bank(), shown);
            // The generator holds the test that `NewRegim` returned, a run the one read from the
            // file. Both must lead to the same grades and pass level.
            EXPECT_EQ(gradingOfTest(file.bank(), run), generator) << stored;
            EXPECT_EQ(scaleOf(run), generator.grades) << stored;
            EXPECT_EQ(run.meraZachet, generator.zachet) << stored;
        }
    }
}

TEST(TestFamily, ATestFileGradesAnEmptyScaleAsItsGeneratorShowsIt)
{
    TestBank file(FileKind::TestFile);
    const Regim run = readRegim(file.bank(), file.addTest({.ShkalaLevel = "", .meraZachet = 1}, {})).value();
    // A run takes its grades through `scaleOf` and the generator through `gradingOfTest`, so both
    // ways have to be compared.
    EXPECT_EQ(scaleOf(run), gradingOfTest(file.bank(), run).grades);
    EXPECT_EQ(gradingOfTest(file.bank(), run).grades, ParseShkala({}));
}

TEST(TestFamily, DeletingTakesTheCompositionAlongOrNothing)
{
    TestBank file;
    const TestId first = file.addTest({.TestName = "А"}, {{{}, 1, 1}});
    const TestId second = file.addTest({.TestName = "Б"}, {{{}, 2, 1}});
    DeleteRegim(file.bank(), first);
    EXPECT_THAT(file.rows("SELECT idTest FROM TreeTest"), ElementsAre("2"));

    // Deleting from `Regim` now fails. The composition of the second test must still be there
    // afterwards, so the two deletions stand or fall together.
    file.database().execute("ALTER TABLE Regim RENAME TO Gone");
    EXPECT_TRUE(failureOf([&] { DeleteRegim(file.bank(), second); }));
    EXPECT_THAT(file.rows("SELECT idTest FROM TreeTest"), ElementsAre("2"));
}

TEST(Composition, HasARowForEachLeafAndWritesOnlyWhatWasChosen)
{
    TestBank file;
    const NodeId optics = file.addNode({}, "Оптика");
    const NodeId lenses = file.addNode(optics, "Линзы");
    const NodeId focus = file.addNode(lenses, "Фокус");
    const NodeId waves = file.addNode(optics, "Волны");
    const NodeId atom = file.addNode({}, "Атом");
    for (const NodeId node : {optics, focus, focus, waves, waves, waves})
        file.addItem({.node = node});
    // `optics` has nodes below it and a count of 0, so it gets no row. Its own item is left out of
    // the total, which is 5 and not 6.
    const TestId id = file.addTest({}, {{optics, 0, 9}, {focus, 1, 2}, {waves, 1, 1}});

    Composition composition = LoadTreeTest(file.bank(), id);
    QStringList rows;
    for (const CompositionRow& row : composition.rows)
        rows << row.names.join('/') + QString(" %1 %2").arg(row.items).arg(row.percent());
    // The deepest level comes first, and a node that ends higher up has empty names in front.
    EXPECT_THAT(composition.titles, ElementsAre("Вопрос", "Тема", "Раздел"));
    EXPECT_THAT(rows, ElementsAre("Фокус/Линзы/Оптика 2 50", "/Волны/Оптика 3 33.33", "//Атом 0 0"));
    EXPECT_EQ(composition.totals().items, 5);
    // The mean of the row percentages with the fraction cut off: 50, 33.33 and 0 give 27.78, shown
    // as 27. The share of all items, 2 of 5, would be 40.
    EXPECT_EQ(composition.totals().percent, 27);

    // Resets count and order to 0. The node already has a row in the file, so that row is
    // overwritten with zeros; the atom's node, never chosen, gets none. The row of `optics` keeps
    // its order 9 because it is not part of the composition shown.
    composition.rows[0] = {focus};
    // More than the node's 3 items: `SaveTreeTest` does not limit the count, and both the row and
    // the total hold 40000.
    composition.rows[1].count = 40000;
    SaveTreeTest(file.bank(), composition);
    EXPECT_THAT(file.rows("SELECT procent, NodesOrder FROM TreeTest"), ElementsAre("0|9", "0|0", "40000|1"));
    EXPECT_EQ(file.number("SELECT meraNad FROM Regim"), 40000);

    // An order alone is enough for a row to be written, even with a count of 0. Sorted by their
    // orders 0, 1, 3 and 9, the rows have the atom's at index 2.
    composition.rows[2].order = 3;
    SaveTreeTest(file.bank(), composition);
    EXPECT_EQ(readTreeTest(file.bank(), id)[2].node, atom);
}

TEST(Composition, ShowsEveryNodeThatARunDrawsFrom)
{
    struct Case {
        bool levels;       // the test counts on two level-1 nodes, else on the root of a bank without nodes
        const char* child; // that the author then adds to the first node that the test counts on
        std::vector<const char*> rows; // names, items, count and order
        int rowsOnceSetTo0;            // after the author sets the first row's count to 0
    };
    // A node with a count keeps its row after it gets a child, since a run still draws from it.
    // With the count at 0 it is listed only if it is a leaf: in the first case "Оптика" goes and
    // "Линзы" and "Механика" remain, in the last one both leaves stay.
    const Case cases[] = {
        {true, "Линзы", {"//Оптика 5 3 1", "/Линзы/Оптика 0 0 0", "//Механика 4 2 2"}, 2},
        {false, "Оптика", {"//Физика 9 4 1", "//Оптика 0 0 0"}, 1},
        {true, nullptr, {"//Оптика 5 3 1", "//Механика 4 2 2"}, 2},
    };
    for (const Case& test : cases) {
        TestBank file;
        // Stays at its default, the root, unless the case has levels. The root is listed under the
        // bank's name.
        NodeId counted;
        std::vector<TestNode> composition{{counted, 4, 1}};
        if (test.levels) {
            counted = file.addNode({}, "Оптика");
            const NodeId mechanics = file.addNode({}, "Механика");
            for (int i = 0; i < 9; ++i)
                file.addItem({.node = i < 5 ? counted : mechanics});
            composition = {{counted, 3, 1}, {mechanics, 2, 2}};
        } else {
            for (int i = 0; i < 9; ++i)
                file.addItem();
        }
        const TestId id = file.addTest({.TestName = "Контроль"}, composition);
        if (test.child)
            file.addNode(counted, test.child);
        const QString what = test.child ? test.child : "leaves only";

        Composition shown = LoadTreeTest(file.bank(), id);
        QStringList rows;
        for (const CompositionRow& row : shown.rows)
            rows << row.names.join('/') + QString(" %1 %2 %3").arg(row.items).arg(row.count).arg(row.order);
        EXPECT_EQ(rows, QStringList(test.rows.begin(), test.rows.end())) << what;

        TestingList list;
        Random random;
        ItemPool(file.bank(), readRegim(file.bank(), id).value()).BuildTestSequence(list, {}, random);
        // The sum of the counts shown must equal the number of items drawn: 3 and 2 make 5, or 4
        // for the root alone. A hidden node with a count would make the run longer than the total.
        EXPECT_EQ(std::ssize(list), shown.totals().count) << what;

        shown.rows.front().count = 0;
        SaveTreeTest(file.bank(), shown);
        // The first row by order is the one just changed. It stays in the file with 0, although
        // the list may no longer show it.
        EXPECT_EQ(file.number("SELECT procent FROM TreeTest ORDER BY NodesOrder, id"), 0) << what;
        EXPECT_EQ(std::ssize(LoadTreeTest(file.bank(), id).rows), test.rowsOnceSetTo0) << what;
    }
}

TEST(Composition, FollowsItsItemsWhenALevelIsDropped)
{
    struct Case {
        LevelNames levels;
        std::vector<const char*> first, second; // the composition's rows: names, count and order
    };
    // Nodes that fall together add their counts and keep the lowest order. Without the third
    // level, "Скорость" with 2 at order 3 and "Ускорение" with 1 at order 1 become "Кинематика"
    // with 3 at order 1. Without the second as well, the 2 of "Динамика" join them, which makes 5
    // for "Механика".
    const Case cases[] = {
        {{"Раздел", "Тема", ""},
         {"Кинематика/Механика 3 1", "Динамика/Механика 2 2", "/Оптика 1 4"},
         {"Кинематика/Механика 3 1", "Динамика/Механика 0 0", "/Оптика 2 2"}},
        {{"Раздел", "", ""}, {"Механика 5 1", "Оптика 1 4"}, {"Механика 3 1", "Оптика 2 2"}},
        {{"", "", ""}, {"Физика 6 1"}, {"Физика 5 1"}},
    };
    for (const Case& test : cases) {
        TestBank file;
        const NodeId mechanics = file.addNode({}, "Механика");
        const NodeId kinematics = file.addNode(mechanics, "Кинематика");
        const NodeId speed = file.addNode(kinematics, "Скорость");
        const NodeId acceleration = file.addNode(kinematics, "Ускорение");
        const NodeId force = file.addNode(file.addNode(mechanics, "Динамика"), "Сила");
        const NodeId optics = file.addNode({}, "Оптика");
        for (const NodeId node :
             {speed, speed, acceleration, acceleration, acceleration, force, force, optics, optics})
            file.addItem({.node = node});
        const TestId first =
            file.addTest({.TestName = "Разминка", .algorithm = Algorithm::Random},
                         {{speed, 2, 3}, {acceleration, 1, 1}, {force, 2, 2}, {optics, 1, 4}});
        const TestId second =
            file.addTest({.TestName = "Контрольная"}, {{acceleration, 3, 1}, {optics, 2, 2}});

        const Identity identity = readIdentity(file.bank());
        // The name, author and comment are passed back as they were read, so the levels are what
        // changes.
        SaveNtzProperties(file.bank(), {identity.NTZname, identity.author, identity.comment, test.levels},
                          QDate(2025, 1, 1));

        const auto shown = [&](TestId id) {
            QStringList rows;
            for (const CompositionRow& row : LoadTreeTest(file.bank(), id).rows)
                rows << row.names.join('/') + QString(" %1 %2").arg(row.count).arg(row.order);
            return rows;
        };
        const auto drawn = [&](TestId id) {
            TestingList list;
            Random random;
            ItemPool(file.bank(), readRegim(file.bank(), id).value()).BuildTestSequence(list, {}, random);
            return list.size();
        };
        EXPECT_EQ(shown(first), QStringList(test.first.begin(), test.first.end())) << test.levels[0];
        EXPECT_EQ(shown(second), QStringList(test.second.begin(), test.second.end())) << test.levels[0];
        // The totals before the change, 2+1+2+1 and 3+2. Merging nodes must not change the length
        // of a run.
        EXPECT_EQ(drawn(first), 6u);
        EXPECT_EQ(drawn(second), 5u);
        // One row for each test and node.
        EXPECT_EQ(file.number("SELECT count(*) FROM TreeTest"),
                  file.number("SELECT count(*) FROM (SELECT DISTINCT idTest, id1, id2, id3 FROM TreeTest)"));
    }
}

TEST(Composition, DropsTheLevelsWithoutTitleOrNodeButKeepsOne)
{
    TestBank file;
    updateIdentity(file.bank(), {{"NTZname", ""}, {"level1", {}}, {"level2", {}}, {"level3", {}}});
    file.addItem();
    // No test was added, so the composition is loaded for an id without stored rows. One column
    // remains even without titles and nodes.
    const Composition flat = LoadTreeTest(file.bank(), 1);
    EXPECT_EQ(flat.titles.size(), 1);
    EXPECT_EQ(flat.totals().items, 1);

    file.addNode(file.addNode({}, "Оптика"), "Линзы");
    // The two levels in use appear although they have no titles, and the unused third is dropped.
    EXPECT_THAT(LoadTreeTest(file.bank(), 1).rows.at(0).names, ElementsAre("Линзы", "Оптика"));
}

TEST(Composition, ReadsATypedNumberWholeAndWithoutSign)
{
    // The number is rounded down before its sign is dropped, so "-2.5" becomes -3 and then 3,
    // while "2.7" becomes 2. Text without digits gives 0, and a number too large for an `int`
    // gives the largest one.
    const std::pair<QString, int> cases[] = {{"2.7", 2}, {"2,7", 2}, {"-2.5", 3},
                                             {"7шт", 7}, {"шт", 0},  {"99999999999", INT_MAX}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(typedWholeNumber(text), number) << text;
}

// Four grades with upper bounds a quarter apart and the pass level at index 2, the grade "4".
Grading quarters()
{
    return {ParseShkala("2##0.25#3##0.5#4##0.75#5##1#"), 2};
}

std::vector<float> bounds(const Grading& grading)
{
    std::vector<float> shares;
    for (const Grade& grade : grading.grades)
        shares.push_back(grade.share);
    return shares;
}

TEST(ScaleEditing, AddsAndDeletesGrades)
{
    Grading grading = quarters();
    // A new bound lies midway between its neighbours, rounded to two places: 0.875 becomes 0.88.
    // The last grade is split the other way round: "5" moves down to 0.88 and the new grade after
    // it takes the bound 1.
    AddOtmetka(grading, 3);
    AddOtmetka(grading, 0);
    EXPECT_THAT(bounds(grading), ElementsAre(0.25, 0.38F, 0.5, 0.75, 0.88F, 1));
    EXPECT_EQ(grading.grades[4].mark, "5");
    // Adding a grade below it does not move the pass level: index 2 was "4" and is now "3".
    EXPECT_EQ(grading.zachet, 2);

    // Without the added last grade, "5" gets its bound of 1 back, so the grades end up as they
    // began. The pass level does not: it is now one lower.
    DeleteOtmetka(grading, 5);
    DeleteOtmetka(grading, 1);
    EXPECT_EQ(grading.grades, quarters().grades);
    EXPECT_EQ(grading.zachet, 1);
}

TEST(ScaleEditing, KeepsABoundBetweenItsNeighbours)
{
    // Row, typed text and resulting bound. A value equal to a neighbour is accepted, and one
    // beyond it leaves the old bound. Text without a number reads as 0, which is too low for row 1
    // but allowed in row 0. The last bound may drop to 0.8 but not below its neighbour 0.75.
    // Rounding to two places takes 0.625 to 0.62.
    const std::tuple<int, QString, float> typed[] = {
        {1, "0,7", 0.7F}, {1, "0.6666", 0.67F}, {1, "0.75", 0.75F}, {1, "0.76", 0.5F},
        {1, "x", 0.5F},   {0, "x", 0},          {0, "-0.1", 0.25F}, {3, "1.5", 1},
        {3, "0.8", 0.8F}, {3, "0.7", 1},        {2, "0.625", 0.62F}};
    for (const auto& [row, text, bound] : typed) {
        Shkala grades = quarters().grades;
        typeBound(grades, row, text);
        EXPECT_EQ(grades[row].share, bound) << row << ' ' << text;
    }

    // Dragging is stricter than typing. The rounded share must stay more than 0.01 away from its
    // neighbours, so 0.7249 gives 0.72, while 0.7394 rounds to 0.74 and is refused. The last bound
    // does not move at all.
    const std::tuple<int, double, float> dragged[] = {{1, 0.7249, 0.72F}, {1, 0.7394, 0.5F}, {1, 0.74, 0.5F},
                                                      {1, 0.26, 0.5F},    {0, 0.01, 0.25F},  {3, 0.9, 1}};
    for (const auto& [row, share, bound] : dragged) {
        Shkala grades = quarters().grades;
        dragBound(grades, row, share);
        EXPECT_EQ(grades[row].share, bound) << row << ' ' << share;
    }
}

} // namespace
} // namespace zeb::test
