/*
 * Shows four tabs over two pages: the first tab has the form's background, and the other three
 * share one StylePage that turns to another group. Both pages write into the caller's options at
 * once, so leaving has nothing to copy back. The button runs m_beforeLeaving, if there is one, and
 * closes the dialog.
 */
#include "authoring/windows/YQ_DizainTZ.h"

#include "authoring/windows/ColorSwatch.h"
#include "authoring/windows/OptionsCommands.h"
#include "authoring/windows/StylePage.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"

#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>

namespace zeb {

using namespace ui;

void YQ_DizainTZ::editDefaults(QWidget* parent, Bank& bank)
{
    // The window and its closure keep references to these options, so they are declared first and
    // outlive both.
    DisplayOptions options;
    reloadOptions(parent, bank, kDefaultOptionsId, options);
    YQ_DizainTZ window(parent, options, Family::None);
    // Only the defaults are stored from here; edit() sets no such step and leaves saving to its
    // caller.
    window.m_beforeLeaving = [&] { SaveTZOptions(&window, bank, kDefaultOptionsId, options); };
    window.exec();
}

void YQ_DizainTZ::edit(QWidget* parent, DisplayOptions& options, Family family)
{
    YQ_DizainTZ(parent, options, family).exec();
}

YQ_DizainTZ::YQ_DizainTZ(QWidget* parent, DisplayOptions& options, Family family)
    : BareDialog(parent, "YQ_DizainTZ"), m_options(options)
{
    QTabBar* tbsOptions = buildTabs(family);
    QWidget* Picture2 = buildBackgroundPage();
    auto* Picture1 = named<StylePage>("Picture1", options);
    Picture1->ShowTZOptions(DisplayOptions::Content); // the widest page gives the window its size

    auto* pages = new QStackedWidget;
    pages->setFrameShape(QFrame::StyledPanel);
    pages->addWidget(Picture2);
    pages->addWidget(Picture1);
    connect(tbsOptions, &QTabBar::currentChanged, this, [=](int tab) {
        // Tab 0 is the background, so tab 2 shows Group(1). The tabs must stay in the order of the
        // groups.
        if (tab > 0)
            Picture1->ShowTZOptions(DisplayOptions::Group(tab - 1));
        pages->setCurrentWidget(tab > 0 ? Picture1 : Picture2);
    });

    QPushButton* leave = button("Command1(2)", "Выход");
    leave->setFont(sansFont(10, Bold));
    leave->setMinimumSize(110, 30);
    onClick(leave, this, [this] {
        // Runs before accept(), while the window is still open to be the parent of what saving
        // shows.
        if (m_beforeLeaving)
            m_beforeLeaving();
        accept();
    });

    setLayout(column({{tight(column({tbsOptions, {pages, 1}})), 1}, row({stretch(), leave})}));
    tbsOptions->setFocus();
    fixSize(pixels(8952, 5664));
}

QTabBar* YQ_DizainTZ::buildTabs(Family family)
{
    // Only the captions differ for matching items; the tabs stand for the same groups.
    const bool matching = family == Family::Sootv;
    auto* tabs = named<QTabBar>("tbsOptions");
    tabs->setUsesScrollButtons(false);
    tabs->setExpanding(false);
    tabs->setDrawBase(false);
    tabs->addTab("Фон");
    tabs->addTab("Формулировка задания");
    tabs->addTab(matching ? "Элементы 1-ой группы" : "Содержание задания");
    tabs->addTab(matching ? "Элементы 2-ой группы" : "Групповые элементы");
    // Goes round: from the last of four tabs, (3 + 1) % 4 = 0. The change of tab then turns the
    // page as a click does.
    new QShortcut(Qt::CTRL | Qt::Key_Tab, this,
                  [tabs] { tabs->setCurrentIndex((tabs->currentIndex() + 1) % tabs->count()); });
    return tabs;
}

QWidget* YQ_DizainTZ::buildBackgroundPage()
{
    auto* swatch = named<ColorSwatch>("Label1(10)");
    swatch->showColor(m_options.formBackColor);
    QPushButton* pick = button("Command1(1)", "Определить цвет фона", "Изменить цветовой фон");
    pick->setMinimumSize(190, 30);
    onClick(pick, this, [this, swatch] { m_options.formBackColor = swatch->PickOptionColor(); });
    QGroupBox* Frame4 =
        frame("Frame4", "Цвет Фона", column({{swatch, 1}, row({stretch(), pick, stretch()})}));
    return panel("Picture2", column({Frame4}));
}

} // namespace zeb
