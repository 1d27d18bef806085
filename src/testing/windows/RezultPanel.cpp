/*
 * Builds the results panel once, from texts and counts that were worked out beforehand. The
 * constructor stacks a heading, the figures beside a bar chart, the assessment and the buttons,
 * each made by its own function, and then fixes the size from what the finished layout needs. An
 * empty text in the assessment means that there is nothing to show for it, and its labels are
 * hidden. The buttons pass their clicks to the callbacks of the panel's owner.
 */
#include "testing/windows/RezultPanel.h"

#include "testing/windows/TesteeLook.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"

#include <QGridLayout>
#include <QLocale>
#include <QPainter>

namespace zeb {
namespace {

using namespace ui;
using namespace rezult_caption;

constexpr int kBarWidth = 735; // twips
constexpr double kFullBarHeight = 3.5 * kBarWidth;
constexpr int kMargin = 16;

/// The bars of the correct, the wrong and the unanswered.
constexpr QColor kBarColors[] = {{0, 0xc0, 0}, {0xff, 0, 0}, {0xff, 0xff, 0}};

/// A share as a bar. Its caption stands on top of it, where the lowest bar does not cut it.
class Bar : public QLabel {
public:
    Bar(float percent, QColor color) : QLabel(numberText(percent) + u'%'), m_color(color)
    {
        setFont(sansFont(9, Bold));
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // At 100 percent the bar is 3.5 * 735 = 2572.5 twips high, at 20 percent 514.5. The
        // minimum of 2 pixels keeps a tiny share visible.
        m_height = std::max(pixels(kFullBarHeight * percent / 100), 2);
        // The height covers the bar itself, the caption above it and a gap of 2 pixels. The font
        // has to be set before this, because sizeHint() measures the caption in it.
        setFixedSize(pixels(kBarWidth), m_height + sizeHint().height() + 2);
        // An explicit hide() lasts: showing the panel later does not bring the bar back.
        if (percent == 0)
            hide();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setBrush(m_color);
        // The outline reaches one pixel beyond the given width and height, so both are reduced by
        // one to stay inside the label.
        painter.drawRect(0, height() - m_height, width() - 1, m_height - 1);
    }

private:
    QColor m_color;
    int m_height;
};

QLabel* itog(int index, const QString& text, const QFont& font = serifFont(12))
{
    QLabel* result = label(indexed("LblItogi", index), text);
    result->setFont(font);
    return result;
}

QLabel* figure(int index, const QString& text)
{
    QLabel* result = itog(index, text, serifFont(12, Bold));
    result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColor(result, kTitleBlue);
    return result;
}

QFrame* separator()
{
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    setTextColor(line, kTesteeBlue.darker(135));
    return line;
}

QLayout* buildHeading(const RezultTexts& results)
{
    QLabel* title = itog(14, results.title, serifFont(15, Bold));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    setTextColor(title, kTitleBlue);
    const QString date = QLocale().toString(results.date, QLocale::ShortFormat);
    return column({row({itog(0, kMode, serifFont(12, Italic)), stretch(), itog(1, date)}), title});
}

QLayout* buildFigures(const RezultTexts& results)
{
    auto* grid = new QGridLayout;
    const auto add = [grid](QLabel* caption, QLabel* value) {
        // Each call adds two cells, so half the count is the next free row: 0 cells give row 0, 12
        // cells give row 6. A single widget added to the grid in between would upset the rows.
        const int line = grid->count() / 2;
        grid->addWidget(caption, line, 0, Qt::AlignRight);
        grid->addWidget(value, line, 1);
    };
    const AnswerCounts& counts = results.counts;
    add(itog(3, kTotal), figure(16, QString::number(counts.total)));
    add(itog(8, kPresented), figure(9, QString::number(counts.presented)));
    add(itog(10, kCorrect), figure(11, QString::number(counts.correct)));
    add(itog(18, kWrong), figure(19, QString::number(counts.wrong)));
    add(itog(15, kUnanswered), figure(17, QString::number(counts.unanswered)));
    add(itog(4, kDuration), figure(5, durationText(results.duration)));

    // The caption is meant to wrap into one line beside each of the two times.
    QLabel* times = itog(6, "начало:      окончание:");
    times->setWordWrap(true);
    times->setAlignment(Qt::AlignRight);
    times->setFixedWidth(times->fontMetrics().horizontalAdvance(times->text()) * 2 / 3);
    add(times, figure(7, timeOfDayText(results.start) + u'\r' + timeOfDayText(results.end)));
    grid->setHorizontalSpacing(kMargin);
    grid->setVerticalSpacing(4);
    return grid;
}

QLayout* buildBars(const AnswerCounts& counts)
{
    auto* bars = new QGridLayout;
    const std::array<float, 3> shares = answerShares(counts);
    for (int i = 0; i < std::ssize(shares); ++i) {
        // Shares and colours are matched by index, so kBarColors must keep the order of
        // answerShares().
        bars->addWidget(named<Bar>(indexed("Lbl", i), shares[i], kBarColors[i]), 0, i, Qt::AlignBottom);
        // Keeps the column when its bar is hidden for a share of zero, so that the others stay
        // where they are.
        bars->setColumnMinimumWidth(i, pixels(kBarWidth));
    }
    bars->setSpacing(4);
    return bars;
}

QLayout* buildAssessment(const RezultTexts& results)
{
    // The value decides for its caption too: both are hidden when the value is empty. After an
    // interrupted run that leaves only the message in `grade`.
    const auto shownIf = [](const QString& value, QLabel* label) {
        if (value.isEmpty())
            label->hide();
        return label;
    };
    const QFont large = serifFont(15, Bold);
    QLabel* zachet = shownIf(results.zachet, itog(21, results.zachet, large));
    QLabel* rating = shownIf(results.rating, itog(20, results.rating, large));
    QLabel* grade = shownIf(results.grade, itog(13, results.grade, large));
    grade->setAlignment(Qt::AlignCenter);
    grade->setWordWrap(true);
    for (QLabel* value : {zachet, rating, grade})
        setTextColor(value, kTitleBlue);
    return column(
        {row({stretch(), shownIf(results.zachet, itog(12, kResult, serifFont(15))), zachet, stretch(),
              shownIf(results.rating, itog(2, kRating, serifFont(15))), rating, stretch()}),
         grade});
}

} // namespace

RezultPanel::RezultPanel(const RezultTexts& results, const Commands& commands)
{
    setObjectName("PctRezultTesting");
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackColor(this, kTesteeBlue);
    setLayout(column({buildHeading(results),
                      separator(),
                      {row({buildFigures(results), stretch(), buildBars(results.counts)}), 1},
                      separator(),
                      buildAssessment(results),
                      separator(),
                      buildButtons(results.counts.wrong > 0, commands)}));
    layout()->setContentsMargins(kMargin, kMargin / 2, kMargin, kMargin / 2);

    // The size in twips is a minimum. The height is worked out again for the final width, because
    // a wrapped title or grade may need more lines than the minimum size allows for. This must
    // come after the margins are set, since they count in both sizes.
    const QSize size = pixels(8055, 6495).expandedTo(layout()->totalMinimumSize());
    setFixedSize(size.width(), std::max(size.height(), layout()->totalHeightForWidth(size.width())));
}

QLayout* RezultPanel::buildButtons(bool hasErrors, const Commands& commands)
{
    QPushButton* ImgBook = button("ImgBook", {}, "Рекомендации: файл протокола тестирования");
    ImgBook->setIcon(icon("book"));
    ImgBook->setIconSize(pixels(540, 540));
    ImgBook->setFlat(true);
    ImgBook->setCursor(Qt::PointingHandCursor);

    QPushButton* exit = button("CmdRezultTesting(0)", "Выход", "Окончание процесса тестирования");
    QPushButton* protokol =
        button("CmdRezultTesting(1)", "Протокол", "Просмотр протокола процесса тестирования");
    // Without wrong answers there are no errors to browse, while the book button stays enabled.
    protokol->setEnabled(hasErrors);
    for (QPushButton* command : {protokol, exit})
        command->setMinimumSize(pixels(1650, 450));

    onClick(exit, this, commands.exit);
    onClick(protokol, this, commands.browseErrors);
    onClick(ImgBook, this, commands.readProtokol);
    return row({ImgBook, stretch(), protokol, exit});
}

} // namespace zeb
