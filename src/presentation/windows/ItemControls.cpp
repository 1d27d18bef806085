/*
 * Implements the controls an item view is made of: the check box, the numbered circle, and the
 * field for a text or a picture. None of them changes the answer: a click or Enter goes out as a
 * signal, and the tick, number and look are set from outside. The disc and the number of a circle
 * take their colours from the same table. A field passes its style to both its label and its
 * container, whichever of them is visible.
 */
#include "presentation/windows/ItemControls.h"

#include "objects/windows/ObjectContainer.h"
#include "presentation/Layout.h"
#include "store/Objects.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Keys.h"

#include <QPainter>

namespace zeb {
namespace {

constexpr QColor kOrange(0xff, 0x80, 0);

// The defaults are the plain look, so an entry of colorsOf may name just what differs from it.
struct CircleColors {
    QColor back = Qt::white;
    QColor border = Qt::black;
    int borderWidth = 1;
    QColor number = Qt::darkGreen;
};

CircleColors colorsOf(CircleLook look)
{
    switch (look) {
    case CircleLook::Ordered:
    case CircleLook::Wrong: return {.border = Qt::red, .borderWidth = 3};
    case CircleLook::Right: return {.border = Qt::green, .borderWidth = 3};
    case CircleLook::Numbered: return {kOrange, kOrange, 3, Qt::white};
    case CircleLook::Selected: return {kOrange, Qt::darkGreen, 3, Qt::white};
    case CircleLook::Connected: return {Qt::darkGreen, Qt::darkGreen, 3, Qt::white};
    case CircleLook::Partner: return {.back = QColor(0xc0, 0xff, 0xc0)};
    case CircleLook::Plain: break;
    }
    return {};
}

// True for a repeated Enter as well, so that a held key is swallowed without clicking again. The
// callers hand other keys to the base class.
bool clickOnEnter(QAbstractButton& button, const QKeyEvent& event)
{
    const bool enter = ui::isEnter(event);
    if (enter && !event.isAutoRepeat())
        button.click();
    return enter;
}

void paintFocus(QPainter& painter, const QWidget& control)
{
    if (!control.hasFocus())
        return;
    painter.setPen(QPen(control.palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
    // height, and would be cut off at the right and bottom.
    painter.drawRect(control.rect().adjusted(0, 0, -1, -1));
}

} // namespace

OptionBox::OptionBox(int index, QWidget* parent) : QCheckBox(parent)
{
    setObjectName(ui::indexed("FieldForCheck", index));
    hide();
}

void OptionBox::keyPressEvent(QKeyEvent* event)
{
    if (!clickOnEnter(*this, *event))
        QCheckBox::keyPressEvent(event);
}

void OptionBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn before the painter is scaled, so that the line stays one pixel wide and follows the
    // real edge.
    paintFocus(painter, *this);

    constexpr double kDrawnSide = 25;
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes below are given on a square of 25 units. In a control 50 pixels wide, the box of
    // 18 units comes out 36 pixels wide.
    painter.scale(width() / kDrawnSide, height() / kDrawnSide);
    painter.setPen(QColor(0x50, 0x50, 0x50));
    painter.setBrush(isEnabled() && !isDown() ? QColor(Qt::white) : ui::kDialogGrey);
    painter.drawRoundedRect(QRectF(3.5, 3.5, 18, 18), 2, 2);
    if (isChecked()) {
        painter.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({{7.5, 13}, {11, 17}, {17.5, 8}}));
    }
}

// The coloured disc, a child that covers the whole button. It asks the frame for its look at each
// painting and keeps no state. It does not handle mouse presses, so they pass on to the button.
class NumberCircle::Disc : public QWidget {
public:
    explicit Disc(NumberCircle& frame) : QWidget(&frame), m_frame(frame) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const CircleColors colors = colorsOf(m_frame.look());
        // The disc keeps the proportion of kCircleSize to kCircleFrameSize when the button is made
        // smaller.
        const double radius = width() * 0.5 * kCircleSize / kCircleFrameSize;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colors.border, colors.borderWidth));
        painter.setBrush(colors.back);
        painter.drawEllipse(QRectF(rect()).center(), radius, radius);
    }

private:
    const NumberCircle& m_frame;
};

