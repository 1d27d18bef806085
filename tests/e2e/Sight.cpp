/*
 * Turns a Sight into one line of text and back, so that it can pass through a pipe on which a
 * newline ends each answer. The binary stream may hold any byte, a newline too, hence the base64
 * around it.
 */
#include "e2e/Sight.h"

#include <QDataStream>
#include <QIODevice>

#include <tuple>

namespace zeb::test {
namespace {

auto fieldsOfControl(auto& control)
{
    // Writing and reading share this one list, so their order cannot drift apart. The binding must
    // name every member: one added to Control does not compile until it is listed here.
    auto& [name, text, place, enabled, focused, pointedAt] = control;
    return std::tie(name, text, place, enabled, focused, pointedAt);
}

auto fieldsOfSight(auto& sight)
{
    auto& [window, windowId, active, busy, inputCount, controls] = sight;
    return std::tie(window, windowId, active, busy, inputCount, controls);
}

} // namespace

static QDataStream& operator<<(QDataStream& out, const Control& control)
{
    std::apply([&](const auto&... fields) { (out << ... << fields); }, fieldsOfControl(control));
    return out;
}

static QDataStream& operator>>(QDataStream& in, Control& control)
{
    std::apply([&](auto&... fields) { (in >> ... >> fields); }, fieldsOfControl(control));
    return in;
}

QByteArray Sight::encoded() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    std::apply([&](const auto&... fields) { (out << ... << fields); }, fieldsOfSight(*this));
    return bytes.toBase64();
}

Sight Sight::decoded(const QByteArray& line)
{
    Sight sight;
    QDataStream in(QByteArray::fromBase64(line));
    std::apply([&](auto&... fields) { (in >> ... >> fields); }, fieldsOfSight(sight));
    return sight;
}

} // namespace zeb::test
