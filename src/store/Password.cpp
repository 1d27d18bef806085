/*
 * Makes and checks password hashes with libsodium. Both ways trim the password alike before
 * hashing, and a stored hash has its cost checked before any work is spent on it.
 */
#include "store/Password.h"

#include "base/Failure.h"
#include "base/Text.h"

#include <QRegularExpression>

#include <sodium.h>

namespace zeb {
namespace {

void startSodium()
{
    // Repeated calls are harmless: sodium_init returns 1 when the library is already prepared, and
    // only a negative result is a failure.
    if (sodium_init() < 0)
        throw Failure(ErrorNumber::Unexpected, "Не удалось подготовить проверку пароля.");
}

/// A hash names its own cost, and one from a foreign file could ask for any amount of memory and time.
bool isAffordableHash(const QString& stored)
{
    static const QRegularExpression cost(R"(^\$argon2id\$v=\d+\$m=(\d{1,9}),t=(\d{1,9}),p=1\$)");
    const QRegularExpressionMatch match = cost.match(stored);
    // The hash gives memory in KiB and the limit is in bytes: m=65536 becomes 67108864. Nine
    // digits at most keep the product from overflowing.
    return match.hasMatch() && stored.size() < crypto_pwhash_STRBYTES &&
           match.captured(1).toULongLong() * 1024 <= crypto_pwhash_MEMLIMIT_MODERATE &&
           match.captured(2).toULongLong() <= crypto_pwhash_OPSLIMIT_SENSITIVE;
}

} // namespace

QString hashPassword(const QString& password)
{
    if (password.isEmpty())
        return {};
    startSodium();
    const QByteArray bytes = trimBlanks(password).toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw Failure(ErrorNumber::Unexpected, "Недостаточно памяти для сохранения пароля.");
    return QString::fromLatin1(hash);
}

bool passwordMatches(const QString& stored, const QString& typed)
{
    if (!isAffordableHash(stored))
        return false;
    startSodium();
    const QByteArray bytes = trimBlanks(typed).toUtf8();
    // Padded with zeros because the verifying function takes an array of this full size.
    const QByteArray hash = stored.toLatin1().leftJustified(crypto_pwhash_STRBYTES, '\0');
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(), bytes.size()) == 0;
}

} // namespace zeb
