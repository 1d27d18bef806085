/*
 * Exercises the editing models for answers, ordered elements and pairs with neither a window nor a
 * bank. A scenario starts from a blank or given list, edits it step by step and checks the results
 * of the calls, the completeness and the content. Where a call returns an optional Coded, an empty
 * one means that nothing was refused. Helpers spell a list as one string, so that order and
 * content are compared together.
 */
#include "authoring/AnswerList.h"
#include "authoring/Draft.h"
#include "authoring/OrderList.h"
#include "authoring/PairList.h"
#include "support/Testing.h"

namespace zeb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::Coded;

Item emptyItem(int tipTZ)
{
    return newDraft(tipTZ, {}).item;
}

TEST(AnswerList, SqueezesAnAnswerAndListsItOnce)
{
    AnswerList list(emptyItem(1));
    // Empty text is refused with a code, whereas blanks and a repeated answer add nothing without
    // one. Squeezing makes the first two texts equal; the capital makes the last a second answer.
    EXPECT_EQ(list.AddEtalonOtvet(""), Coded::EmptyValue);
    EXPECT_FALSE(list.isComplete());
    for (const char* typed : {"  два   слова ", "два слова", "   ", "Два слова"})
        EXPECT_EQ(list.AddEtalonOtvet(typed), std::nullopt);
    EXPECT_THAT(list.answers(), ElementsAre("два слова", "Два слова"));
    EXPECT_TRUE(list.isComplete());
}

TEST(AnswerList, OnlyAClosedItemStopsAtTwenty)
{
    for (const int tipTZ : {1, 3}) {
        AnswerList list(emptyItem(tipTZ));
        for (int i = 0; i < kMaxElements; ++i)
            ASSERT_EQ(list.AddEtalonOtvet(QString::number(i)), std::nullopt);
        // Type 1 takes the 21st entry; type 3 refuses it and stays at 20.
        EXPECT_EQ(list.AddEtalonOtvet("21-й"),
                  tipTZ == 3 ? std::optional(Coded::TooManyOptions) : std::nullopt);
        EXPECT_EQ(list.answers().size(), tipTZ == 3 ? 20 : 21);
    }
}

TEST(AnswerList, NeedsACorrectAndAWrongOptionAndTellsLetterCaseApart)
{
    AnswerList list(emptyItem(3));
    list.AddEtalonOtvet("CO");
    list.AddEtalonOtvet("Co");
    EXPECT_FALSE(list.markCorrect("co"));
    EXPECT_FALSE(list.isComplete());

    list.markCorrect("Co");
    EXPECT_TRUE(list.isComplete());
    EXPECT_THAT(list.closedItem({}, true).options,
                ElementsAre(ClosedItem::Option{{"CO"}, false}, ClosedItem::Option{{"Co"}, true}));

    // With both marked no wrong option is left. Deleting place 1 takes "Co" and its mark.
    list.markCorrect("CO");
    EXPECT_FALSE(list.isComplete());
    list.DelEtalonOtvet(1);
    EXPECT_THAT(list.correct(), ElementsAre("CO"));
}

TEST(AnswerList, ChecksObjectsBeforeTheLayoutStep)
{
    AnswerList list(emptyItem(6));
    // NoEtalon comes twice for an empty list and once for a lone object, marked or not: a correct
    // and a wrong option are both needed.
    EXPECT_THAT(list.CheckOpenCloseTZ(false),
                ElementsAre(Coded::NoContent, Coded::NoEtalon, Coded::NoEtalon));
    list.addObject(17);
    EXPECT_THAT(list.CheckOpenCloseTZ(true), ElementsAre(Coded::NoEtalon));
    list.markCorrect("17");
    EXPECT_THAT(list.CheckOpenCloseTZ(true), ElementsAre(Coded::NoEtalon));
    list.addObject(4);
    EXPECT_THAT(list.CheckOpenCloseTZ(true), IsEmpty());
}

QString spelled(const OrderList& list)
{
    QString result;
    for (const auto& [element, inorder] : list.item().members)
        result += QString::number(inorder) + element.text + (element.isObject ? "*" : "");
    return result;
}

