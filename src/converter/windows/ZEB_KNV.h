#pragma once

#include "converter/Conversion.h"
#include "ui/windows/Window.h"

#include <array>

class QLabel;

namespace zeb {

class FailureList;
class ProgressDisplay;

/// The converter's one window.
class ZEB_KNV : public ui::Window {
public:
    ZEB_KNV();

protected:
    void firstShown() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The indexes of the control array `cmdMorv`.
    enum Button { Choose, Convert, Exit, ButtonCount };

    void pressed(Button button);
    void ChooseSourceFile();
    bool acceptsSource(const QString& path);
    QString askTargetFile();
    void convert();
    void showResult(ConversionResult result);
    void showPaths();
    void showButtons(bool shown);

    QString SourceFile;
    QString TargetFile;

    std::array<QPushButton*, ButtonCount> cmdMorv{};
    QLabel* lblDBsource;
    QLabel* lblDBwithImage;
    QLabel* lblProtocol;
    QLabel* Image2;
    FailureList* ListProtokol;
    ProgressDisplay* m_progress;
};

} // namespace zeb
