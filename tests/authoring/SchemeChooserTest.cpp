/*
 * Checks that the scheme chooser turns a sketch into its code and gives nothing when it is
 * cancelled. The helper runs a script in the window, presses a closing button and returns the
 * answer.
 */
#include "authoring/windows/YQ_ShemaTZ.h"
#include "support/User.h"

#include <QAbstractButton>

namespace zeb::test {
namespace {

std::optional<QString> choose(Family family, const User::Action& action, const QString& button = "Command1")
{
    User user;
    user.expectWindow("YQ_ShemaTZ", [&](QWidget& window) {
        action(window);
        click(window, button);
    });
    return YQ_ShemaTZ::ask(nullptr, family);
}

TEST(SchemeChooser, GivesTheCodeOfTheSketch)
{
    const auto sketch = [](const char* name) { return [=](QWidget& window) { click(window, name); }; };
    // Confirming without a click yields the preset scheme.
    EXPECT_EQ(choose(Family::Closed, [](QWidget&) {}), "01");
    EXPECT_EQ(choose(Family::Closed, sketch("Picture1(5)")), "13");
    EXPECT_EQ(choose(Family::Order, sketch("Picture1(9)")), "34");
    EXPECT_EQ(choose(Family::Sootv, sketch("Picture1(14)")), "433");
    EXPECT_EQ(choose(Family::Sootv, sketch("Picture1(14)"), "Command2"), std::nullopt);
}

TEST(SchemeChooser, WaitsForCountsFromOneToNine)
{
    const auto typeCounts = [](QWidget& window) {
        click(window, "Picture1(16)");
        EXPECT_TRUE(child<QAbstractButton>(window, "OptionShema(1)").isChecked());
        // 12 is shown as typed but is out of range, and "x" turns into 0; both keep the window
        // open. "3.a" is read as 3 and becomes the last digit of "523".
        for (const auto& [typed, shown] : {std::pair{"12", "12"}, {"x", "0"}}) {
            type(window, "Text1(2)", typed);
            EXPECT_EQ(textOf(window, "Text1(2)"), shown);
            click(window, "Command1");
            EXPECT_TRUE(window.isVisible());
        }
        type(window, "Text1(2)", "3.a");
    };
    EXPECT_EQ(choose(Family::Sootv, typeCounts), "523");
}

} // namespace
} // namespace zeb::test
