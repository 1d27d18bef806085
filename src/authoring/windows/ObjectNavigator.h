#pragma once

#include "authoring/ObjectLibrary.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace zeb {

/// The bar across the top of the object library: four arrows and the counter between them.
class ObjectNavigator : public QFrame {
    Q_OBJECT

public:
    static constexpr int kHeightTwips = 444;

    explicit ObjectNavigator(ObjectLibrary& library);

    void refresh();

signals:
    /// An arrow has made another object current.
    void moved();

private:
    enum Arrow { First, Previous, Next, Last };

    QToolButton* addArrow(Arrow arrow, const QString& name, const QString& icon, const QString& hint,
                          Qt::Key key);
    int destination(Arrow arrow) const;

    ObjectLibrary& m_library;
    QLabel* m_counter;
};

} // namespace zeb
