/*
 * Edits the style of one group of display options: a choice made in a control is stored in the
 * group at once and shown in the sample. The constructor builds the controls and then connects
 * them. ShowTZOptions loads a group into them with m_filling raised, so that the signals this
 * causes are not taken for the author's choices. The handlers call group() when they run, not when
 * they are connected, so one set of connections serves whichever group is on show.
 */
#include "authoring/windows/StylePage.h"

#include "authoring/windows/ColorSwatch.h"
#include "presentation/windows/ItemLabel.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace zeb {
namespace {

using namespace ui;

constexpr int kVisibleFonts = 16;
constexpr std::array kSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 60, 72};

// The box of colours is filled in this order, and a chosen entry is looked up here by its index,
// so the box must not be sorted or given entries of its own.
constexpr std::pair<const char*, QColor> kTextColors[] = {
    {"Черный", {0, 0, 0}},        {"Малиновый", {128, 0, 0}},       {"Зеленый", {0, 128, 0}},
    {"Оливковый", {128, 128, 0}}, {"Темно-Синий", {0, 0, 128}},     {"Сиреневый", {128, 0, 128}},
    {"Бирюзовый", {0, 128, 128}}, {"Темно-Серый", {128, 128, 128}}, {"Светло-Серый", {192, 192, 192}},
    {"Красный", {255, 0, 0}},     {"Салатовый", {0, 255, 0}},       {"Желтый", {255, 255, 0}},
    {"Синий", {0, 0, 255}},       {"Розовый", {255, 0, 255}},       {"Голубой", {0, 255, 255}},
    {"Белый", {255, 255, 255}},
};

// The bits of a row's number in the list of faces.
constexpr int kItalicBit = 1;
constexpr int kBoldBit = 2;

/// Drops a list that scrolls, not a menu as high as the screen. A style sheet could too, but the box would
/// then take the desktop's colours.
class ScrollingPopupStyle : public QProxyStyle {
public:
    // Built from the style's name, the proxy gets a base style of its own; given the style object,
    // it would take ownership of one that other widgets use. The parent is set because
    // QWidget::setStyle does not take ownership.
    explicit ScrollingPopupStyle(QWidget* owner) : QProxyStyle(owner->style()->name()) { setParent(owner); }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }
};

/// Without the foundry that Qt adds to some, "Nimbus Sans [urw]": the name goes to other computers.
QStringList fontNames()
{
    QStringList names;
    for (const QString& family : QFontDatabase::families())
        names << family.section(" [", 0, 0);
    // With the foundry cut off, two foundries of one family leave the same name twice.
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    return names;
}

QIcon colorIcon(const QColor& color)
{
    QPixmap patch(32, 32);
    // The grey shows as a rim two pixels wide, so that a white patch stands out from a white list.
    // The temporary painter is gone by the end of its statement, before the pixmap is returned as
    // an icon.
    patch.fill(Qt::darkGray);
    QPainter(&patch).fillRect(patch.rect().adjusted(2, 2, -2, -2), color);
    return patch;
}

QListWidget* openList(const QString& name, const QStringList& entries, int width)
{
    auto* list = named<QListWidget>(name);
    list->addItems(entries);
    // The list is four rows high and scrolls to the rest. The entries must be in it by now, since
    // an empty list has no row to measure.
    list->setFixedSize(width, 4 * list->sizeHintForRow(0) + 2 * list->frameWidth());
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

} // namespace

StylePage::StylePage(DisplayOptions& options) : m_options(options)
{
    QLayout* lists = buildFontLists();
    QGroupBox* attributes = buildAttributes();
    QGroupBox* background = buildBackground();
    QLayout* placement = buildPlacement();
    setLayout(column(
        {lists, row({{attributes, 1}, {background, 1}}), {row({{buildSample(), 1}, {placement, 1}}), 1}}));
    // Comes last for two reasons: the connections need the controls to exist, and a box that gets
    // its first entries makes one current, which would otherwise be stored as a choice before any
    // group was shown.
    connectChoices();
}

