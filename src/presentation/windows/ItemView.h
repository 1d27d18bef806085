#pragma once

#include "presentation/Layout.h"
#include "presentation/windows/ItemControls.h"

class QLineEdit;

namespace zeb {

/// An item as every window shows it: the question line above the work area. The host puts its button bar
/// below the view. The view keeps no answer of its own: it reports clicks, and shows what it is told to.
class ItemView : public QWidget {
    Q_OBJECT

public:
    enum class Host {
        Testing,  ///< the mouse and the keyboard answer the item
        Designer, ///< texts keep the size of their blocks, which can be clicked
        Sheet,    ///< only to be looked at
    };

    /// Objects and pictures are read from the bank, which outlives the view.
    ItemView(const Bank& bank, Host host, QWidget* parent = nullptr);

    /// Draws an item, unanswered, with its stored geometry and its display options.
    void ViewTZ(const Item& item);

    /// Shows no item.
    void ClearTZ();

    const Item& item() const { return m_item; }

    void ApplyTZOptions(const DisplayOptions& options);

    // Answering.

    /// Sets the typed text, the ticks or the numbers. The circles keep their looks.
    void showAnswer(const Answer& answer);

    /// For an index from kMaxElements on, nothing happens.
    void setCircleLook(int index, CircleLook look);

    /// Shows another text in the place of a content that is text.
    void setContentText(const QString& text);

    /// Enables or disables the answer box, the check boxes and the circles; while they are disabled, no
    /// click on an element is reported. ViewTZ enables them, but for the answer box of the other hosts.
    void setAnswerEnabled(bool enabled);

    /// Gives the focus to the answer box, or to the first check box or circle.
    void focusAnswer();

    /// Moves each element of an ordering item to the place of its number. Every element must have its own.
    void rearrange(const std::vector<int>& numbers);

    // Designing. Rectangles are in twips within the work area.

    /// The parent for what a host lays over the item, or under it.
    QWidget& pctCloseOpen() const { return *m_workArea; }

    WorkArea workArea() const { return m_area; }

    /// Lays the item out from these blocks instead of the stored ones. They scale with the work area.
    void LayoutTZ(const LayoutRects& rects, const Shema& shema);

    /// The content and the first element of each group as they now stand, which may differ from what was
    /// asked for: a grid shrinks to fit, and that of an ordering item is centred.
    LayoutRects drawnRects() const;

    const std::vector<Place>& places() const { return m_places; }

signals:
    /// By the mouse on its check box, circle, text or picture, or by Space or Enter on the first two.
    void elementClicked(int index);
    void contentClicked();
    /// The question line, the prompt or the empty work area.
    void frameClicked();
    /// The testee has changed the text of the answer box. Enter in the box goes on to the window.
    void answerTyped(const QString& text);
    /// The controls have been placed anew, for whatever reason.
    void laidOut();

protected:
    /// Lets a subclass place controls of its own once the markers and the answer box stand. Returns the
    /// line of the work area, `floor` or a higher one, above which the item has to stay.
    virtual int placeAdditions(int floor) { return floor; }

    void relayout();
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    /// The controls of one option or element.
    struct Row {
        OptionBox* FieldForCheck;
        NumberCircle* FrmCircle;
        ItemField* field;
    };

    std::array<Row, kMaxElements> m_rows{};
    QLabel* Label1 = nullptr;
    QLineEdit* otvetTZ = nullptr;

private:
    /// What LayoutTZ was given, with the work area that it was meant for.
    struct GivenLayout {
        LayoutRects rects;
        Shema shema;
        WorkArea area;
    };

    Row makeRow(int index);
    void FillTZ();
    void PlaceTZFrame();
    void placeMarkers();
    void placeFields(int floor);
    QAbstractButton* markerOf(int index) const;

    const Bank& m_bank;
    const Host m_host;
    Item m_item;
    std::optional<GivenLayout> m_given;
    std::vector<int> m_arrangement; ///< the numbers by which an ordering item was rearranged
    WorkArea m_area;
    QRectF m_contentRect;
    std::vector<Place> m_places;

    ItemLabel* Fraza = nullptr;
    QWidget* m_workArea = nullptr;
    ItemField* m_content = nullptr;
};

} // namespace zeb
