#pragma once

#include <QApplication>
#include <QTranslator>

namespace zeb::ui {

/// What both programs set up before their first window: name, icon, style and Qt's own texts in Russian.
class Application : public QApplication {
public:
    /// `name` names the program's files; `title` is the caption of a message box that has none of its own.
    Application(int& argc, char** argv, const QString& name, const QString& title, const QString& iconName);

    static QString title();

private:
    QTranslator m_qtTexts;
};

} // namespace zeb::ui
