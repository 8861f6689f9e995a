#pragma once

#include "core/Region.h"

#include <QString>

namespace zorbatel {

// One answer of the child, as whatever follows a lesson beside the windows
// (the teacher's record, speech, assistive tools) learns of it.
struct Answer {
    bool right = false;
    RegionCode region = -1;  // the region the child gave
    QString item;            // the picture the answer was about
    int row = 0;             // 1..5 in a table, 0 in an answer window
};

}  // namespace zorbatel
