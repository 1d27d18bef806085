/*
 * Shows a modal dialog with two groups of option buttons and returns what was chosen. ask builds
 * the window, presets both groups from the current choice and reads them back once the dialog has
 * been accepted; the constructor only lays out the controls and connects the two commands.
 */
#include "generation/windows/YQ_AlgRezult.h"

#include "generation/windows/FormControls.h"
#include "generation/windows/Formula.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Layouts.h"

namespace zeb {

using namespace ui;

std::optional<YQ_AlgRezult::Choice> YQ_AlgRezult::ask(QWidget* parent, Choice current)
{
    YQ_AlgRezult window(parent);
    selectCode(window.Option1, current.algorithm);
    // checkedButton is null while nothing is checked, so the algorithm has to be selected first.
    window.Option1->checkedButton()->setFocus();
    window.Option2->button(current.IMT ? Computed : Expert)->setChecked(true);
    // Every way of closing the window other than accept ends here, and the caller keeps its own
    // values.
    if (window.exec() != Accepted)
        return std::nullopt;
    return Choice{selectedCode<RezultAlg>(window.Option1), window.Option2->checkedId() == Computed};
}

YQ_AlgRezult::YQ_AlgRezult(QWidget* parent)
    : Window(parent, "YQ_AlgRezult", "Выбор алгоритма оценивания результата тестирования"),
      Option1(optionButtons(this, "Option1",
                            {"Без учета меры трудности заданий",
                             "С учетом результатов ответов на базовые задания",
                             "С учетом меры трудности заданий"},
                            true)),
      Option2(optionButtons(this, "Option2", {"Экспертная", "Определяемая ZEB"}))
{
    setBackColor(this, QColor(224, 224, 224));
    const QFont textFont = sansFont(7.8, Bold);

    QBoxLayout* algorithms = row({});
    algorithms->setSpacing(14);
    for (int i = 0; i < Option1->buttons().size(); ++i) {
        // Buttons count from 0 and the algorithm codes from 1, so the third button, i = 2, stands
        // above the formula of code 3. The captions of Option1 must keep to the order of the
        // codes.
        QWidget* formula = ratingFormula(indexed("OLE1", i), RezultAlg(i + 1));
        algorithms->addLayout(column({Option1->button(i), {formula, 1}}), 1);
    }
    setToolTipText(Option1->button(0), Option1->button(0)->text());
    QGroupBox* Frame1 = captionedFrame("Frame1", "Алгоритм расчета оценки (процентильного балла)", 11.4,
                                       textFont, algorithms);
    // The buttons are fetched by Measure, so Computed can stand first on screen although its id is
    // the higher one.
    QGroupBox* Frame2 = captionedFrame("Frame2", "Мера трудности", 11.4, textFont,
                                       row({Option2->button(Computed), Option2->button(Expert)}));
    setToolTipText(Frame2, "Используемая мера трудности");

    QPushButton* save = button("Command1(1)", "Выйти и сохранить", "Выход с сохранением изменений");
    QPushButton* cancel = button("Command1(0)", "Отмена", "Выход без сохранения изменений");
    for (QPushButton* command : {save, cancel}) {
        command->setFont(textFont);
        command->setMinimumSize(pixels(2775, 420));
    }
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    setLayout(column({{Frame1, 1}, row({{Frame2, 1}, space(6), column({stretch(), save, cancel})})}));
    fixSize(pixels(9132, 4536));
}

} // namespace zeb
