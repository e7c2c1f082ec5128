// Properties of the task-file reader that hold for every input.
#include "task_fuzz_input.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "task/task_file.h"

namespace mobrik::fuzz {
namespace {

// Checks one element. The position test applies to every element. Each dynamic_cast block after it
// applies on its own, so an element that matches several casts must pass every block it matches.
bool validElement(const TMechanism& task, const TMechanicObject& e) {
  if (!TMechanicObject::kPositionRange.Contains(e.r2) ||
      !TMechanicObject::kPositionRange.Contains(e.r3)) {
    return false;
  }
  if (const auto* body = dynamic_cast<const TBody*>(&e)) {
    if (!TBody::kMassRange.Contains(body->mass) || !(body->ix > 0) || !std::isfinite(body->ix)) {
      return false;
    }
    // The negated form also rejects NaN, because every comparison with NaN is false. A finite angv
    // outside [0, about two pi] fails the same way.
    if (!(body->angv >= 0 && body->angv <= 2 * 3.141592653589794)) return false;
  }
  if (const auto* c = dynamic_cast<const TCustomMechanicObject*>(&e)) {
    for (int body : {c->bd1, c->bd2}) {
      // Zero stands for no body and always passes. Any other number must resolve through
      // task.Body, or the element fails.
      if (body != 0 && task.Body(body) == nullptr) return false;
    }
  }
  if (const auto* torque = dynamic_cast<const TCustomTorque*>(&e)) {
    if (torque->torqueowner != 0 && task.ElementAs<TRotateHinge>(torque->torqueowner) == nullptr) {
      return false;
    }
  }
  if (const TGraphicElement* graph = GraphicElementOf(e)) {
    const auto& points = graph->Points();
    if (points.size() > static_cast<std::size_t>(TGraphicElement::kMaxPoints)) return false;
    for (std::size_t i = 1; i < points.size(); ++i) {
      // The x values must rise strictly. Points at x = 1 followed by x = 1 fail, just as a falling
      // pair does.
      if (!(points[i - 1].x < points[i].x)) return false;
    }
    if (!(graph->x_real > 0) || !(graph->y_real > 0) || graph->x_pixls < 1) return false;
  }
  return true;
}

bool validTask(const TMechanism& task) {
  const TaskOptions& o = task.options;
  // fframe runs from 10 to fframemax, fprecision from 1e-7 to 1e-2, and ftime from 0 to ftimemax.
  // Each test is negated, so NaN fails too.
  if (!(o.fframe >= 10 && o.fframe <= o.fframemax) || !(o.fprecision >= 1e-7 && o.fprecision <= 1e-2) ||
      !(o.ftime >= 0 && o.ftime <= o.ftimemax)) {
    return false;
  }
  if (task.mainView.coefscale0 < 1 || task.mainView.coefscaley0 < 1) return false;
  for (const auto& element : task.Elements()) {
    if (!validElement(task, *element)) return false;
  }
  for (const GraphWindowData& w : task.graphWindows) {
    if (!(w.minx < w.maxx) || !(w.miny < w.maxy)) return false;
    // nr may be 0 or any body number up to BodyCount.
    if (w.variable1.nr < 0 || w.variable1.nr > task.BodyCount()) return false;
  }
  return true;
}

}  // namespace

bool CheckTaskInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TMechanism task;
  const TaskFileReport report = ReadTaskText(bytes, task);
  // A failed read must leave no elements behind in the task.
  if (report.failure) return task.ElementCount() == 0;
  // The flag and the details must agree. Flagged data needs at least one detail, and unflagged
  // data needs none.
  if (report.incorrectData == report.details.empty()) return false;
  if (!validTask(task)) return false;
  const std::string written = WriteTaskText(task);
  TMechanism back;
  if (ReadTaskText(written, back).failure) return false;
  // The first written text must come back unchanged after one more read and write. Any value the
  // writer or reader alters breaks this.
  return WriteTaskText(back) == written;
}

}  // namespace mobrik::fuzz
