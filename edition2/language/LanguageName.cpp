#include "LanguageName.h"

namespace zorbatel::language {

bool isPlainLanguageName(const QString &name) {
    return !name.trimmed().isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u"..");
}

}  // namespace zorbatel::language
