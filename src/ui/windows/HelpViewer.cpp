/*
 * Shows a HelpPage beside a tree of its headings, with a search box above the tree. Each tree
 * entry stores the index of its heading in the page's list, and showSection uses that index to
 * scroll the page. The page must therefore be loaded before listHeadings runs.
 */
#include "ui/windows/HelpViewer.h"

#include "ui/Look.h"
#include "ui/windows/Controls.h"
#include "ui/windows/HelpPage.h"
#include "ui/windows/Layouts.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QTreeWidget>

namespace zeb::ui {
namespace {

constexpr QSize kSize(1240, 860);
constexpr int kContentsWidth = 270;
constexpr int kContentsRowHeight = 22;
constexpr int kHeadingRole = Qt::UserRole;
constexpr QColor kNotFoundColor(0xff, 0xd9, 0xd6);

} // namespace

std::unique_ptr<HelpViewer> HelpViewer::open(const QString& path)
{
    return std::unique_ptr<HelpViewer>(QFileInfo(path).isReadable() ? new HelpViewer(path) : nullptr);
}

HelpViewer::HelpViewer(const QString& path)
    : m_contents(named<QTreeWidget>("Contents")), m_page(new HelpPage(path))
{
    setObjectName("HelpViewer");
    setBackColor(this, kDialogGrey);

    auto* search = named<QLineEdit>("Search");
    search->setPlaceholderText("Найти в тексте (Enter)");
    search->setClearButtonEnabled(true);
    // A change to the text takes back the colour of a failed search.
    connect(search, &QLineEdit::textChanged, this, [search] { setBaseColor(search, Qt::white); });
    connect(search, &QLineEdit::returnPressed, this, [this, search] {
        if (!search->text().isEmpty() && !m_page->findNext(search->text()))
            setBaseColor(search, kNotFoundColor);
    });

    m_contents->setHeaderLabel("Содержание");
    m_contents->setFixedWidth(kContentsWidth);
    m_contents->setIndentation(14);
    // Filled before the signals are connected, so that building the tree scrolls nothing.
    listHeadings();
    connect(m_contents, &QTreeWidget::currentItemChanged, this, &HelpViewer::showSection);
    // Clicking the current entry again does not change it, so this second signal brings a reader
    // who has scrolled away back to the section.
    connect(m_contents, &QTreeWidget::itemClicked, this, &HelpViewer::showSection);

    // The tree, the page and the search box had no parent until now; setLayout makes this window
    // their owner.
    setLayout(row({column({search, m_contents}), {m_page, 1}}));
    resize(kSize.boundedTo(screen()->availableSize() - QSize(10, 50)));
}

void HelpViewer::showContents()
{
    // Clears the minimised flag alone, so a maximised window stays maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // The item is null for a guide without headings, which showSection accepts.
    m_contents->setCurrentItem(m_contents->topLevelItem(0));
    m_contents->setFocus();
    showSection(m_contents->currentItem()); // the reader may have scrolled away from it
}

/// The heading of level 1 is the guide's title, those of level 2 are its chapters.
void HelpViewer::listHeadings()
{
    QTreeWidgetItem* chapter = nullptr;
    int index = 0;
    for (const QTextBlock& heading : m_page->headings()) {
        const int level = heading.blockFormat().headingLevel();
        if (level == 1)
            setWindowTitle(heading.text());
        // A deeper heading goes under the latest chapter, or stands at the top when none has come
        // yet. Levels 1, 2, 3, 2 give two top entries, a child of the second, and another top
        // entry.
        const bool isChapter = level <= 2 || !chapter;
        auto* entry = isChapter ? chapter = new QTreeWidgetItem(m_contents) : new QTreeWidgetItem(chapter);
        entry->setText(0, heading.text());
        entry->setFont(0, sansFont(10, isChapter ? Bold : Regular));
        entry->setSizeHint(0, {0, kContentsRowHeight});
        entry->setData(0, kHeadingRole, index++);
    }
    m_contents->expandAll();
}

void HelpViewer::showSection(const QTreeWidgetItem* entry)
{
    if (entry)
        m_page->goTo(m_page->headings().at(entry->data(0, kHeadingRole).toInt()));
}

} // namespace zeb::ui
