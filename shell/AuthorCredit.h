#pragma once

#include <QString>

namespace zorbatel {

// The author's four lines at the head of the about box, both editions.
inline QString AuthorCredit()
{
    return QStringLiteral("Zorbatel, il gioco del dentro e del fuori  \r\n"
                          " ----------------------- \r\n"
                          "https://zorbatel.example.org\r\n"
                          "mail: ciao@zorbatel.example.org");
}

}  // namespace zorbatel
