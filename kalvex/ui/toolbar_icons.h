// The main window's tool-bar pictures, drawn here so that each stands out clearly on any theme:
// the desktop's generic icons (a blank page for "New Project") are easily missed.
#pragma once

#include <QIcon>

namespace kalvex {

enum class ToolbarPicture {
  NewProject,
  OpenProject,
  SaveProject,
  NewWorksheet,
  ProjectManager,
  Exit
};

QIcon toolbarIcon(ToolbarPicture picture);

}  // namespace kalvex