QLayout* StylePage::buildFontLists()
{
    m_fonts = named<QComboBox>("Combo1(0)");
    m_fonts->addItems(fontNames());
    m_fonts->setStyle(new ScrollingPopupStyle(this));
    m_fonts->setMaxVisibleItems(kVisibleFonts);
    // Keeps the longest font name from setting the width of the page.
    m_fonts->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    // The row number is the face itself, made of kItalicBit and kBoldBit: 0 is regular, 1 italic,
    // 2 bold and 3 both. The captions must keep this order.
    m_faces = openList("Combo1(1)", {"Обычный", "Наклонный", "Полужирный", "Полужирный наклонный"}, 190);

    QStringList sizes;
    for (const int size : kSizes)
        sizes << QString::number(size);
    m_sizes = openList("Combo1(2)", sizes, 80);

    return row({{column({label("Label1(0)", "Шрифт:"), m_fonts, stretch()}), 1},
                column({label("Label1(1)", "Начертание:"), m_faces}),
                column({label("Label1(2)", "Размер:"), m_sizes})});
}

QGroupBox* StylePage::buildAttributes()
{
    m_strikethru = named<QCheckBox>("Check1(0)", "Зачеркнутый");
    m_underline = named<QCheckBox>("Check1(1)", "Подчеркнутый");
    m_colors = named<QComboBox>("Combo1(3)");
    // The colour goes in as the entry's data too, by which ShowTZOptions finds the entry again.
    for (const auto& [name, color] : kTextColors)
        m_colors->addItem(colorIcon(color), name, color);
    m_colors->setMaxVisibleItems(m_colors->count());
    return frame(
        "Frame1", "Атрибуты символов",
        column({m_strikethru, m_underline, row({label("Label1(3)", "Цвет символов:"), {m_colors, 1}})}));
}

QGroupBox* StylePage::buildBackground()
{
    m_backStyle = optionButtons("Option1", {"Прозрачный", "Непрозрачный"});
    m_backColor = named<ColorSwatch>("Label1(9)");
    QPushButton* pick = button("Command1(0)", "Выбор цвета фона", "Изменить цвет фона символов");
    onClick(pick, this, [this] {
        group().backColor = m_backColor->PickOptionColor();
        ShowSample();
    });
    return frame("Frame3", "Фон символов",
                 column({row({m_backStyle->button(0), m_backStyle->button(1)}),
                         row({label("Label1(8)", "Цвет фона символов:"), {m_backColor, 1}}), pick}));
}

QLayout* StylePage::buildPlacement()
{
    // In these two groups button 0 stands for true: the real size, and a contour. The frames list
    // button 1 first, so go by the id and not by the place on the page.
    m_objectSize = optionButtons("Option3", {"Реальный размер", "Размер контейнера"});
    m_contour = optionButtons("Option5", {"Контур", "Без контура"});
    m_alignment = optionButtons("Option2", {"По левому краю", "По правому краю", "По центру"});
    m_objectSizeFrame =
        frame("Frame5", "Графика", column({m_objectSize->button(1), m_objectSize->button(0)}));
    m_contourFrame = frame("Frame7", "Обрамление", column({m_contour->button(1), m_contour->button(0)}));
    m_alignmentFrame =
        frame("Frame6", "Выравнивание текста",
              column({m_alignment->button(0), m_alignment->button(1), m_alignment->button(2)}));
    return row({m_objectSizeFrame, m_contourFrame, m_alignmentFrame});
}

QGroupBox* StylePage::buildSample()
{
    m_sample = label("Label2", "Образец");
    m_sample->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_sample->setAlignment(Qt::AlignCenter);
    // A large font is cut off by the sample, and leaves the page as it is.
    m_sample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The ignored size hint would let the layout squeeze the sample away; this minimum holds it
    // open.
    m_sample->setMinimumSize(240, 80);
    return frame("Frame2", "Образец", column({m_sample}));
}

QButtonGroup* StylePage::optionButtons(const QString& name, const QStringList& captions)
{
    auto* buttons = new QButtonGroup(this);
    // The id is the caption's index. It is what idClicked delivers and what ShowTZOptions uses to
    // find the button, so reordering captions changes what is stored.
    for (int index = 0; index < captions.size(); ++index)
        buttons->addButton(named<QRadioButton>(indexed(name, index), captions[index]), index);
    return buttons;
}

// Connects a control so that a choice is stored in the current group and the sample redrawn. The
// lambda takes an int, to which the bool of a check box converts as 0 or 1, so one form serves
// lists, boxes and buttons. A negative choice means that no entry is current, and it leaves the
// stored value as it was.
template <typename Sender, typename Signal, typename Store>
void StylePage::ApplyDizainOption(const Sender* sender, Signal signal, Store store)
{
    connect(sender, signal, this, [this, store](int choice) {
        if (m_filling || choice < 0)
            return;
        store(group(), choice);
        ShowSample();
    });
}

