/*
 * Lets the testee pick one of three levels in a modal window and returns the choice, or nothing
 * after "Отмена". The buttons sit in an exclusive group whose ids run from 0 to 2; the group is
 * the one place that holds the choice, and both the marker and the result are derived from it. The
 * constructor builds the options first and then checks one, so that the marker finds its place
 * through the same signal that later clicks send.
 */
#include "testing/windows/ZEB_LeveL.h"

#include "testing/windows/TesteeLook.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QToolButton>

namespace zeb {
namespace {

using namespace ui;

constexpr int kLevels = 3;
constexpr int kMarkerSize = 32;

// `index` runs from 0, the lowest level, to kLevels - 1. It picks the caption and the colour from
// two parallel arrays, which must keep the same order.
QToolButton* levelButton(int index)
{
    constexpr const char* kCaptions[kLevels] = {"Удовлетворительно", "Хорошо", "Отлично"};
    constexpr const char* kColors[kLevels] = {"#c00000", "#800000", "#008000"};
    auto* option = named<QToolButton>(indexed("Option1", index));
    option->setText(kCaptions[index]);
    option->setCheckable(true);
    option->setFocusPolicy(Qt::StrongFocus);
    option->setFont(sansFont(12, Bold));
    option->setMinimumSize(pixels(3300, 600));
    option->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The border is there in both states and starts in the colour of the background, so checking a
    // button turns the border white without moving or resizing anything. The one arg() fills both
    // places of %1.
    option->setStyleSheet(QString("QToolButton { color: white; background: %1; border: 3px solid %1; "
                                  "border-radius: 4px } QToolButton:checked { border-color: white }")
                              .arg(kColors[index]));
    return option;
}

class ZEB_LeveL : public Window {
public:
    explicit ZEB_LeveL(QWidget* parent);

    // Turns the ids 0 to 2 into the levels 1 to 3. The group would report -1 with nothing checked,
    // but the constructor checks a button and an exclusive group keeps one checked.
    int CurrentLevel() const { return Option1->checkedId() + 1; }

private:
    QLayout* buildOptions();

    QButtonGroup* Option1 = new QButtonGroup(this);
};

ZEB_LeveL::ZEB_LeveL(QWidget* parent) : Window(parent, "ZEB_LeveL", "Уровень знаний")
{
    setWindowFlags(kWithoutControlBox);
    setBackColor(this, kTesteeBlue);

    QLabel* Label1 = label("Label1", "Выберите Ваш Уровень Знаний");
    Label1->setFont(serifFont(16, Bold));
    Label1->setAlignment(Qt::AlignCenter);
    setTextColor(Label1, kTitleBlue);

    QPushButton* cancel = button("Command1(0)", "Отмена");
    QPushButton* next = button("Command1(1)", "Далее");
    for (QPushButton* command : {cancel, next})
        command->setMinimumSize(pixels(1452, 420));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(next, &QPushButton::clicked, this, &QDialog::accept);
    setCancelButton(cancel);
    setDefaultButton(next);

    setLayout(
        column({Label1, stretch(), buildOptions(), stretch(), row({stretch(), cancel, next, stretch()})}));
    // Must follow buildOptions(), which adds the buttons and connects the marker. Checked any
    // earlier, the first choice would send its signal unheard and the marker would have no cell.
    Option1->button(kLevels - 1)->setChecked(true);
    Option1->checkedButton()->setFocus();
    fixSize(pixels(5700, 4000));
}

/// The best level on top, and the marker beside the chosen one.
QLayout* ZEB_LeveL::buildOptions()
{
    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, kMarkerSize);
    grid->setContentsMargins(0, 0, kMarkerSize, 0);
    // Index 2 goes to row 0 and index 0 to row 2.
    const auto rowOf = [](int index) { return kLevels - 1 - index; };
    for (int index = kLevels - 1; index >= 0; --index) {
        Option1->addButton(levelButton(index), index);
        grid->addWidget(Option1->button(index), rowOf(index), 1);
    }

    QLabel* Image1 = label("Image1");
    Image1->setPixmap(icon("pointer").pixmap({kMarkerSize, kMarkerSize}, devicePixelRatio()));
    // A change of choice sends this signal twice, for the button released and for the one checked.
    // Asking the group for its checked id gives the right row both times. The marker leaves its
    // old cell first, or the grid would hold it twice.
    connect(Option1, &QButtonGroup::idToggled, this, [=, this] {
        grid->removeWidget(Image1);
        grid->addWidget(Image1, rowOf(Option1->checkedId()), 0);
    });
    return grid;
}

} // namespace

std::optional<int> askKnowledgeLevel(QWidget* parent)
{
    ZEB_LeveL window(parent);
    return window.exec() == QDialog::Accepted ? std::optional(window.CurrentLevel()) : std::nullopt;
}

} // namespace zeb
