/*
 * Writes the report of a run and notes about faulty items, and looks up the calculator program.
 * Folder and program come from the first line of small setting files, read through settingIn.
 * WriteProtokol gathers all its lines before it looks for a free path and writes them. Its write
 * failures reach the caller, whereas those of WriteErrorTZ are swallowed.
 */
#include "testing/RunFiles.h"

#include "base/Failure.h"
#include "base/Files.h"

#include <QDir>
#include <QLocale>

namespace zeb {
namespace {

QString settingIn(const QString& fileName)
{
    // value(0) gives an empty string for a file without lines, which the callers treat as no
    // setting.
    return readLines(programFileToRead(fileName)).value(0);
}

QString freeProtokolPath(const QDateTime& now)
{
    constexpr QStringView kMonthLetters = u"ABCDEFGHJKLM";
    // Nothing is padded: 5 March, 9:07 gives "5C97". 1:11 and 11:01 of the same day both end in
    // "111", one reason why a name may be taken.
    const QString name = QString::number(now.date().day()) + kMonthLetters[now.date().month() - 1] +
                         QString::number(now.time().hour()) + QString::number(now.time().minute());
    const QString setting = settingIn(programName() + ".prn");
    const QDir folder = isBlank(setting) ? QDir::current() : QDir(setting);

    QString path = folder.absoluteFilePath(name + ".txt");
    // The first file has no number, so the second is "5C97-2.txt". An existing report is not
    // overwritten.
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = folder.absoluteFilePath(QString("%1-%2.txt").arg(name).arg(number));
    return path;
}

/// With the seconds and, unlike Qt's long format, without the time zone.
QString longTimeText(QTime time)
{
    const QLocale locale;
    // Removing the zone's "t" can leave a stray space, which simplified() takes away.
    return locale.toString(time, locale.timeFormat(QLocale::LongFormat).remove(u't').simplified());
}

QStringList resultLines(const RezultTexts& results, const QDateTime& now)
{
    using namespace rezult_caption;
    const auto line = [](const QString& caption, const QString& value) { return caption + "  " + value; };
    const AnswerCounts& counts = results.counts;
    return {QLocale().toString(now.date(), QLocale::LongFormat) + "   " + longTimeText(now.time()),
            "Тестируемый: ",
            kMode,
            results.title,
            line(kResult, results.grade),
            line(kRating, results.rating),
            line(kTotal, QString::number(counts.total)),
            line(kPresented, QString::number(counts.presented)),
            line(kCorrect, QString::number(counts.correct)),
            line(kWrong, QString::number(counts.wrong)),
            line(kUnanswered, QString::number(counts.unanswered)),
            line(kDuration, durationText(results.duration)),
            "начало тестирования:" + timeOfDayText(results.start),
            "окончание тестирования:" + timeOfDayText(results.end)};
}

} // namespace

QString WriteProtokol(const Bank& bank, const RezultTexts& results, const ProtokolErrors& errors,
                      const QDateTime& now)
{
    QStringList lines = resultLines(results, now);
    lines << "Список тем и разделов, задания из которых были неверно решены ";
    // Without errors an empty line still follows the heading.
    lines << (errors.empty() ? QStringList{QString()} : topicLines(bank, errors));

    const QString path = freeProtokolPath(now);
    try {
        writeLines(path, lines);
    } catch (const Failure& failure) {
        // The failure is thrown again with a heading, so that the caller learns both that the
        // report is missing and why.
        throw Failure(ErrorNumber::Explained, "Протокол не записан.\r" + failure.description());
    }
    return QDir::toNativeSeparators(path);
}

void WriteErrorTZ(const Bank& bank, ItemId id, const QDateTime& now)
{
    constexpr int kExtensionLength = 4;
    const QFileInfo file(bank.CurrentNtzPath());
    QString name = file.fileName();
    // The name must end in a dot and three letters: "bank.ntz" and item 12 give "bank-error-12",
    // which has no extension.
    name.chop(kExtensionLength);

    const QLocale locale;
    const QString note = QString(" TЗ=%1; Дата=%2; Время=%3")
                             .arg(QString::number(id), locale.toString(now.date(), QLocale::ShortFormat),
                                  locale.toString(now.time(), QLocale::ShortFormat));
    try {
        // Each item has its own file, and repeated notes are added to its end.
        appendLines(file.dir().filePath(name + "-error-" + QString::number(id)), {note});
    } catch (const Failure&) { // the note is an aside, which must not disturb the run
    }
}

QString GetCalcPath()
{
    const QFileInfo program(settingIn("Calc.inf"));
    // A blank setting, a folder or a missing file gives the empty string.
    return program.isFile() ? program.absoluteFilePath() : QString();
}

} // namespace zeb
