// The task the windows of mobrik show: the mechanism, the library of graphic objects with every
// element's shape, and whether a run is moving the bodies.  Views redraw when it changes.
#pragma once

#include <QObject>
#include <QString>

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
  // Assemble the mechanism after every change of it (the options dialog's "auto-assembly").
  bool autoAssembly = false;
  // The file the task was opened from or last saved to; empty for a task never saved.
  QString fileName;

  // Whether the task changed since it was opened or saved (so leaving it asks "Save changes?").
  // Every command that changes what a save would write of the mechanism, its options or a graph
  // window's variables calls markModified; moving a view or a window does not.
  bool modified() const { return m_modified; }
  void markModified() { setModified(true); }
  void setModified(bool modified);

  // Recomputes the shape of every element (after the element list or a size changed) and
  // redraws.  A surface formula of the library that fails leaves that primitive out.
  void rebuildShapes();

  // The elements moved or changed: every view redraws.
  void notifyChanged() { emit changed(); }

 signals:
  void changed();
  void modifiedChanged(bool modified);

 private:
  bool m_modified = false;
};

}  // namespace mobrik
