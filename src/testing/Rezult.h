#pragma once

#include "testing/Clock.h"
#include "testing/Sequence.h"

// Grading a run.

namespace zeb {

/// The test's own scale, or the usual one of four grades if it has none or a malformed one. Never empty.
Shkala scaleOf(const Regim& regim);

struct Assessment {
    bool passed = false;
    Grade grade;
    float percent = 0; ///< the rating, to two decimals
};

Assessment CalcRezult(const TestingList& list, const Regim& regim);

struct AnswerCounts {
    int total = 0;
    int presented = 0;
    int correct = 0;
    int wrong = 0;
    int unanswered = 0;

    bool operator==(const AnswerCounts&) const = default;
};

/// Items that were never presented count as unanswered only when the whole test had a limit.
AnswerCounts countAnswers(const TestingList& list, TimeMode timeMode);

/// The correct, wrong and unanswered shares in per cent, to one decimal. They add up to 100, or are all 0
/// when nothing is counted.
std::array<float, 3> answerShares(const AnswerCounts& counts);

/// What the results panel and the protocol file say about a run. A result that is not to be shown is empty.
struct RezultTexts {
    QString title; ///< the test and its bank
    QString zachet;
    QString grade; ///< of an interrupted run, why there is none
    QString rating;
    AnswerCounts counts;
    QDateTime start;
    QDateTime end;
    QDate date; ///< on which the run ended, whatever the end's fraction of a second did to `end`
    Duration duration{};
};

/// The captions that the results panel and the protocol file have in common.
namespace rezult_caption {
constexpr auto kMode = "Самоконтроль";
constexpr auto kResult = "Результат:";
constexpr auto kRating = "Рейтинг:";
constexpr auto kTotal = "Всего заданий в тесте:";
constexpr auto kPresented = "Всего предъявлено заданий:";
constexpr auto kCorrect = "Количество верных ответов:";
constexpr auto kWrong = "неверных ответов:";
constexpr auto kUnanswered = "без ответов:";
constexpr auto kDuration = "Продолжительность тестирования:";
} // namespace rezult_caption

} // namespace zeb
