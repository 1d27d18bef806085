/*
 * Shows one item: the question line on top, and below it a work area with the content, the
 * elements beside their markers, and the answer line of an open item. The controls are created
 * once and reused: ViewTZ clears them, fills them in, applies the style and ends in relayout,
 * which computes places in twips and sets the widgets in pixels. The testee's answer is not kept
 * here: clicks and typing leave as signals, and showAnswer displays what it is given. The host
 * decides who may click what.
 */
#include "presentation/windows/ItemView.h"

#include "presentation/Elements.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Controls.h"

#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace zeb {
namespace {

/// The margin above the question line and below the work area, in twips; four of them lie beside the line.
constexpr int kFrameUnit = kCheckSize / 4;
// In twips, to the left and right of the answer line.
constexpr int kPromptMargin = 300;

/// A question line that would take more of the height is set smaller.
constexpr double kMostForQuestion = 0.4;

QRect pixelRect(const QRectF& twips)
{
    return {QPoint(ui::pixels(twips.left()), ui::pixels(twips.top())),
            ui::pixels(twips.width(), twips.height()).expandedTo({0, 0})};
}

Qt::Alignment alignmentOf(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Right: return Qt::AlignRight;
    case TextAlignment::Centre: return Qt::AlignHCenter;
    case TextAlignment::Left: break;
    }
    return Qt::AlignLeft;
}

/// A block's text may run on downwards, until it meets another block or the floor.
QSize roomOf(const QRect& block, const std::vector<QRect>& others, int floor)
{
    int bottom = floor;
    for (const QRect& other : others) {
        // An edge that is shared but for rounding is not in the way.
        const bool inLine = other.left() < block.right() - 1 && other.right() > block.left() + 1;
        // Only what starts lower counts, so the block itself, which is in the list too, and its
        // neighbours in the same row do not limit it. A block at 100 with another below it at 180
        // has room for 80.
        if (inLine && other.top() > block.top())
            bottom = std::min(bottom, other.top());
    }
    return {block.width(), std::max(0, bottom - block.top())};
}

} // namespace

ItemView::ItemView(const Bank& bank, Host host, QWidget* parent) : QWidget(parent), m_bank(bank), m_host(host)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Fraza = new ItemLabel("Fraza", this);
    // The content, the markers, the elements and the answer line are children of this area, so
    // their places are counted from its corner, not from the view's.
    m_workArea = ui::named<QWidget>(host == Host::Designer ? "pctCloseOpen" : "PctCloseOpen", this);

    m_content = new ItemField(bank, "OneTZtext", bank.KoderFlag() ? "OneTZimage" : "OneTZole", m_workArea);
    connect(m_content, &ItemField::clicked, this, &ItemView::contentClicked);
    if (host == Host::Designer)
        m_content->setCursor(Qt::SizeAllCursor);

    Label1 = ui::label("Label1");
    Label1->setParent(m_workArea);
    Label1->setFont(ui::sansFont(12, ui::Bold));
    otvetTZ = ui::named<QLineEdit>(host == Host::Designer ? "otvetTZ" : "OtvetTZ", m_workArea);
    otvetTZ->setFont(ui::sansFont(12));
    QPalette colors;
    colors.setColor(QPalette::Base, QColor(0xe0, 0xe0, 0xe0));
    colors.setColor(QPalette::Text, Qt::black);
    otvetTZ->setPalette(colors);
    // Emitted for the user's typing but not for setText, so showAnswer does not come back as an
    // answer.
    connect(otvetTZ, &QLineEdit::textEdited, this, &ItemView::answerTyped);

    for (int index = 0; index < kMaxElements; ++index)
        m_rows[index] = makeRow(index);
    ClearTZ();
    ui::setBackColor(this, ui::kWorkTeal);
}

