/*
 * Lets an author pick a layout scheme in a modal dialog, by clicking a sketch or by typing column
 * counts. Both ways meet in the count boxes: a click writes its numbers there, and the scheme's
 * code is worked out from their text when the dialog closes. Whether the groups are stacked is
 * kept in a member instead, since typing cannot change it. The builders have to run before the
 * first choice is applied, because that choice writes to the controls they make.
 */
#include "authoring/windows/YQ_ShemaTZ.h"

#include "authoring/windows/SchemeSketch.h"
#include "ui/Twips.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace zeb {
namespace {

using namespace ui;

constexpr int kSketchesPerRow = 3;
constexpr int kSketchesPerPage = 6;

} // namespace

std::optional<QString> YQ_ShemaTZ::ask(QWidget* parent, Family family)
{
    YQ_ShemaTZ window(parent, family);
    return window.exec() == Accepted ? window.shema() : std::nullopt;
}

YQ_ShemaTZ::YQ_ShemaTZ(QWidget* parent, Family family) : BareDialog(parent, "YQ_ShemaTZ"), m_family(family)
{
    QWidget* sketches = buildSketches();
    QGroupBox* Frame1 = buildOrientation();
    QGroupBox* Frame2 = buildCounts();

    QPushButton* Command1 = button("Command1", "Далее");
    QPushButton* Command2 = button("Command2", "Отмена");
    Command1->setMinimumWidth(96);
    // A count out of range leaves the dialog open, so an accepted dialog has a code to return.
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (shema())
            accept();
    });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    setDefaultButton(Command1);
    setCancelButton(Command2);

    setLayout(column({sketches, row({Frame1, Frame2, stretch(), column({stretch(), Command1, Command2})})}));
    Frame1->setVisible(family != Family::Order);
    // Comes after the builders: it checks an orientation button and fills the count boxes.
    choose({});
    fixSize(pixels(7008, 4572));
}

QWidget* YQ_ShemaTZ::buildSketches()
{
    const bool ordering = m_family == Family::Order;
    // Affects the control names alone: the sketches of a matching item are numbered from 2 * 6 =
    // 12 to 17.
    const int page = ordering ? 1 : m_family == Family::Sootv ? 2 : 0;
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setSpacing(2);
    for (int place = 0; place < kSketchesPerPage; ++place) {
        // Ordering gets 1 to 6 columns. Other families get 1 to 3 in each row, stacked in the
        // second: place 4 gives 1 + 4 % 3 = 2 columns, stacked.
        const int columns = 1 + (ordering ? place : place % kSketchesPerRow);
        const Shema sketched{!ordering && place >= kSketchesPerRow, {columns, columns}};
        auto* sketch =
            named<SchemeSketch>(indexed("Picture1", page * kSketchesPerPage + place), m_family, sketched);
        sketch->setChecked(place == 0);
        connect(sketch, &QAbstractButton::clicked, this, [=, this] { choose(sketched); });
        grid->addWidget(sketch, place / kSketchesPerRow, place % kSketchesPerRow);
    }
    return panel(indexed("Picture2", page), grid);
}

QGroupBox* YQ_ShemaTZ::buildOrientation()
{
    // Disabled because they just display the orientation of the sketch last chosen.
    OptionShema = {named<QRadioButton>("OptionShema(0)", "Вертикальная"),
                   named<QRadioButton>("OptionShema(1)", "Горизонтальная")};
    for (QRadioButton* option : OptionShema)
        option->setEnabled(false);
    return frame("Frame1", "Схема", column({OptionShema[0], OptionShema[1]}));
}

QGroupBox* YQ_ShemaTZ::buildCounts()
{
    const QString caption = "Кол-во столбцов";
    if (m_family != Family::Sootv)
        return frame("Frame2(0)", caption, row({stretch(), addCountBox(0), stretch()}));
    return frame("Frame2(1)", caption,
                 column({row({label("Label1(0)", "1 группа"), addCountBox(1)}),
                         row({label("Label1(1)", "2 группа"), addCountBox(2)})}));
}

QLineEdit* YQ_ShemaTZ::addCountBox(int index)
{
    auto* box = named<QLineEdit>(indexed("Text1", index));
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(48);
    // Setting the text runs this handler again; the nested call ends it, as the text then equals
    // its own number.
    connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        if (const QString number = QString::number(leadingInteger(text)); number != text)
            box->setText(number);
    });
    return Text1.emplace_back(box);
}

void YQ_ShemaTZ::choose(const Shema& sketched)
{
    m_stacked = sketched.stacked;
    // The flag serves as the index: false checks button 0, true button 1.
    OptionShema[m_stacked]->setChecked(true);
    for (size_t group = 0; group < Text1.size(); ++group)
        Text1[group]->setText(QString::number(sketched.columns[group]));
}

std::optional<QString> YQ_ShemaTZ::shema() const
{
    Shema chosen{.stacked = m_stacked};
    // A family with one count box fills just the first group; the other keeps the default of
    // Shema.
    for (size_t group = 0; group < Text1.size(); ++group) {
        const int columns = leadingInteger(Text1[group]->text());
        if (columns < 1 || columns > kMaxColumns)
            return std::nullopt;
        chosen.columns[group] = columns;
    }
    return shemaCode(chosen, m_family);
}

} // namespace zeb
