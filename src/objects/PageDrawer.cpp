/*
 * Has a PDF page drawn in a child process and collects the outcome from files. drawnPage() writes
 * the PDF to a scratch file and starts the running program again with an option and that path;
 * servedAsPageDrawer() is the child's end of it. The two ends agree only through the argument
 * order and the suffixes, so a change to either must be made on both sides.
 */
#include "objects/PageDrawer.h"

#include "base/Failure.h"
#include "base/Process.h"
#include "objects/ObjectPicture.h"
#include "objects/PagePicture.h"
#include "objects/ScratchFile.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace zeb {
namespace {

constexpr QByteArrayView kDocumentOption = "--draw-page";
constexpr QByteArrayView kFormulaOption = "--draw-formula";

// The drawer leaves one of these beside the PDF.
constexpr auto kPictureSuffix = ".png";
constexpr auto kRefusalSuffix = ".refusal";

void leaveFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile puts the file in place only at commit(), so a child that is ended halfway leaves
    // no partial picture for the parent to read.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
}

} // namespace

QByteArray drawnPage(const QByteArray& pdf, PageKind kind, std::chrono::milliseconds timeLimit)
{
    const ScratchFile source("pdf", pdf);
    const QString option = QString::fromLatin1(kind == PageKind::Formula ? kFormulaOption : kDocumentOption);
    if (!runProgram(QCoreApplication::applicationFilePath(), {option, source.path()}, timeLimit))
        throw Failure(ErrorNumber::Explained,
                      "Страница документа слишком сложна: ее не удалось нарисовать за отведенное время.");

    if (const QString picture = source.path() + kPictureSuffix; QFile::exists(picture))
        return readObjectFile(picture);
    // Both results lie in the folder of `source`, as object.pdf.png or object.pdf.refusal, so they
    // must be read before it goes out of scope.
    if (const QString refusal = source.path() + kRefusalSuffix; QFile::exists(refusal))
        throw Failure(ErrorNumber::Explained, QString::fromUtf8(readObjectFile(refusal)));
    throw Failure(ErrorNumber::Explained,
                  "Не удалось нарисовать страницу документа. Возможно, файл поврежден.");
}

bool servedAsPageDrawer(int argc, char** argv)
{
    if (argc != 3 || (argv[1] != kDocumentOption && argv[1] != kFormulaOption))
        return false;

    const QCoreApplication application(argc, argv);
    const QString path = QCoreApplication::arguments().last();
    try {
        const QByteArray pdf = readObjectFile(path);
        const auto [image, size] = argv[1] == kFormulaOption ? formulaPicture(pdf) : pagePicture(pdf);
        leaveFile(path + kPictureSuffix, encodePng(image, size));
    } catch (const Failure& failure) {
        leaveFile(path + kRefusalSuffix, failure.description().toUtf8());
    }
    // True after a refusal too: the parent learns of it from the file.
    return true;
}

} // namespace zeb