NumberCircle::NumberCircle(int index, QWidget* parent)
    : QAbstractButton(parent), Circ(ui::named<Disc>(ui::indexed("Circ", index), *this)),
      Nom(ui::label(ui::indexed("Nom", index)))
{
    setObjectName(ui::indexed("FrmCircle", index));
    // The number joins the button after the disc and is therefore stacked above it; the other way
    // round the disc would cover it.
    Nom->setParent(this);
    Nom->setForegroundRole(QPalette::WindowText);
    Nom->setAlignment(Qt::AlignCenter);
    hide();
}

void NumberCircle::setNumber(int number)
{
    Nom->setText(number != 0 ? QString::number(number) : QString());
}

void NumberCircle::setLook(CircleLook look)
{
    m_look = look;
    QPalette colors = Nom->palette();
    colors.setColor(QPalette::WindowText, colorsOf(look).number);
    Nom->setPalette(colors);
    // The disc has no colours of its own to change. Repainting the frame repaints its children
    // too, and the disc then reads the new look.
    update();
}

void NumberCircle::keyPressEvent(QKeyEvent* event)
{
    if (!clickOnEnter(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

void NumberCircle::resizeEvent(QResizeEvent*)
{
    Circ->setGeometry(rect());
    Nom->setGeometry(rect());
    // 12 points belong to a circle of full size; at half the width the number is set in 6.
    Nom->setFont(ui::sansFont(12.0 * width() / ui::pixels(kCircleFrameSize), ui::Bold));
}

void NumberCircle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFocus(painter, *this);
}

ItemField::ItemField(const Bank& bank, const QString& textName, const QString& objectName, QWidget* parent)
    : QObject(parent), m_bank(bank), m_label(new ItemLabel(textName, parent)),
      m_container(ui::named<ObjectContainer>(objectName, parent))
{
    m_container->hide();
    // Neither control reports clicks by itself, so the field watches the events of both.
    m_label->installEventFilter(this);
    m_container->installEventFilter(this);
}

// The other control is left as it is. A field that may still show the other kind has to be cleared
// first.
void ItemField::show(const Element& element)
{
    if (element.isObject) {
        m_container->setPicture(objectPicture(m_bank, element.objectId()));
        m_container->show();
    } else {
        ui::setLabelText(m_label, element.text);
        m_label->show();
    }
}

void ItemField::clear()
{
    m_label->hide();
    m_container->hide();
    m_container->setPicture({});
}

void ItemField::applyStyle(const StyleGroup& style)
{
    m_label->applyStyle(style);
    m_container->setBorder(style.contour);
    // The back colour is part of a test file's picture.
    m_container->setBackColor(style.opaque && !m_bank.KoderFlag() ? style.backColor : Qt::transparent);
    // Used by placeObject, so a new style takes effect on a picture's size at the next layout.
    m_realSize = style.realSize;
}

void ItemField::setCursor(const QCursor& cursor)
{
    m_label->setCursor(cursor);
    m_container->setCursor(cursor);
}

// Without KoderFlag the container fills its place, and the picture is clipped or zoomed within it.
// With it, the container itself is cut down to the picture.
void ItemField::placeObject(const QRect& place, Qt::Alignment zoomed)
{
    m_container->setGeometry(place);
    m_container->setZoomAlignment(zoomed);
    m_container->setSizeMode(m_realSize ? SizeMode::Clip : SizeMode::Zoom);
    if (!m_bank.KoderFlag())
        return;

    // A test file's picture has the contour drawn into it, so the container keeps close to it.
    QRect frame = m_container->pictureRect() + (QMargins() + (m_container->hasBorder() ? 1 : 0));
    // It may be shown on a smaller screen than its author's, and nobody can mend its layout.
    if (!m_container->rect().contains(frame))
        frame.setSize(frame.size().scaled(place.size(), Qt::KeepAspectRatio));
    // The frame was computed in the container's own coordinates, while its geometry is in those of
    // the parent.
    m_container->setGeometry(frame.translated(place.topLeft()));
    m_container->setSizeMode(SizeMode::Stretch);
}

// A press of any button is consumed here, or it would travel up to the view and be reported as a
// click on the frame too. The left button alone emits the signal. A double click counts as a
// further click, so quick clicking loses none.
bool ItemField::eventFilter(QObject*, QEvent* event)
{
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit clicked();
    return press;
}

} // namespace zeb
