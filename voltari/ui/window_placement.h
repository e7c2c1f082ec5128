// Where windows sit on the screen: always inside the area the desktop leaves free of its panels.
#pragma once

class QWidget;

namespace voltari {

// Moves a window so that its frame is centred in the free area of its screen (the exercise
// windows, introductory pages, the main menu and the certificate).
void placeCentred(QWidget* window);

// Moves a shown window so that its frame ends 30 pixels from the right and 20 from the bottom
// edge of its screen's free area (the instructor windows).
void placeAtLowerRight(QWidget* window);

}  // namespace voltari
