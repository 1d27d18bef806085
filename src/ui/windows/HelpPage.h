#pragma once

#include <QTextBlock>
#include <QTextBrowser>

#include <map>

namespace zeb::ui {

/// The text of a guide that is written in Markdown. Its pictures shrink to the page's width.
class HelpPage : public QTextBrowser {
public:
    explicit HelpPage(const QString& path);

    /// In the order of the text.
    const std::vector<QTextBlock>& headings() const { return m_headings; }

    /// Brings the heading to the top of the page, and searching goes on from there.
    void goTo(const QTextBlock& heading);

    /// Selects the next occurrence, or after the last the first. False when there is none.
    bool findNext(const QString& text);

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage fitted(const QImage& picture) const;

    std::vector<QTextBlock> m_headings;
    std::map<QUrl, QImage> m_pictures; ///< at their own size
};

} // namespace zeb::ui
