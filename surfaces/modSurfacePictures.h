#pragma once
// The small pictures of the design surfaces, drawn by the program: the page-turn corner, the two
// page arrows of the page bar and the four margin markers.
#include <QPixmap>

namespace modSurfacePictures {

// The page-turn corner, size x size pixels.
QPixmap PageTurn(int size);
// The previous-page (false) or next-page (true) arrow of the page bar, size x size pixels.
QPixmap PageArrow(bool next, int size);
// A margin marker pointing at the page: 'd' (above the page), 'u' (below), 'r' (left of it) or
// 'l' (right of it); 5 x 3 pixels pointing up or down, 3 x 5 pointing left or right.
QPixmap MarginArrow(char pointing);

} // namespace modSurfacePictures
