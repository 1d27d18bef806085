/*
 * Carries one field or parameter between C++ and SQLite as one of five alternatives, so that
 * bindings and rows share a single type. The implicit constructors let callers pass plain values.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <concepts>
#include <optional>
#include <variant>

namespace zeb::db {

/// What a field holds or a parameter is given. Null by default.
class Value {
public:
    using Variant = std::variant<std::monostate, qint64, double, QString, QByteArray>;

    Value() = default;
    Value(std::nullopt_t) {}
    Value(double number) : m_variant(number) {}
    Value(QString text) : m_variant(std::move(text)) {}
    // Without this overload a literal would fit QString and QByteArray equally well and be
    // ambiguous.
    Value(const char* text) : m_variant(QString(text)) {}
    Value(QByteArray bytes) : m_variant(std::move(bytes)) {}

    /// Whole numbers, Booleans (0 and 1) and enumerators.
    template <typename T>
    Value(T number) requires std::integral<T> || std::is_enum_v<T> : m_variant(static_cast<qint64>(number))
    {
    }

    template <typename T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value())
    {
    }

    const Variant& variant() const { return m_variant; }
    bool isNull() const { return std::holds_alternative<std::monostate>(m_variant); }
    // The alternative counts as well as the content: integer 1 differs from real 1.0. Two Nulls
    // are equal, unlike in SQL.
    bool operator==(const Value&) const = default;

private:
    Variant m_variant;
};

} // namespace zeb::db
