/*
 * Carries a run from one item to the next and turns its outcome into texts. The stepper picks an
 * item, the caller's loader builds it, and the verdict goes back to the stepper. Wrong answers are
 * also kept, with the order shown, for the protocol.
 */
#include "testing/TestRun.h"

namespace zeb {
namespace {

std::optional<QString> captionOf(const Bank& bank, ItemId id)
{
    db::Statement row = bank.database().query("SELECT nameTZ, mera2, mera3 FROM TestZad WHERE idTZ = ?", id);
    if (!row.next())
        return std::nullopt;
    return QString("{ %1 } %2; экспертная мера трудности = %3; мера трудности ZEB = %4")
        .arg(QString::number(id), bank.ReadField(row, 0), numberText(row.single(1, 1)),
             numberText(row.single(2, 1)));
}

} // namespace

// Members are initialised in the order of their declaration: the items are drawn before the two
// start times are read, so the draw does not count as testing time. The bank, the clock and the
// random source must outlive the run.
TestRun::TestRun(const Bank& bank, const Regim& regim, const Conditions& conditions, int level,
                 const Clock& clock, Random& random)
    : m_bank(bank), m_regim(regim), m_conditions(conditions), m_clock(clock),
      m_stepper(bank, regim, scaleOf(regim), level, random), TestingStartTime(clock.localTime()),
      m_start(clock.now())
{
}

std::optional<TestRun::Presentation> TestRun::NextTZ(const Loader& load)
{
    while (m_stepper.NextTZ()) {
        const ItemId id = m_stepper.current().idTZ;
        const std::optional<QString> caption = captionOf(m_bank, id);
        // The loader is called only for an item that still has its row. A failure drops the item
        // and the loop goes on to another.
        if (std::optional<Item> item = caption ? load(id) : std::nullopt) {
            m_stepper.countPresentation();
            return Presentation{std::move(*item), *caption};
        }
        m_stepper.drop();
    }
    return std::nullopt;
}

void TestRun::record(const Attempt& attempt)
{
    // value() throws for an attempt that has not been checked, before anything is recorded.
    m_stepper.record(attempt.verdict().value());
    if (attempt.verdict() == Verdict::Wrong)
        m_errors.push_back({attempt.item().idTZ, attempt.shownOrder(), attempt.answer()});
}

int TestRun::counter() const
{
    const int answered = m_stepper.TestingAnswerCount();
    const bool countsUp = isAdaptive(m_regim.algorithm) || m_conditions.RegimTimeMode == TimeMode::WholeTest;
    return countsUp ? answered : m_stepper.TestingTZCount() - answered;
}

RezultTexts TestRun::results(bool interrupted) const
{
    // The start is shown without its fraction of a second. The end loses as much, so that the times add up.
    const QDateTime now = m_clock.localTime();
    // A start at 10:00:00.700 is shown as 10:00:00. An end at 10:05:10.200 becomes 10:05:09.500,
    // which agrees with a measured duration of 309.5 seconds.
    RezultTexts texts{.title = m_regim.TestName + u'(' + m_bank.CurrentNtzName + u')',
                      .counts = countAnswers(m_stepper.list(), m_conditions.RegimTimeMode),
                      .start = TestingStartTime,
                      .end = now.addMSecs(-TestingStartTime.time().msec()),
                      .date = now.date(),
                      .duration = m_clock.now() - m_start};
    if (interrupted) {
        texts.grade = "Тест прерван. Оценить результат невозможно.";
        return texts;
    }
    const Assessment assessment = CalcRezult(m_stepper.list(), m_regim);
    if (m_regim.ocenka.zachet)
        texts.zachet = assessment.passed ? "Зачет" : "Незачет";
    if (m_regim.ocenka.mark)
        texts.grade = assessment.grade.mark + " [ " + assessment.grade.name + " ]";
    if (m_regim.ocenka.rating)
        texts.rating = numberText(assessment.percent) + " из 100";
    return texts;
}

} // namespace zeb
