/*
 * Finds LibreOffice and runs it once per conversion, with the source, a profile of its own and the
 * result in one scratch folder. The result is read into memory before convert returns.
 */
#include "objects/Office.h"

#include "base/Failure.h"
#include "base/Process.h"
#include "objects/ScratchFile.h"

#include <QStandardPaths>
#include <QUrl>

namespace zeb {

Office Office::installed()
{
    const QString program = QStandardPaths::findExecutable("soffice");
    return {program.isEmpty() ? QStandardPaths::findExecutable("libreoffice") : program};
}

QByteArray Office::convert(const QByteArray& file, const QString& from, const QString& to) const
{
    if (!isAvailable())
        throw Failure(ErrorNumber::Explained, "Для работы с объектом этого типа установите LibreOffice.");

    const ScratchFile source(from, file);
    const QDir folder(source.folder());
    // With the user's profile the work would be handed to a LibreOffice that is open, and not waited for.
    const QString profile = QUrl::fromLocalFile(folder.filePath("profile")).toString(QUrl::FullyEncoded);
    const QStringList arguments{"-env:UserInstallation=" + profile,
                                "--headless",
                                "--convert-to",
                                to,
                                "--outdir",
                                folder.path(),
                                source.path()};
    if (!runProgram(program, arguments, timeLimit))
        throw Failure(ErrorNumber::Explained, "LibreOffice не обработал документ за отведенное время.");

    // The result bears the source's base name and the target's extension. From
    // "pdf:calc_pdf_Export:..." only "pdf" is taken, as the filter and options are no part of the
    // name.
    QFile result(folder.filePath(QFileInfo(source.path()).baseName() + u'.' + to.section(u':', 0, 0)));
    // LibreOffice can end in time without having written anything, so a missing result is treated
    // as a document it could not open.
    if (!result.open(QIODevice::ReadOnly))
        throw Failure(ErrorNumber::Explained,
                      "LibreOffice не смог открыть документ. Возможно, файл поврежден или защищен паролем.");
    return result.readAll();
}

} // namespace zeb
