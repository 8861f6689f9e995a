/*
 * Formats counts for the score labels: answerLabel puts a blank before a count that is not
 * negative, so 7 gives " 7" and -3 gives "-3".
 */
#include "Scoreboard.h"

namespace zorbatel {

std::string Scoreboard::answerLabel(std::int16_t count)
{
    return count < 0 ? std::to_string(count) : " " + std::to_string(count);
}

std::string Scoreboard::plainLabel(std::int16_t count) { return std::to_string(count); }

}  // namespace zorbatel