// Makes the controls for one element number. The number is fixed in the connections, so a row
// stands for the same element wherever it is placed later.
ItemView::Row ItemView::makeRow(int index)
{
    const QString objectName = m_bank.KoderFlag() ? "FieldForImage" : "FieldForOle";
    const Row row{new OptionBox(index, m_workArea), new NumberCircle(index, m_workArea),
                  new ItemField(m_bank, ui::indexed("FieldForText", index), ui::indexed(objectName, index),
                                m_workArea)};

    for (QAbstractButton* marker : std::array<QAbstractButton*, 2>{row.FieldForCheck, row.FrmCircle}) {
        marker->setFocusPolicy(m_host == Host::Testing ? Qt::StrongFocus : Qt::NoFocus);
        // Outside a test, presses go through the marker to what lies under it.
        marker->setAttribute(Qt::WA_TransparentForMouseEvents, m_host != Host::Testing);
        connect(marker, &QAbstractButton::clicked, this, [this, index] { emit elementClicked(index); });
    }
    connect(row.field, &ItemField::clicked, this, [this, index] {
        // To a testee a picture answers like a text, but an embedded object does not.
        const bool answers = m_rows[index].field->showsText() || m_bank.KoderFlag();
        // Disabling the answer disables the markers but not the fields, so the marker is asked
        // here.
        if (m_host == Host::Testing && answers && markerOf(index)->isEnabled()) {
            markerOf(index)->setFocus(); // or the next Enter would mark another element
            emit elementClicked(index);
        } else if (m_host == Host::Designer) {
            emit elementClicked(index);
        }
    });
    if (m_host == Host::Designer)
        row.field->setCursor(Qt::SizeAllCursor);
    return row;
}

// Filling in comes before the options, because applying these ends in a layout, which looks at
// which controls are shown and measures their texts.
void ItemView::ViewTZ(const Item& item)
{
    Item shown = item; // it may be our own
    ClearTZ();
    m_item = std::move(shown);
    FillTZ();
    ApplyTZOptions(m_item.options);
}

void ItemView::ClearTZ()
{
    m_item = {};
    // A layout or an arrangement that was set from outside belongs to the item that is leaving.
    m_given.reset();
    m_arrangement.clear();
    m_places.clear();

    Fraza->hide();
    m_content->clear();
    Label1->setText("Введите ответ:");
    Label1->hide();
    otvetTZ->clear();
    otvetTZ->hide();
    for (const Row& row : m_rows) {
        row.FieldForCheck->hide();
        row.FieldForCheck->setChecked(false);
        row.FrmCircle->hide();
        row.FrmCircle->setNumber(0);
        // A circle left as Numbered would be taken for one of the next item's fixed numbers.
        row.FrmCircle->setLook(CircleLook::Plain);
        row.field->clear();
    }
}

void ItemView::FillTZ()
{
    ui::setLabelText(Fraza, m_item.quest);
    Fraza->show();
    if (const auto content = contentOf(m_item))
        m_content->show(*content);
    Label1->setVisible(m_item.family() == Family::Open);
    otvetTZ->setVisible(m_item.family() == Family::Open);

    const Answer blank = blankAnswer(m_item);
    const std::vector<Element> elements = elementsOf(m_item);
    for (int index = 0; index < std::min<int>(std::ssize(elements), kMaxElements); ++index) {
        const bool matching = m_item.family() == Family::Sootv;
        // An empty place of a matching item gets no controls, but the elements after it keep their
        // numbers.
        if (matching && elements[index].isEmpty())
            continue;
        m_rows[index].field->show(elements[index]);
        markerOf(index)->show();
        // Numbers that stand in the blank answer already are the fixed ones of the numbered group.
        if (matching && blank.numbers[index] != 0)
            setCircleLook(index, CircleLook::Numbered);
    }
    showAnswer(blank);
    // The previous item may have been shown with its answer disabled.
    setAnswerEnabled(true);
}

// Can also be called for an item already on view: the options are stored with it and the layout is
// done again.
void ItemView::ApplyTZOptions(const DisplayOptions& options)
{
    m_item.options = options;
    ui::setBackColor(this, options.formBackColor);

    StyleGroup question = options.groups[DisplayOptions::Question];
    question.contour = false;
    Fraza->applyStyle(question);
    Fraza->setAlignment(alignmentOf(question.alignment));
    m_content->applyStyle(options.groups[DisplayOptions::Content]);

    const auto* sootv = std::get_if<SootvItem>(&m_item.body);
    for (int index = 0; index < kMaxElements; ++index) {
        // Elements are counted through both groups, so with 4 in the first group, 0 to 3 take the
        // content's style and the rest that of the elements.
        const bool firstGroup = sootv && index < std::ssize(sootv->groups[0]);
        m_rows[index].field->applyStyle(
            options.groups[firstGroup ? DisplayOptions::Content : DisplayOptions::Elements]);
    }
    relayout();
}

