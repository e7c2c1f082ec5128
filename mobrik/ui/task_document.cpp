// The task the windows show.
#include "ui/task_document.h"

namespace mobrik {

void TTaskDocument::rebuildShapes() {
  shapes.Rebuild(task, library);
  emit changed();
}

void TTaskDocument::setModified(bool modified) {
  if (modified == m_modified) return;
  m_modified = modified;
  emit modifiedChanged(modified);
}

}  // namespace mobrik
