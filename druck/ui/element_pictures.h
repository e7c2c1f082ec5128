// The pictures of the pipe elements: one line sketch per picture number of the element catalogue,
// drawn with QPainter when asked for, so the program needs no bitmap files for them.
#pragma once

#include <QImage>
#include <QSize>

namespace druck {

// Size of every element picture in device-independent pixels.
inline constexpr QSize kElementPictureSize(220, 130);

// The picture with the given number (1601 ... 2802) on a white ground, drawn kElementPictureSize ×
// `scale` pixels large (a caller on a high-density screen sets the device pixel ratio); a null
// image for a number that belongs to no element.
QImage ElementPicture(int pictureNumber, qreal scale = 1.0);

}  // namespace druck
