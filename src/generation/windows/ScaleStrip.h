#pragma once

#include "generation/Grading.h"

#include <QLabel>

#include <functional>

namespace zeb {

/// A scale as coloured bars between two rulers. A bar's right end, the bound of its grade, can be dragged.
class ScaleStrip : public QWidget {
public:
    /// Asks for the bound of `row` to move to `share`. The bars follow with the next DrawOtmetkaBars.
    using Drag = std::function<void(int row, double share)>;

    explicit ScaleStrip(Drag drag);

    void DrawOtmetkaBars(const Shkala& grades);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Where a drag began.
    struct Grip {
        double x;
        double share;
    };

    void followMouse(int row, const QMouseEvent& event);

    Drag m_drag;
    Shkala m_grades;
    std::optional<Grip> m_grip;
    QWidget* Picture1;
    QList<QLabel*> Otmetka;
};

} // namespace zeb
