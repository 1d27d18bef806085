#pragma once

#include <QPlainTextEdit>

namespace zeb::ui {

/// A text box of several lines, which Tab leaves.
class TextBox : public QPlainTextEdit {
public:
    /// The user can enter at most `maxLength` characters; 0 is no limit.
    explicit TextBox(int maxLength = 0);

    /// As it is stored, with CR LF for a line break.
    QString text() const;

    /// A stored text is shown whole, even when it is over the limit.
    void setText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void enterWithinLimit(const std::function<void()>& enter);

    int m_maxLength;
};

} // namespace zeb::ui
