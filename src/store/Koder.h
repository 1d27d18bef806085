#pragma once

#include <QString>

// The encoding of a test file's short texts: each character of the alphabet moves along it by its place in
// the text. It keeps answers from a casual look and is no cipher.

namespace zeb {

/// 152 distinct characters. Every test file ever made depends on their order: never change it.
constexpr QStringView KoderAlphabet = u"ф&МЩYРIы%gБЙB_/P.ЪEИ=,6p+щЕGj$яw;вmлТ <ЧЭRiS(]ЯтЫю*"
                                      u"мb0oгzNжOНv8V1[aДчрy9Kh2пrкЮаXзAонбWШJqГTсHэьkt!l:К"
                                      u"ЁХQЖ@ФfnиdС4^ОшцЛЬёs7MЗ)>ЦL#УуПхuйCUеАъZe5DВFдx-c3";

QString KoderEncode(QString text);
QString KoderDecode(QString text);

} // namespace zeb
