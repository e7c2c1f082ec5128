// Pictures of the tool buttons, drawn in the style of the views (yellow lines on blue).
#pragma once

#include <QIcon>

namespace mobrik {

enum class ToolIcon {
  Brick,
  Disk,
  Pendulum,
  RotationalJoint,
  TranslationalJoint,
  AnalyticTorque,
  GraphicTorque,
  Spring,
  AnalyticForce,
  GraphicForce,
  NewGraph,
  RightLeft,
  UpDown,
  Zoom,
  Copy,
  OrdinateScale,
  AbscissaScale,
  LeftBorder,
  GraphVariables,
  ExportCsv,
  SavePicture,
};

QIcon ToolIconPicture(ToolIcon kind);

}  // namespace mobrik
