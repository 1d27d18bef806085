/*
 * Opens each fixed-border window in turn and checks that its minimum and maximum size both equal
 * its current size. A table pairs the window's name with a call that opens it and an action that
 * leaves it. The loop registers the expected window with User first and opens it afterwards, so
 * the checks run while the opening call is still waiting. One TestBank with a single item serves
 * every row that needs a bank.
 */
#include "authoring/windows/YQ_DizainTZ.h"
#include "generation/windows/YQ_AlgRezult.h"
#include "itemlist/windows/YQ_SpisokTZ.h"
#include "itemlist/windows/YQ_Statistika.h"
#include "shell/windows/ZEB_About.h"
#include "store/Password.h"
#include "store/windows/YQ_CreateNTZ.h"
#include "store/windows/ZEB_Parol.h"
#include "support/TestBank.h"
#include "support/User.h"
#include "testing/windows/Trial.h"
#include "testing/windows/ZEB_Info.h"
#include "testing/windows/ZEB_LeveL.h"
#include "ui/windows/Prompts.h"

namespace zeb::test {
namespace {

/// The windows that have a fixed border: the window manager offers no way to change their size.
TEST(FixedWindows, KeepTheirSize)
{
    TestBank file;
    const ItemId item = file.addItem();
    User user;
    const auto clickOn = [](const char* name) { return [=](QWidget& window) { click(window, name); }; };
    const auto close = [](QWidget& window) { window.close(); };
    // A window name may occur twice: ZEB_Parol is opened once to set a password and once to ask
    // for one, and both forms have to be fixed.
    const struct {
        const char* window;
        User::Action leave;
        std::function<void()> open;
    } windows[] = {
        {"ZEB_About", close, [] { ZEB_About(nullptr).exec(); }},
        {"YQ_CreateNTZ", close, [&] { YQ_CreateNTZ::edit(nullptr, file.bank()); }},
        {"ZEB_Parol", close, [] { askNewParol(nullptr, {}); }},
        {"ZEB_Parol", close, [] { CheckNtzParol(nullptr, hashPassword("тайна")); }},
        {"ZEB_ErrS", clickOn("ok"), [] { ShowErrS(nullptr, ui::Coded::DuplicateName); }},
        {"QMessageBox", close, [] { ui::showMessage(nullptr, QMessageBox::Information, {}, "Готово"); }},
        {"YQ_DizainTZ", clickOn("Command1(2)"), [&] { YQ_DizainTZ::editDefaults(nullptr, file.bank()); }},
        {"YQ_SpisokTZ", clickOn("Exit"), [&] { YQ_SpisokTZ::run(nullptr, file.bank()); }},
        {"YQ_Statistika", clickOn("Cmd"), [&] { YQ_Statistika::run(nullptr, file.bank()); }},
        {"YQ_AlgRezult", clickOn("Command1(0)"),
         [] {
             YQ_AlgRezult::ask(nullptr, {RezultAlg::Plain, false});
         }},
        {"ZEB_Info", clickOn("CmdDalee"),
         [] { ShowInfoOptions(nullptr, {.timeMode = TimeMode::TesteeChooses}); }},
        {"ZEB_LeveL", close, [] { askKnowledgeLevel(nullptr); }},
        {"ZEB_Test",
         [&](QWidget& window) {
             // Leaving a running test raises a question, so the answer must be registered before
             // the click that brings it up.
             user.expectMessage("Вы действительно хотите прервать тест?");
             click(window, "CmdTest(4)");
         },
         [&] { PlayTZ(nullptr, file.bank(), item); }},
    };
    for (const auto& [name, leave, open] : windows) {
        // Registered ahead of open(), because a modal call such as exec() returns only after the
        // window has been left.
        user.expectWindow(name, [&](QWidget& window) {
            EXPECT_FALSE(window.size().isEmpty()) << name;
            // An empty size would satisfy both comparisons, hence the check before them.
            EXPECT_EQ(window.minimumSize(), window.size()) << name;
            EXPECT_EQ(window.maximumSize(), window.size()) << name;
            leave(window);
        });
        open();
    }
}

} // namespace
} // namespace zeb::test
