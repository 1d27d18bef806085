#pragma once

#include "base/Failure.h"

#include <QStringList>

#include <gmock/gmock.h>

#include <functional>
#include <optional>

// GoogleTest, taught to print our values. Every test includes it through this header.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << QString(text).replace(u'\r', "\\r").replace(u'\n', "\\n").toStdString() << '"';
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

namespace zeb::test {

/// The number of the Failure that the work throws; nothing when it succeeds.
inline std::optional<ErrorNumber> failureOf(const std::function<void()>& work)
{
    try {
        work();
        return std::nullopt;
    } catch (const Failure& failure) {
        return failure.number();
    }
}

} // namespace zeb::test
