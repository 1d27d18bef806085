#include "generation/Grading.h"

#include "base/Text.h"
#include "store/Identity.h"

namespace zeb {
namespace {

// The two stand-ins for a bank without a default differ in their last name.
constexpr auto kFallbackScale =
    "2#неудовлетворительно#0.25#3#удовлетворительно#0.5#4#хорошо#0.75#5#отлично#1#";
constexpr auto kFirstScale = "2#неудовлетворительно#0.25#3#удовлетворительно#0.5#4#хорошо#0.75#5#олично#1#";

Grading gradingOf(const QString& text, int zachet)
{
    Shkala grades = ParseShkala(text);
    if (!hasEvenFields(text) || std::ssize(grades) < kMinGrades || std::ssize(grades) > kMaxGrades)
        return {ParseShkala({}), zachet, text};
    return {std::move(grades), zachet};
}

/// The bank's default text and pass level, each as stored or else the stand-in.
std::pair<QString, int> storedDefault(const Bank& bank, const QString& ifNull)
{
    const Identity identity = readIdentity(bank);
    return {identity.ShkalaLevel.value_or(ifNull), identity.meraZachet.value_or(1)};
}

Grading bankGrading(const Bank& bank, const QString& ifNull)
{
    const auto [text, zachet] = storedDefault(bank, ifNull);
    return gradingOf(text, zachet);
}

} // namespace

Grading LoadShkalaRGBT(const Bank& bank)
{
    return bankGrading(bank, kFallbackScale);
}

std::pair<QString, int> defaultOfNewTest(const Bank& bank)
{
    const auto [text, zachet] = storedDefault(bank, kFallbackScale);
    const Grading shown = gradingOf(text, zachet);
    // A run reads a blank or broken text by rules of its own, so the scale shown in its place is stored.
    if (shown.malformedText || !trimBlanks(text).endsWith(u'#'))
        return {BuildShkala(shown.grades), zachet};
    return {text, zachet};
}

Grading gradingOfTest(const Bank& bank, const Regim& regim)
{
    if (!regim.ShkalaLevel || !regim.meraZachet)
        return LoadShkalaRGBT(bank);
    return gradingOf(*regim.ShkalaLevel, *regim.meraZachet);
}

Grading defaultGradingToEdit(const Bank& bank)
{
    return bankGrading(bank, kFirstScale);
}

void storeDefaultGrading(Bank& bank, const Grading& grading)
{
    if (grading.malformedText)
        return;
    const Identity stored = readIdentity(bank);
    if (stored.ShkalaLevel != grading.text() || stored.meraZachet != grading.zachet)
        updateIdentity(bank, {{"ShkalaLevel", grading.text()}, {"meraZachet", grading.zachet}});
}

} // namespace zeb
