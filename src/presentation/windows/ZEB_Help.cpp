/*
 * Shows texts in a modal window: the rules for answering an item, the material to revise for it,
 * or a file of recommendations. One window class serves all three, with a heading above either a
 * scrolled label or a read-only text box. The rules are picked from a table by the item's form
 * number. Each public function builds its window on the stack and stays in exec until it is
 * closed.
 */
#include "presentation/windows/ZEB_Help.h"

#include "base/Files.h"
#include "ui/Look.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Window.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>

namespace zeb {
namespace {

constexpr auto kOpenRules =
    "В специальном поле внизу экрана должен быть мерцающий курсор. Если он отсутствует, то установите "
    "указатель мыши на данное поле и щелкните левой кнопкой мыши.\n\n"
    "Наберите на клавиатуре необходимое значение (слово, предложение или цифры). Вводимый ответ "
    "отображается в специальном поле внизу, расположенном в нижней части экрана и, как правило, "
    "непосредственно в содержании задания.\n\n"
    "Когда ответ готов необходимо нажать клавишу 'Готово' или 'Следующее'. До окончательного ввода "
    "ответа допустимо изменение содержания ответа.\n\n"
    "Нажатие клавишы Enter при вводе ответа равносильно нажатию клавиш 'Готово' или 'Следующее'.";

constexpr auto kClosedRules =
    "Пометьте правильные ответы, установив указатель мыши на сигнальный квадратик и щелкнув левой "
    "кнопкой мыши (или нажав клавишу 'Enter'). \n\n"
    "Если предполагается ввод более одного правильного ответа, то последовательность пометки не имеет "
    "значения.\n\n"
    "Когда, по вашему мнению, ответ готов - необходимо нажать клавишу 'Готово' или 'Следующее'.  До "
    "нажатия одной из этих клавиш допустимо изменение состава ответа (т.е. отмена и новое назначение "
    "сигнальных квадратиков задания).";

constexpr auto kOrderRules =
    "Выберите первый, по вашему мнению, элемент в последовательности. Пометьте сигнальный кружок перед "
    "ним (установите на него курсор и щелкните мышью). В помеченном кружке появится его номер в порядке "
    "проставления. Затем выберите второй элемент, пометьте его, и т.д. по мере установления порядка "
    "помечается каждый сигнальный кружок перед объектом.\n\n"
    "После того, как будут помечены все элементы, их можно установить в заданном Вами порядке, нажав "
    "клавишу 'Переставить'. \n\n"
    "Клавиша 'Переставить' доступна только тогда, когда помечены все сигнальные кружки "
    "последовательности.\n\n"
    "Отменить назначение номера можно повторным нажатием на сигнальный кружок. В этом случае снимается "
    "пометка всех номеров, следующих за отменяемым. Изменение порядка и просмотр полученной "
    "последовательности можно выполнять до окончательного ввода ответа. Признаком окончательного ввода "
    "ответа является нажатие клавишы 'Готово' или 'Следующее'.";

constexpr auto kSootvRules =
    "Вам необходимо связать каждый элемент из помеченной группы с одним элементом из непомеченной "
    "группы. Для этого установите курсор на один из помеченных сигнальных кружков и щелкните левой "
    "кнопкой мыши, окраска сигнального кружка измениться. \n"
    "Затем выделите (установив указатель и щелкнув левой кнопкой мыши) сигнальный кружок из непомеченной "
    "группы, в результате выделения на нем появится номер соответствующей пары. \n\n"
    "Повторное нажатие на сигнальный кружок отменит назначение пары. \n\n"
    "Фиксацию пар можно менять до окончательного ввода ответа. \n\n"
    "Если количество элементов в группах не одинаково, то некоторые элементы остаются непомеченными.\n\n"
    "Когда, по вашему мнению, ответ готов - нажмите клавишу 'Готово'  или 'Следующее'.";

// One row serves the forms above the previous row's lastForm up to and including its own. The
// share gives the window's width and height as fractions of the screen.
struct Rules {
    int lastForm;
    QSizeF shareOfScreen;
    const char* heading;
    const char* text;
};

// The rows must stay in ascending order of lastForm, because the search takes the first one that
// is not below the form.
constexpr Rules kRules[] = {
    {2, {0.9, 0.42}, "Напишите ответ", kOpenRules},
    {9, {0.8, 0.38}, "Отметьте один или несколько верных ответов", kClosedRules},
    {19, {0.95, 0.55}, "Установите правильную последовательность", kOrderRules},
    {29, {0.95, 0.48}, "Установите соответствие", kSootvRules},
};

class ZEB_Help : public ui::Window {
public:
    ZEB_Help(QWidget* parent, const QString& caption, const QString& heading, const QString& text)
        : Window(parent, "ZEB_Help", caption)
    {
        ui::setBackColor(this, QColor(0xff, 0xff, 0xc0));

        QLabel* title = wrappedLabel(0, heading, Qt::AlignHCenter);
        title->setFont(ui::sansFont(12, ui::Bold));

        m_body->setFrameShape(QFrame::NoFrame);
        // Lets the label follow the width of the scroll area, so that long text wraps and scrolls
        // downwards.
        m_body->setWidgetResizable(true);
        m_body->setWidget(wrappedLabel(1, text, Qt::AlignLeft));
        m_body->widget()->setFont(ui::sansFont(12));

        RTBox->setReadOnly(true);
        RTBox->setFont(ui::sansFont(11));
        // Both bodies sit in the layout with the same stretch, but only one is visible at a time.
        // A hidden widget takes no room, so the visible one gets all the space below the heading.
        setLayout(ui::column({title, {m_body, 1}, {RTBox, 1}}));
        RTBox->hide();
        // The size for callers that set none, such as showRevisionComment.
        resize(560, 240);
    }