TEST(OrderList, InsertsAfterTheSelectedElement)
{
    OrderList list({});
    // The result is the place of the new element. With -1, b goes behind the single a, but c goes
    // in front of the two; d then follows place 1, which is a.
    EXPECT_EQ(list.insert({"a"}, -1), 0);
    EXPECT_EQ(list.insert({"b"}, -1), 1);
    EXPECT_FALSE(list.isComplete());
    EXPECT_EQ(list.insert({"c"}, -1), 0);
    EXPECT_EQ(list.insert({"d"}, 1), 2);
    EXPECT_EQ(spelled(list), "1c2a3d4b");
    EXPECT_TRUE(list.isComplete());
    list.setText(1, "  ");
    EXPECT_FALSE(list.isComplete());
}

TEST(OrderList, ClosesUpStoredPlacesAndMovesAnElementWithItsKind)
{
    // Stored places 40, 2, 1, 2 become 4, 2, 1, 3; in the tie at 2, b stays before c as they came.
    OrderList list({{{{"d"}, 40}, {{"b"}, 2}, {{"a", true}, 1}, {{"c"}, 2}}});
    EXPECT_EQ(spelled(list), "1a*2b3c4d");
    list.move(0, 3);
    EXPECT_EQ(spelled(list), "1b2c3d4a*");
    list.move(3, 1);
    EXPECT_EQ(spelled(list), "1b2a*3c4d");
}

/// From and to "a=1,b=,=3".
PairList pairsOf(const QString& text)
{
    PairList list(emptyItem(21));
    for (const QString& pair : text.split(u',')) {
        list.add();
        for (const int side : {0, 1})
            list.setSide(list.size() - 1, side, pair.section(u'=', side, side));
    }
    return list;
}

QString spelled(const PairList& list)
{
    QStringList pairs;
    for (int place = 0; place < list.size(); ++place)
        pairs << list.at(place)[0] + u'=' + list.at(place)[1];
    return pairs.join(u',');
}

TEST(PairList, IsTidiedBeforeTheNextStep)
{
    // Tidying drops pairs that are empty on both sides and moves half-filled ones behind the
    // complete ones, with the order inside both groups kept. Two half-filled pairs pass; the three
    // in the fourth case are refused, although isComplete was true.
    const struct {
        const char* entered;
        bool complete;
        const char* tidied;
        std::optional<Coded> refusal;
    } cases[] = {
        {"a=1,b=2", false, "a=1,b=2"},
        {"a=1,=,b= ", true, "a=1,b= "},
        {"a=,=2,c=3,d=4", true, "c=3,d=4,a=,=2"},
        {"a=,b=,c=3,d=4,e=", true, "c=3,d=4,a=,b=,e=", Coded::TooManyIncompletePairs},
        {"=,=,=", false, "", Coded::NoContent},
    };
    for (const auto& [entered, complete, tidied, refusal] : cases) {
        SCOPED_TRACE(entered);
        PairList list = pairsOf(entered);
        EXPECT_EQ(list.isComplete(), complete);
        EXPECT_EQ(list.tidy(), refusal);
        EXPECT_EQ(spelled(list), tidied);
    }
}

TEST(PairList, RefusesAnEleventhPair)
{
    // Nine commas split into ten empty pieces: blank pairs count towards the limit too.
    PairList list = pairsOf(",,,,,,,,,");
    EXPECT_EQ(list.add(), Coded::TooManyPairs);
    EXPECT_EQ(list.size(), 10);
}

TEST(PairList, NamesItsPlacesWithTheirOwnEndings)
{
    QStringList ordinals;
    // 13 ends differently from 3 and 23, so the last digit alone does not decide.
    for (const int n : {1, 2, 3, 4, 10, 13, 23})
        ordinals << ParaOrdinal(n);
    EXPECT_EQ(ordinals.join(u' '), "1-ая 2-ая 3-ья 4-ая 10-ая 13-ая 23-ья");
}

} // namespace
} // namespace zeb::test
