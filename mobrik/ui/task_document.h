// The task the windows of mobrik show: the mechanism, the library of graphic objects with every
// element's shape, and whether a run is moving the bodies.  Views redraw when it changes.
#pragma once

#include <QObject>

#include "model/mechanism.h"
#include "shapes/element_shapes.h"
#include "shapes/shape_library.h"

namespace mobrik {

class TTaskDocument : public QObject {
  Q_OBJECT

 public:
  explicit TTaskDocument(QObject* parent = nullptr) : QObject(parent) {}

  TMechanism task;
  TShapeLibrary library;
  TMechanismShapes shapes;
  bool running = false;  // views draw without axes during a run

  // Recomputes the shape of every element (after the element list or a size changed) and
  // redraws.  A surface formula of the library that fails leaves that primitive out.
  void rebuildShapes();

  // The elements moved or changed: every view redraws.
  void notifyChanged() { emit changed(); }

 signals:
  void changed();
};

}  // namespace mobrik
