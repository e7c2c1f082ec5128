// The task: one planar mechanism (the ordered element list), its options, the main view and the
// data of its animation and graph windows.  It also owns the table of named constants.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "formula/constant_table.h"
#include "formula/local_text.h"
#include "model/elements.h"

namespace mobrik {

// Options of a run and of the options dialog.
struct TaskOptions {
  // The accuracies the options dialog offers, 10^-2 down to 10^-7.
  static constexpr ValueRange kPrecisionRange{1e-7, 1e-2};

  double ftime = 10.0;        // end time of a run, s
  double fprecision = 1e-4;   // accuracy of the integrator
  double fframe = 25.0;       // frames per second
  int ftimemin = 0;           // slider limits of the options dialog
  int ftimemax = 100;
  int fframemin = 10;
  int fframemax = 100;
  bool grav = true;           // gravity acts
  bool prompt = true;         // confirm before deleting an element
  bool fautorun = false;      // start a run right after the task is opened
  bool fdelay2real = false;   // no faster than real time
  bool operator==(const TaskOptions&) const = default;
};

// Placement of a window in a reference screen of 800 x 600 pixels.
struct WindowPlacement {
  int top = 0;
  int left = 0;
  int width = 0;
  int height = 0;
  int windowstate = 0;  // 0 normal, 1 minimized, 2 maximized
  bool operator==(const WindowPlacement&) const = default;
};

struct AnimWindowData {
  WindowPlacement placement;
  ViewSettings view;
  bool operator==(const AnimWindowData&) const = default;
};

// One plotted body variable: body number (1-based among bodies, 0 = not set), type (0 x, 1 y,
// 2 vx, 3 vy, 4 v, 5 ax, 6 ay, 7 a, 8 angle, 9 w, 10 e), angle interval (0 [0, 2pi], 1 [-pi, pi])
// and pen colour.
struct GraphVariableData {
  int nr = 0;
  int typ_o = 0;
  int ang_int = 0;
  int color = 0;
  bool operator==(const GraphVariableData&) const = default;
};

struct GraphWindowData {
  WindowPlacement placement;
  double minx = 0.0;
  double maxx = 11.0;
  double miny = -1.0;
  double maxy = 1.0;
  double defaultMinx = 0.0;  // abscissa range restored at the start of each run
  double defaultMaxx = 11.0;
  GraphVariableData variable1;
  GraphVariableData variable2;
  int variable = 0;  // abscissa: 0 time, 1 variable 1, 2 variable 2
  double stepx = 1.0;
  double stepy = 1.0;
  bool operator==(const GraphWindowData&) const = default;
};

// A range a graph window can show: both ends finite, min below max, and a finite width.
bool ValidGraphRange(double min, double max);

class TMechanism {
 public:
  TMechanism() = default;
  TMechanism(const TMechanism&) = delete;
  TMechanism& operator=(const TMechanism&) = delete;
  TMechanism(TMechanism&&) = default;
  TMechanism& operator=(TMechanism&&) = default;

  // Elements, numbered from 1 in list order.
  int ElementCount() const { return static_cast<int>(m_elements.size()); }
  TMechanicObject* Element(int number) const;  // nullptr outside 1 ... ElementCount
  template <typename T>
  T* ElementAs(int number) const {
    return dynamic_cast<T*>(Element(number));
  }
  const std::vector<std::unique_ptr<TMechanicObject>>& Elements() const { return m_elements; }

  // Appends an element and returns its number.
  int AddElement(std::unique_ptr<TMechanicObject> element);

  // The element list as a whole, for editing steps that remove elements or go back to an
  // earlier list: copies of every element, taking the list out (the task is left empty of
  // elements) and putting a list in.
  std::vector<std::unique_ptr<TMechanicObject>> CloneElements() const;
  std::vector<std::unique_ptr<TMechanicObject>> TakeElements();
  void SetElements(std::vector<std::unique_ptr<TMechanicObject>> elements);

  // Removes every element and window and resets the options and the view; the named constants
  // stay.
  void Clear();

  // Bodies, numbered from 1 in list order among the bodies only (0 is the ground).
  int BodyCount() const;
  // The body number of an element number; 0 when that element is not a body (or absent).
  int BodyNumber(int elementNumber) const;
  // The element number of a body number; 0 when there is no such body.
  int BodyElement(int bodyNumber) const;
  TBody* Body(int elementNumber) const { return ElementAs<TBody>(elementNumber); }

  // Torques whose owner is the given element (the drawing of a joint depends on it).
  int TorqueCount(int hingeNumber) const;

  // Refuses a remark for an analytic torque that another analytic torque of the same joint
  // already carries; the message comes back.
  std::optional<LocalText> CheckTorqueRemark(const TCustomTorque& torque,
                                             const std::string& remark) const;

  // Every element publishes its drawing dimensions into the named constants.
  void PublishConstants();

  ConstantTable& Constants() { return m_constants; }
  const ConstantTable& Constants() const { return m_constants; }

  TaskOptions options;
  ViewSettings mainView;
  WindowPlacement mainWindow;
  int WActivBodyField = 50;  // half-size in pixels of the square that selects an element
  std::vector<AnimWindowData> animWindows;
  std::vector<GraphWindowData> graphWindows;

 private:
  std::vector<std::unique_ptr<TMechanicObject>> m_elements;
  ConstantTable m_constants;
};

}  // namespace mobrik
