// Volume of pipe and filling time: the volume of the straight pipes in a range of calculation
// columns of the table, read back from the cell texts, and the time a volume flow takes to fill
// it.  Other elements (bends, valves, ...) are not counted.
#pragma once

#include "engine/messages.h"
#include "project/calc_table.h"

#include <string>
#include <string_view>

namespace druck {

inline constexpr std::string_view kPipeVolumeTitle = "Calculation volume of pipe/Filling time";
inline constexpr std::string_view kPipeVolumeFromLabel = "Area: Number of calculation from";
inline constexpr std::string_view kPipeVolumeToLabel = "to";
inline constexpr std::string_view kPipeVolumeFlowLabel = "Volume flow:";
inline constexpr std::string_view kPipeVolumeResultLabel = "Volume of pipe:";
inline constexpr std::string_view kFillingTimeLabel = "Filling time:";
inline constexpr std::string_view kStraightPipesOnly =
    "The program calculates straight pipes only,\npipe elements (bends, valves...) will ignore.";

// The volume in m³ of the straight pipes (group 1) of calculation columns `from` .. `to` (swapped
// when `to` is below `from`), each column's volume times its quantity.  In a US table the
// dimensions are taken back to mm, m and m² first.
double PipeVolumeM3(const CalcTable& table, int from, int to);

struct PipeVolumeInput {
  int from = 1;
  int to = 1;
  std::string flowText;
  int flowUnit = 0;  // the volume-flow list
};

// The dialog's fields when it opens: the whole table, the flow of the first column, in "m³/h"
// (metric) or "gal/min" (US).
PipeVolumeInput PipeVolumeStart(const CalcTable& table);

struct PipeVolumeResult {
  std::string volume;       // "0.16 m³", "78.54 l" or "… ft³"
  std::string fillingTime;  // "… h", "… min", "… s"; "" for no flow
  Messages messages;        // the flow could not be read
};

// The volume with two decimals (below 0.1 m³ in litres; US: ft³), and the filling time t = V/Q
// with two decimals in hours from 1 h on, in minutes from 1 min on, else in seconds.  No filling
// time for a flow of 0 or below.
PipeVolumeResult CalculatePipeVolume(const CalcTable& table, const PipeVolumeInput& input);

}  // namespace druck
