#include "converter/windows/ZEB_KNV.h"
#include "ui/windows/Application.h"

int main(int argc, char** argv)
{
    const zeb::ui::Application application(argc, argv, "ZEB_Morv-12", "ZEB Конвертер", "converter");
    zeb::ZEB_KNV window;
    window.exec();
    return 0;
}
