/*
 * Places a box in the top right corner of the item view and shows a verdict in it as text on a
 * coloured ground. It starts hidden, and once shown it stays until its user hides it.
 */
#include "testing/windows/VerdictBox.h"

#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"

namespace zeb {

using namespace ui;

VerdictBox::VerdictBox(QWidget* itemView) : RezAnswer(label("RezAnswer"))
{
    setObjectName("RezAnswerPict");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setMinimumSize(pixels(3492, 612));
    RezAnswer->setFont(sansFont(18, Bold));
    RezAnswer->setAlignment(Qt::AlignCenter);
    setLayout(tight(row({RezAnswer})));
    // setLayout() makes the item view the parent of the box. It does not replace an existing
    // layout, so the view must have none yet.
    itemView->setLayout(tight(column({row({stretch(), this}), stretch()})));
    hide();
}

void VerdictBox::ShowRezAnswer(Verdict verdict)
{
    const auto say = [this](const QString& text, const QColor& back) {
        RezAnswer->setText(text);
        setBackColor(RezAnswer, back);
        show();
    };
    switch (verdict) {
    case Verdict::Correct: return say("Верный ответ", {0, 128, 0});
    case Verdict::Wrong: return say("НЕверный ответ", {128, 0, 0});
    case Verdict::Skipped: return say("ПРОПУЩЕН", {0, 128, 128});
    case Verdict::None: break;
    }
}

} // namespace zeb
