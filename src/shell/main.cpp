/*
 * Either serves as the page drawer and ends with 0, before any window exists, or shows the main
 * window maximized and runs Qt's event loop.
 */
#include "objects/PageDrawer.h"
#include "shell/windows/BasedWindow.h"
#include "ui/windows/Application.h"

int main(int argc, char** argv)
{
    if (zeb::servedAsPageDrawer(argc, argv))
        return 0;

    const zeb::ui::Application application(argc, argv, "YQ_ZEB-12", "Конструктор Тестов ZEB", "constructor");
    zeb::BasedWindow window;
    window.showMaximized();
    return QApplication::exec();
}