void ItemView::showAnswer(const Answer& answer)
{
    // Setting the same text again would move the cursor of whoever is typing it.
    if (otvetTZ->text() != answer.typed)
        otvetTZ->setText(answer.typed);
    // Goes through all rows: one the answer has no entry for is unticked and loses its number.
    for (int index = 0; index < kMaxElements; ++index) {
        m_rows[index].FieldForCheck->setChecked(index < std::ssize(answer.checked) && answer.checked[index]);
        m_rows[index].FrmCircle->setNumber(index < std::ssize(answer.numbers) ? answer.numbers[index] : 0);
    }
}

void ItemView::setCircleLook(int index, CircleLook look)
{
    if (index < kMaxElements)
        m_rows[index].FrmCircle->setLook(look);
}

// Replaces the text in the label without showing it, so the content must be a text that is already
// on view. It may now need another size or height, hence the layout.
void ItemView::setContentText(const QString& text)
{
    ui::setLabelText(&m_content->label(), text);
    relayout();
}

void ItemView::setAnswerEnabled(bool enabled)
{
    // Typing is possible in a test alone. The markers stay enabled for the other hosts, since a
    // disabled check box is drawn grey; there the mouse and the focus are kept from them in
    // makeRow.
    otvetTZ->setEnabled(enabled && m_host == Host::Testing);
    for (const Row& row : m_rows) {
        row.FieldForCheck->setEnabled(enabled);
        row.FrmCircle->setEnabled(enabled);
    }
}

void ItemView::focusAnswer()
{
    if (m_item.family() == Family::Open)
        otvetTZ->setFocus();
    else if (!m_places.empty())
        markerOf(m_places.front().index)->setFocus();
}

void ItemView::rearrange(const std::vector<int>& numbers)
{
    m_arrangement = numbers;
    relayout();
}

void ItemView::LayoutTZ(const LayoutRects& rects, const Shema& shema)
{
    // The rectangles are valid for the area of this moment. It is kept with them so that relayout
    // can rescale them after the view has changed its size.
    m_given = {rects, shema, m_area};
    relayout();
}

LayoutRects ItemView::drawnRects() const
{
    LayoutRects rects{m_contentRect, {}};
    // Goes backwards, so that the first place of each group is written last and is the one that
    // remains.
    for (auto place = m_places.rbegin(); place != m_places.rend(); ++place)
        rects.elementRect[place->group] = place->element;
    return rects;
}

// The order matters. The frame sets m_area, from which the rectangles are computed; the additions
// read the geometry of the markers; and the fields need both the markers and the floor that the
// additions return. A layout given through LayoutTZ takes precedence over the one stored with the
// item.
void ItemView::relayout()
{
    PlaceTZFrame();
    const Shema shema = m_given ? m_given->shema : parseShema(m_item.geometry.shema, m_item.family());
    const LayoutRects rects =
        m_given ? rescaled(m_given->rects, m_given->area, m_area) : storedRects(m_item, m_area);
    m_contentRect = rects.sodergRect;
    m_places = rearranged(placeElements(m_item, rects, shema, m_area), m_arrangement);

    placeMarkers();
    // The texts may run down to the answer line of an open item, or else to the bottom of the
    // area.
    placeFields(placeAdditions(Label1->isHidden() ? m_workArea->height() : Label1->y()));
    emit laidOut();
}

// The question is fitted first, because its height decides where the work area begins. In a view
// 1000 pixels high it takes 400 at most.
void ItemView::PlaceTZFrame()
{
    const int side = ui::pixels(4 * kFrameUnit);
    const int gap = ui::pixels(kFrameUnit);
    Fraza->fitInto(QRect(side, gap, width() - 2 * side, qRound(height() * kMostForQuestion)));
    const int top = Fraza->y() + Fraza->height();
    // The area keeps at least one pixel of height, however small the view is.
    m_workArea->setGeometry(0, top, width(), std::max(1, height() - top - gap));

    const int margin = ui::pixels(kPromptMargin);
    const int promptHeight = Label1->fontMetrics().height() + 2 * gap;
    const int promptTop = m_workArea->height() - promptHeight;
    const int promptWidth = Label1->sizeHint().width() + gap;
    Label1->setGeometry(margin, promptTop, promptWidth, promptHeight);
    // With a width of 800, margins of 20 and a prompt of 150, the box starts at 170 and is 610
    // wide, so it ends 20 before the edge.
    otvetTZ->setGeometry(margin + promptWidth, promptTop, width() - promptWidth - 2 * margin, promptHeight);

    m_area.width = ui::twips(m_workArea->width());
    m_area.height = ui::twips(m_workArea->height());
    m_area.promptHeight = ui::twips(promptHeight);
}

