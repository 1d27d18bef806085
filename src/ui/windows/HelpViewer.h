#pragma once

#include <QWidget>

#include <memory>

class QLineEdit;
class QTextBrowser;
class QTreeWidget;

namespace zeb::ui {

/// Shows a guide, written in Markdown, beside its table of contents. It is a window of its own and can be
/// read while the program is used.
class HelpViewer : public QWidget {
public:
    /// Null when the file cannot be read.
    static std::unique_ptr<HelpViewer> open(const QString& path);

    /// Brings the window to the front, at the beginning of the guide.
    void showContents();

private:
    explicit HelpViewer(const QString& path);

    void styleAndListHeadings();
    void findNext();

    QTreeWidget* m_contents;
    QLineEdit* m_search;
    QTextBrowser* m_text;
};

} // namespace zeb::ui
