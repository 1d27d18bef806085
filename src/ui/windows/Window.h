#pragma once

#include <QDialog>
#include <QPushButton>

namespace zeb::ui {

/// A modal window of ours. Unlike in a QDialog, Enter and Esc do nothing until a button is named for them,
/// so that a stray key does not throw away what was typed.
class Window : public QDialog {
public:
    /// `name` becomes the objectName.
    Window(QWidget* parent, const QString& name, const QString& caption);

protected:
    /// Runs once, as a command, when the window is on the screen. If it fails, the window closes.
    virtual void firstShown() {}

    /// Enter presses the focused button, or else this one.
    void setDefaultButton(QPushButton* button);

    /// Esc presses this button.
    void setCancelButton(QPushButton* button) { m_cancelButton = button; }

    /// Makes a dialog of fixed size in the middle of the screen: as large as `minimum`, or as its layout
    /// needs.
    void fixSize(QSize minimum);

    /// Takes the screen's width and the main window's height, less so many heights of its status bar.
    void coverMainWindow(double statusBars = 0);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* m_defaultButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    bool m_shown = false;
};

} // namespace zeb::ui