void ItemView::placeMarkers()
{
    // Where the rows stand closer than the markers are high, these are made smaller, but never too small to
    // hit.
    constexpr double kSmallestSide = 180;
    const double fullSide = m_item.family() == Family::Closed ? kCheckSize : kCircleFrameSize;
    std::array sides{fullSide, fullSide};
    for (const Place& place : m_places) {
        for (const Place& other : m_places) {
            const QPointF step = other.marker - place.marker;
            // Compares markers of a group that stand exactly below one another. The closest pair
            // decides for the whole group, less half a pixel so that rounding does not make them
            // touch. The upper bound is the side found so far, so it can only shrink: a step of
            // 100 twips still gives 180.
            if (other.group == place.group && step.x() == 0 && step.y() > 0)
                sides[place.group] =
                    std::clamp(step.y() - ui::kTwipsPerPixel / 2.0, kSmallestSide, sides[place.group]);
        }
    }
    for (const Place& place : m_places) {
        const double side = sides[place.group];
        markerOf(place.index)->setGeometry(pixelRect({place.marker, QSizeF(side, side)}));
    }
}

// Works in two passes, because the size of a group's texts is known only after all of them have
// been measured.
void ItemView::placeFields(int floor)
{
    struct Placed {
        ItemField* field;
        QRect block;
        int group; ///< the texts of a group are set in one size; the content is a group by itself
        QSize room;
    };
    std::vector<Placed> fields;
    if (contentOf(m_item))
        fields.push_back({m_content, pixelRect(m_contentRect), 2});
    for (const Place& place : m_places)
        fields.push_back({m_rows[place.index].field, pixelRect(place.element), place.group});

    // The blocks and markers are all collected before any room is computed, since a text may be
    // stopped by something later in the list.
    std::vector<QRect> taken;
    taken.reserve(fields.size() + m_places.size());
    for (const Placed& placed : fields)
        taken.push_back(placed.block);
    for (const Place& place : m_places)
        taken.push_back(markerOf(place.index)->geometry());

    std::array<int, 3> points{};
    points.fill(std::numeric_limits<int>::max());
    for (Placed& placed : fields) {
        placed.room = roomOf(placed.block, taken, floor);
        if (placed.field->showsText())
            points[placed.group] =
                std::min(points[placed.group], placed.field->label().fittingPoints(placed.room));
    }

    for (const auto& [field, block, group, room] : fields) {
        ItemLabel& label = field->label();
        // In the designer a field keeps the height of its block; elsewhere a label is as high as
        // its text, and an object gives way to what lies below it.
        const bool keepsSize = m_host == Host::Designer;
        if (!field->showsText()) {
            // An element stays beside its own marker: from the middle it might be nearer to a neighbour's.
            field->placeObject({block.topLeft(), keepsSize ? block.size() : block.size().boundedTo(room)},
                               field == m_content ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
            continue;
        }
        label.setPoints(points[group]);
        int height = keepsSize ? block.height() : label.heightWithin(room);
        if (m_host == Host::Sheet && field == m_content)
            height = std::max(height, std::min(block.height(), room.height()));
        label.setGeometry(block.left(), block.top(), block.width(), height);
    }
}

// Each row has both markers, and the family of the current item decides which is in use, so m_item
// must be set before this is called.
QAbstractButton* ItemView::markerOf(int index) const
{
    if (m_item.family() == Family::Closed)
        return m_rows[index].FieldForCheck;
    return m_rows[index].FrmCircle;
}

void ItemView::resizeEvent(QResizeEvent*)
{
    relayout();
}

void ItemView::mousePressEvent(QMouseEvent*)
{
    // Reached by presses that nothing above the view has consumed; the fields keep theirs in their
    // event filter.
    emit frameClicked();
}

} // namespace zeb
