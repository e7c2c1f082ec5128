// The task the windows show.
#include "ui/task_document.h"

namespace mobrik {

void TTaskDocument::rebuildShapes() {
  shapes.Rebuild(task, library);
  emit changed();
}

}  // namespace mobrik
