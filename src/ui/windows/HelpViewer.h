#pragma once

#include <QWidget>

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;

namespace zeb::ui {

class HelpPage;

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

    void listHeadings();
    void showSection(const QTreeWidgetItem* entry);

    QTreeWidget* m_contents;
    HelpPage* m_page;
};

} // namespace zeb::ui
