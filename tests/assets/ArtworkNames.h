#pragma once

#include <QStringList>

namespace zorbatel::testing {

// The pictures of items, both editions.
inline const QStringList itemNames{
    "panda",       "teddy_bear", "dinosaur",    "red_horse", "green_butterfly", "mouse_face", "duck_face",
    "crab",        "cat_face",   "yellow_fish", "insect",    "tropical_fish",   "grey_cat",   "clownfish",
    "caterpillar", "terrier",    "jay",         "camel",     "bluebird",        "turtle",     "turquoise_dinosaur",
    "butterfly",   "fawn"};
// The answer symbols, 83 x 80.
inline const QStringList symbolNames{"outside_both_symbol", "inside_red_symbol", "inside_blue_symbol",
                                     "inside_both_symbol",  "inside_symbol",     "outside_symbol"};
// Faces, arrow, pointers and the pictures of the start and menu windows.
inline const QStringList iconNames{"smiling_face",  "frowning_face", "laughing_face", "sad_face",   "arrow_right",
                                   "pointer_arrow", "pointer_plane", "balloons",      "waving_boy", "treble_clef"};

}  // namespace zorbatel::testing
