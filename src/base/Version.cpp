/*
 * Hands out the version text that ZEB_VERSION holds at compile time.
 */
#include "base/Version.h"

namespace zeb {

QString programVersion()
{
    return ZEB_VERSION;
}

} // namespace zeb
