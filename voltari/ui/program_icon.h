// The program's icon: a resistor's zigzag and a V on the green of the program's logo.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace voltari {

// The icon painted at `size` pixels square.
QPixmap programIconPixmap(int size);

// The icon at the sizes window systems ask for.
QIcon programIcon();

}  // namespace voltari
