#pragma once

#include "converter/ObjectsToPictures.h"

#include <QDateTime>

namespace zeb {

/// Whether a file may be converted: it is named ".zeb" and lacks at most one of a bank's tables.
/// Throws FileInUse while another program has it open.
bool SootvStructTest(const QString& path);

struct ConversionJob {
    QString SourceFile;
    QString TargetFile; ///< ends in ".zeq"
    QSize screen;       ///< in twips: the window that pictures are fitted to
    QDateTime now;      ///< for the log
};

struct ConversionResult {
    int itemCount = 0;                      ///< of the source
    std::vector<FailedObject> ListProtokol; ///< their items are not in the test file
};

/// Throws when the target is the source under any name, which would lose the bank.
void refuseSourceAsTarget(const QString& source, const QString& target);

/// Makes a test file of a bank, and an error log beside it when items had to be dropped. The source is only
/// read. The target is replaced when its successor is whole, so a failure leaves it as it was.
ConversionResult RunConversion(const ConversionJob& job, const ProgressReport& report);

} // namespace zeb
