/*
 * Adds to the item view what a printed sheet shows about an answer: marks beside the check boxes,
 * correct numbers beside the circles, and the reference answers of an open item. showProtokolEntry
 * builds on ShowOtvetTZ and then fills in these additions. Filling in merely shows or hides them;
 * they get their places in placeAdditions, which the base class calls during relayout, so a
 * relayout has to follow.
 */
#include "presentation/windows/AnswerSheet.h"

#include "presentation/Answers.h"
#include "presentation/windows/OtvetMark.h"
#include "ui/Look.h"
#include "ui/windows/Controls.h"

#include <QLineEdit>

namespace zeb {

AnswerSheet::AnswerSheet(const Bank& bank) : ItemView(bank, Host::Sheet)
{
    for (int index = 0; index < kMaxElements; ++index) {
        TrueNom[index] = new ItemLabel(ui::indexed("TrueNom", index), &pctCloseOpen());
        TrueNom[index]->setAlignment(Qt::AlignRight);
        PctForMark[index] = new OtvetMark(index, &pctCloseOpen());
    }
}

void AnswerSheet::ShowOtvetTZ(const Item& item, const Answer& answer)
{
    clear();
    ViewTZ(item);
    // Comes after ViewTZ, which fills in the blank answer.
    showAnswer(answer);
    // Setting a text leaves the cursor at its end, and a long answer would show its tail instead
    // of its beginning.
    otvetTZ->setCursorPosition(0);
    if (const auto* open = std::get_if<OpenItem>(&item.body); open && !open->content.isObject)
        setContentText(withDottedBlank(open->content.text));
    relayout();
}

void AnswerSheet::showProtokolEntry(const Item& item, const Answer& given)
{
    ShowOtvetTZ(item, given);
    // ViewTZ has enabled the markers again, so this must follow it.
    setAnswerEnabled(false);
    if (const auto* open = std::get_if<OpenItem>(&item.body)) {
        showEtalons(*open);
    } else if (const auto* closed = std::get_if<ClosedItem>(&item.body)) {
        for (const Place& place : places()) {
            // The box already holds the testee's tick, set by showAnswer.
            PctForMark[place.index]->setOption(closed->options[place.index].correct,
                                               m_rows[place.index].FieldForCheck->isChecked());
        }
    } else {
        markNumbers(given);
    }
    relayout();
}

void AnswerSheet::clear()
{
    ClearTZ();
    m_showsEtalons = false;
    // Takes back the red of showEtalons; ClearTZ restores the text but not the colour.
    Label1->setPalette({});
    for (int index = 0; index < kMaxElements; ++index) {
        TrueNom[index]->hide();
        PctForMark[index]->hide();
    }
}

// An open item has no elements, so their first two labels hold the reference answers and their heading.
void AnswerSheet::showEtalons(const OpenItem& open)
{
    m_showsEtalons = true;
    Label1->setText("Введен ответ:  ");
    ui::setTextColor(Label1, Qt::red);

    // These styles replace the ones ViewTZ applied, so this must run after it.
    StyleGroup box = item().options.groups[DisplayOptions::Elements];
    StyleGroup heading = box;
    box.opaque = box.contour = true;
    box.backColor = Qt::white;
    // The box is white whatever the item's own back colour, and a light text would hardly show on
    // it.
    if (box.foreColor.lightnessF() > 0.5F)
        box.foreColor = Qt::black;
    m_rows[0].field->applyStyle(box);
    m_rows[0].field->show({ProtokolEtalon(open)});

    heading.opaque = heading.contour = false;
    heading.foreColor = Qt::darkGreen;
    m_rows[1].field->applyStyle(heading);
    m_rows[1].field->show({"Список правильных ответов: "});
}

// In an ordering item each element is marked, and a missing number counts as wrong. In a matching
// item an element is marked where the testee gave a number, and the correct number is shown where
// there is one: given 2 and correct 0 is a wrong circle without a number beside it, given 0 and
// correct 2 an unmarked circle with a 2.
void AnswerSheet::markNumbers(const Answer& given)
{
    const bool ordering = item().family() == Family::Order;
    const Answer correct = correctAnswer(item());
    for (const Place& place : places()) {
        const int index = place.index;
        // These circles carry the fixed numbers of their group, not an answer.
        if (m_rows[index].FrmCircle->look() == CircleLook::Numbered)
            continue;

        const int number = index < std::ssize(given.numbers) ? given.numbers[index] : 0;
        if (ordering || number != 0)
            setCircleLook(index, number == correct.numbers[index] ? CircleLook::Right : CircleLook::Wrong);
        if (ordering || correct.numbers[index] != 0) {
            const QColor color = ordering ? Qt::green : Qt::darkGreen;
            TrueNom[index]->applyStyle(
                {.fontName = "Arial", .fontSize = 16, .bold = true, .foreColor = color});
            TrueNom[index]->setNum(correct.numbers[index]);
            TrueNom[index]->show();
        }
    }
}

// Runs after the markers are placed, because it reads their geometry. The result is the floor down
// to which the item's texts may run.
int AnswerSheet::placeAdditions(int floor)
{
    for (const Place& place : places()) {
        const Row& row = m_rows[place.index];
        if (!PctForMark[place.index]->isHidden())
            PctForMark[place.index]->placeBeside(row.FieldForCheck->geometry());
        if (!TrueNom[place.index]->isHidden()) {
            QRect room = row.FrmCircle->geometry().translated(-row.FrmCircle->width(), 0);
            // The number stands one circle's width to the left, cut off at the edge of the work
            // area: a circle at 30 that is 40 wide leaves 30 pixels.
            room.setLeft(std::max(0, room.left()));
            TrueNom[place.index]->fitInto(
                room.adjusted(-ItemLabel::kPadding.x(), 0, ItemLabel::kPadding.x() / 2, 0));
        }
    }

    // Nobody can scroll the answer box of a sheet.
    constexpr int kSmallestPoints = 6;
    QFont font = otvetTZ->font();
    const int room = otvetTZ->width() - otvetTZ->height();
    // Starts from the full size on each layout, so the font grows back when the box gets wider.
    font.setPointSize(Label1->font().pointSize());
    while (font.pointSize() > kSmallestPoints && QFontMetrics(font).horizontalAdvance(otvetTZ->text()) > room)
        font.setPointSize(font.pointSize() - 1);
    otvetTZ->setFont(font);

    return m_showsEtalons ? placeEtalons() : floor;
}

/// The box grows upwards from the answer box, with its heading on top. Returns the heading's top edge.
int AnswerSheet::placeEtalons()
{
    int top = otvetTZ->y();
    for (const int index : {0, 1}) {
        ItemLabel& label = m_rows[index].field->label();
        const int left = index == 0 ? otvetTZ->x() : Label1->x();
        label.fitInto({left, 0, otvetTZ->width(), pctCloseOpen().height() / 4});
        // The label was placed at 0 just to learn its height. With the answer box at 500, a box 40
        // high goes to 458 and a heading 20 high to 436, which is returned.
        top -= label.height() + 2;
        label.move(left, top);
    }
    return top;
}

} // namespace zeb
