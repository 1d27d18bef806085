#pragma once

#include <QTemporaryDir>

namespace zeb {

/// A file for another application, in a private temporary folder that goes with it.
class ScratchFile {
public:
    ScratchFile(const QString& extension, const QByteArray& bytes);

    const QString& path() const { return m_path; }
    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QString m_path;
};

/// The whole of a file that is to be an object. Throws when it is unreadable or too large for a bank.
QByteArray readObjectFile(const QString& path);

} // namespace zeb