    // Swaps the label for the text box; nothing swaps them back. The lines are set as plain text,
    // so any markup in the file appears as it is written.
    void showFile(const QString& path)
    {
        m_body->hide();
        RTBox->setPlainText(readLines(path).join(u'\n'));
        RTBox->show();
    }

protected:
    // The window has no button, so Esc is the keyboard's way out.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            reject();
        else
            Window::keyPressEvent(event);
    }

private:
    // The alignment passed in is the horizontal one. AlignTop is added so that a short text starts
    // at the top of a label taller than itself.
    static QLabel* wrappedLabel(int index, const QString& text, Qt::Alignment alignment)
    {
        QLabel* label = ui::label(ui::indexed("Label1", index), text);
        label->setWordWrap(true);
        label->setAlignment(alignment | Qt::AlignTop);
        return label;
    }

    // Both are created before the constructor body runs, which relies on them. They start without
    // a parent, and setLayout hands them to the window, which then deletes them.
    QScrollArea* m_body = new QScrollArea;
    QPlainTextEdit* RTBox = ui::named<QPlainTextEdit>("RTBox");
};

} // namespace

void showAnswerRules(QWidget* parent, int tipTZ)
{
    // Form 7 fails 7 <= 2 and passes 7 <= 9, so it gets the rules for ticking. Form 30 passes no
    // row; the window then opens with an empty heading and body in its default size.
    const auto* rules = std::ranges::find_if(kRules, [&](const Rules& r) { return tipTZ <= r.lastForm; });
    const bool known = rules != std::end(kRules);
    ZEB_Help window(parent, "Правила ввода ответов", known ? rules->heading : "", known ? rules->text : "");
    if (known) {
        const QScreen& screen = *window.screen();
        // The fractions are of the whole screen, and the result is cut to whole pixels: the second
        // row on a 1920 by 1080 screen gives 1536 by 410. The position comes from the available
        // area instead, which keeps the top left corner clear of task bars.
        window.resize(static_cast<int>(screen.size().width() * rules->shareOfScreen.width()),
                      static_cast<int>(screen.size().height() * rules->shareOfScreen.height()));
        window.move(screen.availableGeometry().topLeft());
    }
    window.exec();
}

void showRevisionComment(QWidget* parent, const QString& topicLine)
{
    ZEB_Help(parent, "комментарии", "Материал для повторения к данному заданию", topicLine).exec();
}

void showRecommendations(QWidget* parent, const QString& path, const QWidget& resultsPanel)
{
    // The path is also passed as the body text, so it is what the user sees when there is no such
    // file.
    ZEB_Help window(parent, "Просмотр рекомендаций", "Читайте рекомендации в файле: " + path, path);
    // A window is placed in screen coordinates, so the panel's origin is mapped to them first. The
    // window then covers the panel.
    window.setGeometry({resultsPanel.mapToGlobal(QPoint()), resultsPanel.size()});
    if (QFileInfo(path).isFile())
        window.showFile(path);
    window.exec();
}

} // namespace zeb
