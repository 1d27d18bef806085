#include "ui/windows/Application.h"

#include "base/Version.h"
#include "ui/Look.h"

#include <QLibraryInfo>

namespace zeb::ui {
namespace {

constexpr auto kTitleProperty = "title";

/// Runs before QApplication's constructor. At 96 dots an inch a point is the 20 twips that layouts assume.
int& withFixedPointSize(int& argc)
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    return argc;
}

} // namespace

Application::Application(int& argc, char** argv, const QString& name, const QString& title,
                         const QString& iconName)
    : QApplication(withFixedPointSize(argc), argv)
{
    setApplicationName(name);
    // Qt would append a display name to every window's caption.
    setApplicationDisplayName("");
    setProperty(kTitleProperty, title);
    setApplicationVersion(programVersion());
    setDesktopFileName(name);
    setWindowIcon(icon(iconName));

    // Many windows fix their colours, and this style honours a widget's palette on every desktop.
    setStyle("Fusion");
    setFont(sansFont(10));

    if (m_qtTexts.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTexts);
}

QString Application::title()
{
    return instance()->property(kTitleProperty).toString();
}

} // namespace zeb::ui
