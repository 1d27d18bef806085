/*
 * Runs all the tests under one sandbox and one application object, unless the arguments call the
 * process up as the page drawer.
 */
#include "objects/PageDrawer.h"
#include "support/Sandbox.h"
#include "ui/windows/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (zeb::servedAsPageDrawer(argc, argv))
        return 0;

    ::testing::InitGoogleTest(&argc, argv);
    const zeb::test::Sandbox sandbox;
    const zeb::ui::Application application(argc, argv, "YQ_ZEB-12", "Конструктор Тестов ZEB", "constructor");
    return RUN_ALL_TESTS();
}
