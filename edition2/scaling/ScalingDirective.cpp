/*
 * Turns a tag into four scaling flags: "@lw" scales left and width only, and a tag without "@"
 * scales all four.
 */
#include "ScalingDirective.h"

namespace zorbatel {

ScaledValues scalingDirective(const QString &tag)
{
    const QString directive = tag.toUpper();
    if (!directive.startsWith(u'@'))
        return {true, true, true, true};
    return {directive.contains(u'L'), directive.contains(u'T'), directive.contains(u'W'), directive.contains(u'H')};
}

}  // namespace zorbatel
