#pragma once

#include "store/Bank.h"

#include <array>

// A test of a bank: its row of `Regim` and its composition in `TreeTest`. Enumerators are the stored codes.

namespace zeb {

enum class Algorithm { Sequential = 1, ByDifficulty, Random, Classification, Attestation };
enum class TimeMode { None = 1, WholeTest, EachItem, TesteeChooses };
enum class Display { Hidden = 1, Shown, TesteeChooses };
enum class RezultAlg { Plain = 1, WithBaseItems, WithDifficulty };

/// Which of the results a run shows.
struct Ocenka {
    bool zachet = true;
    bool mark = true;
    bool rating = true;

    bool operator==(const Ocenka&) const = default;
};

/// The initial values are a new test's; they also stand in for a Null or an unknown code.
struct Regim {
    TestId idTest = 0;
    QString TestName;
    std::array<bool, 3> controlModes{true, true, true}; ///< `opt02`: strict, soft, self-control
    Algorithm algorithm = Algorithm::Sequential;        ///< `opt03`
    TimeMode timeMode = TimeMode::None;                 ///< `opt05`
    float minutes = 0;                                  ///< `opt06`, for the whole test
    Display verdicts = Display::Shown;                  ///< `opt07`
    Display timer = Display::Shown;                     ///< `opt08`
    Display counter = Display::Shown;                   ///< `opt09`
    Ocenka ocenka;                                      ///< `opt10`
    RezultAlg rezultAlg = RezultAlg::Plain;             ///< `opt14`
    std::optional<QString> ShkalaLevel;                 ///< the scale's text, if the test has its own
    std::optional<int> meraZachet;                      ///< how many of the lowest grades fail
    bool OrderNodes = true;
    bool IMT = false; ///< difficulty is the computed `mera3`, not the expert's `mera2`

    bool operator==(const Regim&) const = default;
};

/// The whole minutes of a limit of the whole test as a run counts them, a half going to the even neighbour.
/// 0 is no limit, so that a run never ends before its first item can be answered.
int wholeMinutes(float minutes);

/// All tests, in the order of their creation.
std::vector<Regim> readRegims(const Bank& bank);

std::optional<Regim> readRegim(const Bank& bank, TestId id);

/// Every field of the row that Regim holds, but for `idTest`.
Fields regimFields(const Regim& regim);

/// A row of `TreeTest`.
struct TestNode {
    NodeId node;
    int count = 0; ///< `procent`: how many items are drawn from the node
    int order = 0; ///< `NodesOrder`
};

/// By ascending order, then as stored.
std::vector<TestNode> readTreeTest(const Bank& bank, TestId id);

/// Carries the rows of every test up from the nodes of a level that is dropped to the nodes above them, as
/// its items go. Rows of one test that then name one node become one: the sum of their counts, the smallest
/// of their places.
void liftTreeTest(Bank& bank, int level);

} // namespace zeb
