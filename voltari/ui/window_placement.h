// Where the instructor windows sit on the screen.
#pragma once

class QWidget;

namespace voltari {

// Moves a shown window so that its frame ends 30 pixels from the right and 20 from the bottom
// edge of its screen.
void placeAtLowerRight(QWidget* window);

}  // namespace voltari
