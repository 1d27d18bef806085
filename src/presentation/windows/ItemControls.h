#pragma once

#include "presentation/Item.h"
#include "presentation/windows/ItemLabel.h"

#include <QCheckBox>

// The controls of an ItemView.

namespace zeb {

class ObjectContainer;

/// The check box of an option, as large as it is placed. A click is only reported: the tick follows the
/// answer.
class OptionBox : public QCheckBox {
public:
    OptionBox(int index, QWidget* parent);

protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

enum class CircleLook {
    Plain,     ///< white, in a thin black line
    Ordered,   ///< an element of an ordering item that has been given its number
    Numbered,  ///< a free element of a matching item's numbered group
    Selected,  ///< the same, waiting for its partner
    Connected, ///< the same, with a partner
    Partner,   ///< an element of the other group that has a partner
    Right,     ///< its number is the correct one
    Wrong,
};

/// The circle of an ordering or matching element, with its number.
class NumberCircle : public QAbstractButton {
public:
    NumberCircle(int index, QWidget* parent);

    /// 0 is none.
    void setNumber(int number);

    CircleLook look() const { return m_look; }
    void setLook(CircleLook look);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    /// The frame itself shows only that it has the focus.
    void paintEvent(QPaintEvent* event) override;

private:
    class Disc;

    CircleLook m_look = CircleLook::Plain;
    QWidget* Circ;
    QLabel* Nom;
};

/// The content or an element: a label for a text, a container for an object, at most one of them shown.
class ItemField : public QObject {
    Q_OBJECT

public:
    ItemField(const Bank& bank, const QString& textName, const QString& objectName, QWidget* parent);

    void show(const Element& element);
    void clear();
    void applyStyle(const StyleGroup& style);
    void setCursor(const QCursor& cursor);

    bool showsText() const { return !m_label->isHidden(); }
    ItemLabel& label() const { return *m_label; }

    /// `zoomed` is where in its place an object stands that is fitted to it.
    void placeObject(const QRect& place, Qt::Alignment zoomed);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* control, QEvent* event) override;

private:
    const Bank& m_bank;
    ItemLabel* m_label;
    ObjectContainer* m_container;
    bool m_realSize = true;
};

} // namespace zeb
