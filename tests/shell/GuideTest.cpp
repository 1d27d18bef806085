/*
 * Opens the guide through the Help button of the based window and checks its starting state, its
 * pictures and its search. The starting state is checked twice, the second time after a search has
 * scrolled the page, so pressing Help again has to bring the guide back to its beginning.
 */
#include "shell/windows/BasedWindow.h"
#include "support/User.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTreeWidget>

namespace zeb::test {
namespace {

QStringList picturesOf(const QTextDocument& document)
{
    // Collects the names from the formats of the document, so a picture that fails to load is
    // still listed.
    QStringList names;
    for (const QTextFormat& format : document.allFormats()) {
        if (format.isImageFormat())
            names << format.toImageFormat().name();
    }
    return names;
}

TEST(Guide, HelpOpensItAtItsContentsWithEveryPicture)
{
    BasedWindow window;
    show(window);
    click(window, "Help");
    // The guide is found as the active window, so the test must wait until activation has moved
    // away from the main window.
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() && !window.isActiveWindow(); }));
    QWidget& guide = *QApplication::activeWindow();
    auto& contents = child<QTreeWidget>(guide, "Contents");
    const auto& page = child<QTextBrowser>(guide, "Page");
    const auto expectTheBeginning = [&] {
        EXPECT_EQ(guide.focusWidget(), &contents);
        EXPECT_EQ(contents.currentItem()->text(0), "Руководство пользователя");
        EXPECT_EQ(page.verticalScrollBar()->value(), 0);
    };
    expectTheBeginning();

    const QStringList pictures = picturesOf(*page.document());
    EXPECT_FALSE(pictures.isEmpty());
    for (const QString& name : pictures) {
        const QImage picture = page.document()->resource(QTextDocument::ImageResource, name).value<QImage>();
        EXPECT_FALSE(picture.isNull()) << name.toStdString();
        // A picture as wide as the viewport or wider would make the reader scroll sideways.
        EXPECT_LT(picture.width(), page.viewport()->width()) << name.toStdString();
    }

    // The line break submits the search. The selected text differs in case from what was typed, so
    // the search ignores case.
    type(guide, "Search", "calc.inf\n");
    EXPECT_EQ(page.textCursor().selectedText(), "Calc.inf");
    EXPECT_GT(page.verticalScrollBar()->value(), 0);
    click(window, "Help");
    expectTheBeginning();
}

} // namespace
} // namespace zeb::test
