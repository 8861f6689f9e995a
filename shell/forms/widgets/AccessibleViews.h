#pragma once

namespace zorbatel {

// What assistive tools are told about the windows' own kinds of view:
// pictures are graphics, drag symbols and drop boxes buttons (a symbol
// picked up is checked), lines separators, notices notifications.
void registerAccessibleViews();

}  // namespace zorbatel
