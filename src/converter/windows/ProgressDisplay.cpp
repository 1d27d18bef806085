#include "converter/windows/ProgressDisplay.h"

#include "converter/windows/Style.h"
#include "ui/Look.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"

namespace zeb {
namespace {

using namespace ui;
using Stage = ConversionProgress::Stage;

constexpr int kRefreshMs = 40;
constexpr int kBorder = 2;

} // namespace

ProgressDisplay::ProgressDisplay(QWidget* parent)
    : QWidget(parent), S_pr(named<QFrame>("S_pr")), progress1(label("progress1")),
      progress2(label("progress2")), Label1(label("Label1"))
{
    setFont(serifFont(15.6, BoldItalic));
    setBackColor(S_pr, kConverterAccent);
    S_pr->setLayout(row({progress1}));
    S_pr->layout()->setContentsMargins(kBorder, kBorder, kBorder, kBorder);
    setBackColor(progress1, Qt::black);
    setTextColor(progress1, kConverterAccent);
    progress2->setParent(progress1);
    setBackColor(progress2, kConverterAccent);
    setTextColor(progress2, Qt::black);
    setTextColor(Label1, QColor(0xff, 0xff, 0xe1));
    setLayout(tight(column({S_pr, Label1})));

    connect(&m_timer, &QTimer::timeout, this, &ProgressDisplay::showLatest);
}

void ProgressDisplay::note(const ConversionProgress& progress)
{
    const std::scoped_lock lock(m_mutex);
    m_latest = progress;
}

void ProgressDisplay::showEvent(QShowEvent*)
{
    showLatest();
    m_timer.start(kRefreshMs);
}

void ProgressDisplay::hideEvent(QHideEvent*)
{
    m_timer.stop();
}

void ProgressDisplay::showLatest()
{
    std::unique_lock lock(m_mutex);
    const ConversionProgress progress = m_latest;
    lock.unlock();

    S_pr->setVisible(progress.stage != Stage::Encoding);
    Label1->setVisible(progress.stage == Stage::Encoding);
    Label1->setText(fontMetrics().elidedText(progress.text.simplified(), Qt::ElideRight, width()));

    const QString caption = progress.stage == Stage::Forming ? QString(32, u' ') + "Формирование zeq - файла"
                                                             : QString(42, u' ') + "ZEB Конвертация";
    progress1->setText(caption);
    progress2->setText(caption);
    progress2->resize(qRound(progress.share * (width() - 2 * kBorder)), height() - 2 * kBorder);
}

} // namespace zeb