void StylePage::connectChoices()
{
    ApplyDizainOption(m_fonts, &QComboBox::currentIndexChanged,
                      [this](StyleGroup& g, int entry) { g.fontName = m_fonts->itemText(entry); });
    // Row 2 sets bold and clears italic; row 3 sets both.
    ApplyDizainOption(m_faces, &QListWidget::currentRowChanged, [](StyleGroup& g, int entry) {
        g.bold = entry & kBoldBit;
        g.italic = entry & kItalicBit;
    });
    // A list without a choice makes its first row current when it gets the focus, but does not select it.
    connect(m_sizes, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_filling || m_sizes->selectedItems().isEmpty())
            return;
        // The row's text is the size itself: the sixth row reads 14 and stores 14.
        group().fontSize = m_sizes->selectedItems().constFirst()->text().toInt();
        ShowSample();
    });
    ApplyDizainOption(m_colors, &QComboBox::currentIndexChanged,
                      [](StyleGroup& g, int entry) { g.foreColor = kTextColors[entry].second; });
    ApplyDizainOption(m_strikethru, &QCheckBox::toggled, [](StyleGroup& g, bool on) { g.strikethru = on; });
    ApplyDizainOption(m_underline, &QCheckBox::toggled, [](StyleGroup& g, bool on) { g.underline = on; });
    // Unlike toggled, idClicked is sent for clicks only, not when ShowTZOptions checks a button.
    ApplyDizainOption(m_backStyle, &QButtonGroup::idClicked,
                      [](StyleGroup& g, int id) { g.opaque = id == 1; });
    ApplyDizainOption(m_objectSize, &QButtonGroup::idClicked,
                      [](StyleGroup& g, int id) { g.realSize = id == 0; });
    ApplyDizainOption(m_contour, &QButtonGroup::idClicked,
                      [](StyleGroup& g, int id) { g.contour = id == 0; });
    // The id is cast straight to TextAlignment, and ShowTZOptions casts back, so the three
    // captions must stand in the order of that enumeration.
    ApplyDizainOption(m_alignment, &QButtonGroup::idClicked,
                      [](StyleGroup& g, int id) { g.alignment = TextAlignment(id); });
}

void StylePage::ShowTZOptions(DisplayOptions::Group shown)
{
    // Stays raised until the method returns, by whatever way, and then goes back to its former
    // value. Without it, controls that change below would pass through their handlers as choices
    // and redraw the sample one by one.
    const QScopedValueRollback filling(m_filling, true);
    m_group = shown;
    const StyleGroup& g = group();

    // A font that the list does not have gives index -1. The box then shows the name as its
    // placeholder, and the stored name stays until the author picks another.
    m_fonts->setPlaceholderText(g.fontName);
    m_fonts->setCurrentIndex(m_fonts->findText(g.fontName));
    m_faces->setCurrentRow((g.bold ? kBoldBit : 0) | (g.italic ? kItalicBit : 0));
    // A size missing from the list, such as 13, gives a null item: no row is selected, and the
    // stored size stays.
    m_sizes->setCurrentItem(m_sizes->findItems(QString::number(g.fontSize), Qt::MatchExactly).value(0),
                            QItemSelectionModel::ClearAndSelect);
    // Likewise, a colour outside the table leaves the box without an entry and the stored colour
    // unchanged.
    m_colors->setCurrentIndex(m_colors->findData(g.foreColor));
    m_strikethru->setChecked(g.strikethru);
    m_underline->setChecked(g.underline);
    m_backColor->showColor(g.backColor);
    m_backStyle->button(g.opaque ? 1 : 0)->setChecked(true);
    m_objectSize->button(g.realSize ? 0 : 1)->setChecked(true);
    m_contour->button(g.contour ? 0 : 1)->setChecked(true);
    m_alignment->button(int(g.alignment))->setChecked(true);

    // Text alignment is offered for the question alone, graphics and contour for the other groups.
    // The hidden buttons have been set all the same.
    m_alignmentFrame->setVisible(shown == DisplayOptions::Question);
    m_objectSizeFrame->setVisible(shown != DisplayOptions::Question);
    m_contourFrame->setVisible(shown != DisplayOptions::Question);
    ShowSample();
}

void StylePage::ShowSample()
{
    const StyleGroup& g = group();
    m_sample->setFont(fontOf(g, g.fontSize));
    // A transparent text lies on the form, so the sample takes the form's colour. That colour is
    // read at this moment; a later change to it shows only after another call.
    setBackColor(m_sample, g.opaque ? g.backColor : m_options.formBackColor);
    setTextColor(m_sample, g.foreColor);
}

} // namespace zeb
