/*
 * Shows a Markdown guide as a styled page that can be searched. The constructor loads the text,
 * then walks its blocks once to style them and collect the headings that goTo later accepts;
 * tables follow in a second pass. Pictures come in through loadResource, which keeps the originals
 * in m_pictures, and resizeEvent scales new copies from those, so quality is not lost by repeated
 * resizing.
 */
#include "ui/windows/HelpPage.h"

#include "ui/Look.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextTable>

namespace zeb::ui {
namespace {

constexpr int kPageMargin = 24;
constexpr int kGap = 10;
constexpr int kLineHeightPercent = 115;
constexpr QColor kRuleColor(0xc9, 0xd6, 0xe6);
constexpr QColor kShadeColor(0xe9, 0xf1, 0xfb);

void styleHeading(const QTextBlock& block)
{
    const int level = block.blockFormat().headingLevel();
    QTextBlockFormat spacing;
    // With kGap at 10, the title gets 0 above it, a chapter 40 and deeper headings 20.
    spacing.setTopMargin(level == 1 ? 0 : level == 2 ? 4 * kGap : 2 * kGap);
    spacing.setBottomMargin(kGap);
    QTextCharFormat blue;
    blue.setForeground(kTitleBlue);

    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // Merging keeps the heading level in the block's format, which HelpViewer reads later to build
    // its contents.
    cursor.mergeBlockFormat(spacing);
    cursor.mergeCharFormat(blue);
}

void styleParagraph(const QTextBlock& block)
{
    QTextCursor cursor(block);
    QTextBlockFormat format;
    if (block.text() == QChar::ObjectReplacementCharacter) // a picture
        format.setAlignment(Qt::AlignHCenter);
    else
        format.setLineHeight(kLineHeightPercent, QTextBlockFormat::ProportionalHeight);
    // Gives 0 in a table, where the cell padding makes the room, 5 in a list and 10 elsewhere.
    const int gap = cursor.currentTable() ? 0 : block.textList() ? kGap / 2 : kGap;
    format.setTopMargin(gap);
    format.setBottomMargin(gap);
    cursor.mergeBlockFormat(format);
}

/// What is typed or is a file's name.
void styleCode(const QTextBlock& block)
{
    QTextCharFormat shaded;
    shaded.setBackground(kShadeColor);
    // textFormats returns a copy, so the merges below do not disturb the ranges being walked.
    for (const QTextLayout::FormatRange& range : block.textFormats()) {
        if (!range.format.fontFixedPitch())
            continue;
        QTextCursor cursor(block);
        // A range counts from its block, a cursor from the document's start: in a block at 200, a
        // range at 5 of length 8 selects 205 to 213.
        cursor.setPosition(block.position() + range.start);
        cursor.setPosition(cursor.position() + range.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(shaded);
    }
}

void styleTable(QTextTable& table)
{
    QTextTableFormat format = table.format();
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellPadding(6);
    format.setTopMargin(kGap);
    format.setBottomMargin(kGap);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    table.setFormat(format);

    for (int row = 0; row < table.rows(); ++row) {
        // Made anew for each row, so that the shade of row 0 does not pass to the others.
        QTextTableCellFormat ruled;
        ruled.setBottomBorder(1);
        ruled.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        ruled.setBottomBorderBrush(kRuleColor);
        if (row == 0)
            ruled.setBackground(kShadeColor);
        for (int column = 0; column < table.columns(); ++column)
            table.cellAt(row, column).setFormat(ruled);
    }
}

} // namespace

HelpPage::HelpPage(const QString& path)
{
    setObjectName("Page");
    setFont(sansFont(11));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // so that the pictures' room does not depend on them
    setSource(QUrl::fromLocalFile(path), QTextDocument::MarkdownResource);
    document()->setDocumentMargin(kPageMargin);

    QTextCursor allAtOnce(document()); // or every change would lay the text out again
    allAtOnce.beginEditBlock();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0)
            styleHeading(m_headings.emplace_back(block));
        else
            styleParagraph(block);
        styleCode(block);
    }
    // Tables are frames, not blocks. The loop above has already styled the text in their cells.
    for (QTextFrame* frame : document()->rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            styleTable(*table);
    }
    allAtOnce.endEditBlock();
}

void HelpPage::goTo(const QTextBlock& heading)
{
    // This may scroll just far enough to show the cursor, so the exact position is set afterwards.
    setTextCursor(QTextCursor(heading));
    const QRectF place = document()->documentLayout()->blockBoundingRect(heading);
    verticalScrollBar()->setValue(qRound(place.top() - kPageMargin));
}

bool HelpPage::findNext(const QString& text)
{
    if (find(text))
        return true;
    // Reached when nothing follows the cursor: searches again from the document's start. On a
    // second miss the cursor stays where it was.
    const QTextCursor first = document()->find(text);
    if (!first.isNull())
        setTextCursor(first);
    return !first.isNull();
}

QVariant HelpPage::loadResource(int type, const QUrl& name)
{
    QVariant resource = QTextBrowser::loadResource(type, name);
    // The Markdown text itself also comes through here and passes unchanged.
    if (type != QTextDocument::ImageResource)
        return resource;
    const QImage picture = QImage::fromData(resource.toByteArray());
    return picture.isNull() ? QVariant() : fitted(m_pictures[name] = picture);
}

void HelpPage::resizeEvent(QResizeEvent* event)
{
    // Must run before the base class handles the new size, or the text would be laid out around
    // the old pictures.
    for (const auto& [name, picture] : m_pictures)
        document()->addResource(QTextDocument::ImageResource, name, fitted(picture));
    QTextBrowser::resizeEvent(event);
}

/// The document would scale a picture too, but coarsely.
QImage HelpPage::fitted(const QImage& picture) const
{
    // Shrinks but never enlarges: a viewport of 800 leaves 752, so a picture 1000 wide becomes 752
    // and one of 300 stays. The clamp needs a picture at least 1 wide, which loadResource ensures
    // by refusing null images.
    const int width = std::clamp(viewport()->width() - 2 * kPageMargin, 1, picture.width());
    // Scaled in device pixels: at a ratio of 2, a width of 752 takes 1504 pixels, which the ratio
    // set below shows as 752.
    QImage result = picture.scaledToWidth(qRound(width * devicePixelRatio()), Qt::SmoothTransformation);
    result.setDevicePixelRatio(devicePixelRatio());
    return result;
}

} // namespace zeb::ui
