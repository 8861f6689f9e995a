#pragma once

#include <QLatin1StringView>
#include <QStringView>

namespace zorbatel::assets {

// The entry of a fixed table whose `name` member is `name`, or null.
template <typename Table> const typename Table::value_type *findNamed(const Table &table, QStringView name)
{
    for (const auto &entry : table)
        if (name == QLatin1StringView(entry.name))
            return &entry;
    return nullptr;
}

}  // namespace zorbatel::assets
