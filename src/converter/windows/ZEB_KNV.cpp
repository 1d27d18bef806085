#include "converter/windows/ZEB_KNV.h"

#include "converter/windows/FailureList.h"
#include "converter/windows/ProgressDisplay.h"
#include "converter/windows/Style.h"
#include "store/BankFile.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Busy.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Placement.h"
#include "ui/windows/Prompts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QScopeGuard>

namespace zeb {
namespace {

using namespace ui;

constexpr int kEmblemSize = 128;
constexpr auto kCloseOthers = "Закройте приложения, использующие этот файл и повторите попытку.";

/// The style would pale the accent colour, and its mark of the focus is lost on black.
QString buttonStyleSheet()
{
    return QString("QPushButton { color: black; background: %1; border: 2px solid %1; border-radius: 3px;"
                   " padding: 3px 8px; outline: none }"
                   "QPushButton:hover:!pressed { background: %2 }"
                   "QPushButton:focus { border-color: white }")
        .arg(kConverterAccent.name(), kConverterAccent.lighter(120).name());
}

QLabel* textLabel(QWidget* window, const QString& name, double points, const QColor& color)
{
    QLabel* result = label(name);
    result->setParent(window);
    result->setFont(serifFont(points, BoldItalic));
    setTextColor(result, color);
    return result;
}

QString resultText(const ConversionResult& result)
{
    if (result.itemCount == 0)
        return "Конвертация выполнена.\rЗадания в исходном zeb-файле отсутствовали.";
    const QString items = result.ListProtokol.empty()
                              ? "Конвертация прошла успешно!\rВсе задания добавлены в новую базу данных."
                              : "Конвертация выполнена.\rЗадания из списка не добавлены в новый zeq - файл.";
    return items + "\r\rКодирование текстовой информации прошло успешно";
}

/// The usual text for a file in use speaks of the constructor and does not say which file it is.
ConversionResult convertExplaining(const ConversionJob& job, ProgressDisplay& display)
{
    try {
        return whileBusy(
            [&] { return RunConversion(job, std::bind_front(&ProgressDisplay::note, &display)); });
    } catch (const Failure& failure) {
        if (failure.number() != ErrorNumber::FileInUse)
            throw;
        throw Failure(ErrorNumber::Explained, failure.description() + u'\r' + kCloseOthers);
    }
}

} // namespace

ZEB_KNV::ZEB_KNV()
    : Window(nullptr, "ZEB_KNV", "ZEB  Конвертер форматов"),
      lblDBsource(textLabel(this, "lblDBsource", 12, kConverterAccent)),
      lblDBwithImage(textLabel(this, "lblDBwithImage", 12, kConverterAccent)),
      lblProtocol(textLabel(this, "lblProtocol", 15.6, Qt::red)), Image2(named<QLabel>("Image2", this)),
      ListProtokol(named<FailureList>("ListProtokol", this)), m_progress(new ProgressDisplay(this))
{
    setBackColor(this, Qt::black);
    lblDBsource->setAlignment(Qt::AlignRight);
    lblDBwithImage->setAlignment(Qt::AlignRight);
    lblProtocol->setAlignment(Qt::AlignTop);
    lblProtocol->setWordWrap(true);
    Image2->setPixmap(icon("converter").pixmap({kEmblemSize, kEmblemSize}, devicePixelRatio()));

    const char* const captions[] = {"Выбрать zeb - файл", "Начать конвертацию", "Выход"};
    for (const Button index : {Choose, Convert, Exit}) {
        QPushButton* command = cmdMorv[index] = button(indexed("cmdMorv", index), captions[index]);
        command->setParent(this);
        command->setFont(serifFont(12, BoldItalic));
        command->setStyleSheet(buttonStyleSheet());
        onClick(command, this, [this, index] { pressed(index); });
    }

    for (QWidget* later : std::initializer_list<QWidget*>{lblProtocol, ListProtokol, m_progress})
        later->hide();
    showButtons(true);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    coverScreenFixed(*this);
}

void ZEB_KNV::firstShown()
{
    ChooseSourceFile();
}

void ZEB_KNV::paintEvent(QPaintEvent*)
{
    QRadialGradient glow(QPointF(Image2->geometry().center()), 0.45 * width());
    glow.setColorAt(0, QColor(0x16, 0x1c, 0x3a));
    glow.setColorAt(1, Qt::black);
    QPainter(this).fillRect(rect(), glow);
}

void ZEB_KNV::resizeEvent(QResizeEvent*)
{
    const int margin = pixels(372);
    const int barHeight = pixels(495);
    m_progress->setGeometry(margin, height() - pixels(93) - 2 * barHeight, width() - 2 * margin, barHeight);

    QSize buttonSize = pixels(2700, 500);
    for (const QPushButton* command : cmdMorv)
        buttonSize = buttonSize.expandedTo(command->sizeHint());
    const int buttonLeft = width() - margin - buttonSize.width();
    for (const Button index : {Choose, Convert, Exit})
        cmdMorv[index]->setGeometry(
            {{buttonLeft, qRound(0.45 * height() + 1.2 * +index * buttonSize.height())}, buttonSize});
    Image2->setGeometry(buttonLeft + (buttonSize.width() - kEmblemSize) / 2,
                        cmdMorv[Choose]->y() - margin - kEmblemSize, kEmblemSize, kEmblemSize);

    const int listTop = qRound(0.3 * height());
    ListProtokol->setGeometry(margin, listTop, buttonLeft - 2 * margin, m_progress->y() - margin - listTop);
    lblProtocol->setGeometry(pixels(960), pixels(480), pixels(8400), listTop - pixels(480));

    const int pathLeft = lblProtocol->geometry().right() + margin;
    const QSize pathSize(width() - margin - pathLeft, lblDBsource->fontMetrics().height());
    lblDBsource->setGeometry({{pathLeft, pixels(480)}, pathSize});
    lblDBwithImage->setGeometry({{pathLeft, pixels(1800)}, pathSize});
    showPaths();
}

void ZEB_KNV::pressed(Button button)
{
    ListProtokol->hide();
    lblProtocol->hide();
    if (button == Choose)
        ChooseSourceFile();
    else if (button == Convert)
        convert();
    else
        accept();
}

void ZEB_KNV::ChooseSourceFile()
{
    const auto chosen = AskFileName(this, {FileRequest::Open, "Конвертация zeb-файла ZEB_ТЕСТ", {"(*.zeb)"}});
    SourceFile = chosen && acceptsSource(*chosen) ? *chosen : QString();
    TargetFile.clear();
    showPaths();
    showButtons(true);
}

bool ZEB_KNV::acceptsSource(const QString& path)
{
    if (const QFileInfo file(path); !file.isFile() || file.isHidden())
        return false;

    QString refusal = "Выбранный файл не соответствует требованиям ZEB_ТЕСТ";
    try {
        if (SootvStructTest(path))
            return true;
    } catch (const Failure& failure) {
        refusal = failure.number() == ErrorNumber::FileInUse
                      ? "Во время конвертации файл \r" + path +
                            "\r не должен использоваться другими приложениями.\r" + kCloseOthers
                      : "Ошибка при открытии файла \r" + path + "\r" + failure.numberText() + " = " +
                            failure.description();
    }
    showMessage(this, QMessageBox::Warning, "Проверка на соответствие требованиям ZEB", refusal);
    return false;
}

/// Empty when the user gives up.
QString ZEB_KNV::askTargetFile()
{
    const auto chosen = AskFileName(
        this,
        {FileRequest::SaveAs, "Задание zeq-файла ZEB_ТЕСТ", {"(*.zeq)"}, SourceFile.chopped(3) + "zeq"});
    if (!chosen)
        return {};
    QString target = withExtensionOf(FileKind::TestFile, *chosen);
    for (const QString& path : {*chosen, target})
        refuseSourceAsTarget(SourceFile, path);

    if (QFileInfo::exists(target) &&
        showMessage(this, QMessageBox::Critical, "ZEB Конвертер",
                    "Файл с именем " + target + " существует.\rЗаменить его?",
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return {};
    return target;
}

void ZEB_KNV::convert()
{
    // A file that was refused or not made is not named as the target.
    auto onFailure = qScopeGuard([this] {
        TargetFile.clear();
        showPaths();
    });
    TargetFile = askTargetFile();
    showPaths();
    if (TargetFile.isEmpty())
        return;

    const ConversionJob job{SourceFile, TargetFile, size() * kTwipsPerPixel, QDateTime::currentDateTime()};
    m_progress->note({});
    m_progress->show();
    showButtons(false);
    const auto whenOver = qScopeGuard([this] {
        // What was clicked or typed meanwhile must not press a button, which would take the result away.
        QCoreApplication::processEvents();
        m_progress->hide();
        showButtons(true);
    });
    showResult(convertExplaining(job, *m_progress));
    onFailure.dismiss();
}

void ZEB_KNV::showResult(ConversionResult result)
{
    setLabelText(lblProtocol, resultText(result));
    lblProtocol->show();
    ListProtokol->setVisible(!result.ListProtokol.empty());
    ListProtokol->setFailures(std::move(result.ListProtokol));
}

void ZEB_KNV::showPaths()
{
    for (const auto& [place, path] :
         {std::pair(lblDBsource, SourceFile), std::pair(lblDBwithImage, TargetFile)})
        place->setText(place->fontMetrics().elidedText(path, Qt::ElideLeft, place->width()));
}

void ZEB_KNV::showButtons(bool shown)
{
    cmdMorv[Choose]->setVisible(shown);
    cmdMorv[Convert]->setVisible(shown && !SourceFile.isEmpty());
    cmdMorv[Exit]->setVisible(shown);
    if (shown)
        cmdMorv[SourceFile.isEmpty() ? Choose : Convert]->setFocus();
}

} // namespace zeb
