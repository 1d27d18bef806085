#include "ui/windows/HelpViewer.h"

#include "ui/Look.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QTreeWidget>

namespace zeb::ui {
namespace {

constexpr int kContentsWidth = 290;
constexpr int kWidestPicture = 760;
constexpr int kBlockNumberRole = Qt::UserRole;

/// Scales a screenshot down smoothly, so that the page never scrolls sideways.
class Page : public QTextBrowser {
public:
    QVariant loadResource(int type, const QUrl& name) override
    {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::ImageResource)
            return resource;
        QImage image = QImage::fromData(resource.toByteArray());
        const double ratio = devicePixelRatio();
        image = image.scaledToWidth(qRound(std::min(image.width(), kWidestPicture) * ratio),
                                    Qt::SmoothTransformation);
        image.setDevicePixelRatio(ratio);
        return image;
    }
};

void styleTables(QTextDocument& document)
{
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setBorderCollapse(true);
            format.setBorderBrush(Qt::lightGray);
            format.setCellPadding(5);
            table->setFormat(format);
        }
    }
}

} // namespace

std::unique_ptr<HelpViewer> HelpViewer::open(const QString& path)
{
    return std::unique_ptr<HelpViewer>(QFileInfo(path).isReadable() ? new HelpViewer(path) : nullptr);
}

HelpViewer::HelpViewer(const QString& path)
    : m_contents(named<QTreeWidget>("Contents")), m_search(named<QLineEdit>("Search")),
      m_text(named<Page>("Page"))
{
    setObjectName("HelpViewer");
    setBackColor(this, kDialogGrey);

    m_search->setPlaceholderText("Найти в тексте");
    m_search->setClearButtonEnabled(true);
    m_contents->setHeaderLabel("Содержание");
    m_contents->setFixedWidth(kContentsWidth);
    m_contents->setIndentation(14);
    m_text->setFont(sansFont(11));
    m_text->document()->setDocumentMargin(18);
    m_text->setSource(QUrl::fromLocalFile(path), QTextDocument::MarkdownResource);
    styleTables(*m_text->document());
    styleAndListHeadings();

    connect(m_search, &QLineEdit::returnPressed, this, &HelpViewer::findNext);
    connect(m_contents, &QTreeWidget::currentItemChanged, this, [this](const QTreeWidgetItem* entry) {
        const QTextBlock heading =
            m_text->document()->findBlockByNumber(entry ? entry->data(0, kBlockNumberRole).toInt() : 0);
        m_text->setTextCursor(QTextCursor(heading));
        const QRectF place = m_text->document()->documentLayout()->blockBoundingRect(heading);
        m_text->verticalScrollBar()->setValue(qRound(place.top() - m_text->document()->documentMargin()));
    });

    setLayout(row({column({m_search, m_contents}), {m_text, 1}}));
    resize(QSize(kContentsWidth + kWidestPicture + 100, 800)
               .boundedTo(screen()->availableSize() - QSize(10, 50)));
}

void HelpViewer::showContents()
{
    m_contents->setCurrentItem(m_contents->topLevelItem(0));
    m_contents->setFocus();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

/// The heading of level 1 is the guide's title, those of level 2 are its chapters.
void HelpViewer::styleAndListHeadings()
{
    QTreeWidgetItem* chapter = nullptr;
    for (QTextBlock block = m_text->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextBlockFormat spacing;
        spacing.setTopMargin(level == 1 ? 0 : 22);
        spacing.setBottomMargin(8);
        cursor.mergeBlockFormat(spacing);
        QTextCharFormat blue;
        blue.setForeground(kTitleBlue);
        cursor.mergeCharFormat(blue);

        if (level == 1)
            setWindowTitle(block.text());
        auto* entry =
            level > 2 && chapter ? new QTreeWidgetItem(chapter) : chapter = new QTreeWidgetItem(m_contents);
        entry->setText(0, block.text());
        entry->setData(0, kBlockNumberRole, block.blockNumber());
    }
    m_contents->expandAll();
}

void HelpViewer::findNext()
{
    if (m_text->find(m_search->text()))
        return;
    const QTextCursor first = m_text->document()->find(m_search->text());
    if (!first.isNull())
        m_text->setTextCursor(first);
}

} // namespace zeb::ui
