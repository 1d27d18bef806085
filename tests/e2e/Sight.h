#pragma once

#include <QList>
#include <QPoint>
#include <QString>

namespace zeb::test {

/// A visible widget, menu entry, toolbar key or cell.
struct Control {
    /// The objectName. A cell adds its row and column to its view's, once for each level of a tree:
    /// "trvNTZ[0,0][2,0]". A standard button is "Ok" or "Cancel".
    QString name;
    QString text;
    QPoint place; ///< where to click it, on the screen
    bool enabled = false;
    bool focused = false;
    bool pointedAt = false; ///< the program has seen the pointer come to `place`, and nothing covers that
};

/// What the probe inside a program reports: the window that takes input, and what it shows.
struct Sight {
    QString window; ///< its objectName or its class; empty while none is on the screen
    quint64 windowId = 0;
    bool active = false;
    bool busy = false;
    int inputCount = 0; ///< the clicks and key presses that the program has received
    QList<Control> controls;

    /// As one line of ASCII, without its end.
    QByteArray encoded() const;
    static Sight decoded(const QByteArray& line);
};

} // namespace zeb::test
