/*
 * Converts a grading scale between its "#"-separated text and a list of grades, three fields to a
 * grade.
 */
#include "store/Shkala.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <QStringList>

namespace zeb {
namespace {

constexpr int kGroupFields = 3;
constexpr int kShareLength = 4;
constexpr auto kBuiltInScale = "2#неудовлетворительно#0.5#3#удовлетворительно#0.65#4#хорошо#0.8#5#олично#1#";

} // namespace

Shkala ParseShkala(const QString& text)
{
    // split() returns at least one element, so removeLast() has something to remove. "2#a#0.5#3#b"
    // leaves four fields and so one grade.
    QStringList fields = (isBlank(text) ? kBuiltInScale : text).split(u'#');
    fields.removeLast(); // what follows the last "#" is no field

    Shkala scale;
    for (qsizetype i = 0; i + kGroupFields <= fields.size(); i += kGroupFields)
        scale.push_back({fields[i], fields[i + 1], toSingle(leadingNumber(fields[i + 2]))});
    return scale;
}

bool hasEvenFields(const QString& text)
{
    return text.count(u'#') % kGroupFields == 0;
}

// A "#" inside a mark or name would shift the fields on reading. An empty scale gives an empty
// text, which reads back as the built-in scale.
QString BuildShkala(const Shkala& scale)
{
    QString text;
    for (const Grade& grade : scale)
        text +=
            grade.mark + u'#' + grade.name + u'#' + plainNumberText(grade.share).left(kShareLength) + u'#';
    return text;
}

} // namespace zeb
