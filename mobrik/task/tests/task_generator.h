// Random but valid tasks for round-trip and mutation tests: every element kind, windows and
// options, all values inside the ranges the reader accepts.
#pragma once

#include <cmath>
#include <memory>
#include <random>

#include "model/mechanism.h"

namespace mobrik::testing {

// Every value comes from one mt19937 seeded with seed, in a fixed order. Adding, removing or
// reordering a draw therefore changes every task that follows for that seed. The engine's output
// is fixed by the standard, but distribution results may differ between standard libraries.
inline void GenerateTask(unsigned seed, TMechanism& task) {
  std::mt19937 random(seed);
  auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  auto number = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  task.Clear();
  task.options.ftime = uniform(0.0, 100.0);
  // Picks 10 to the power -k for k from 2 to 7. For example, k = 3 gives 0.001, so the value
  // always lies inside the 1e-7 to 1e-2 range that validTask accepts.
  task.options.fprecision = std::pow(10.0, -number(2, 7));
  task.options.fframe = uniform(10.0, 100.0);
  task.options.grav = number(0, 1) == 1;
  task.options.fautorun = number(0, 1) == 1;
  task.options.prompt = number(0, 1) == 1;
  task.options.fdelay2real = number(0, 1) == 1;
  task.mainView = {number(0, 800), number(0, 600), number(10, 2000), number(10, 2000)};
  task.mainWindow = {number(0, 600), number(0, 800), number(100, 800), number(100, 600), number(0, 2)};
  task.WActivBodyField = number(1, 100);

  // Every task has at least one and at most twelve generated elements.
  const int count = number(1, 12);
  const int kinds[] = {kBrickKind, kWheelKind, kPendulumKind, kSpringKind, kRotateHingeKind,
                       kTranslationalHingeKind, kGraphicForceKind, kAnaliticForceKind,
                       kAnaliticTorqueKind, kGraphicTorqueKind};
  for (int i = 0; i < count; ++i) {
    // The index runs from 0 to 9, which covers all ten kinds in the array.
    std::unique_ptr<TMechanicObject> element = CreateElement(kinds[number(0, 9)]);
    element->r2 = uniform(-10, 10);
    element->r3 = uniform(-10, 10);
    element->general = number(0, 1) == 1;
    element->xcl = number(0, 500);
    if (auto* body = dynamic_cast<TBody*>(element.get())) {
      body->mass = uniform(0.01, 100);
      body->ix = uniform(0.001, 10);
      body->ang = uniform(-7, 7);
      body->v0 = uniform(0, 5);
      // The upper bound 6.28 keeps angv below two pi, where validElement rejects it.
      body->angv = uniform(0, 6.28);
    }
    if (auto* brick = dynamic_cast<TBrick*>(element.get())) brick->a = uniform(0.1, 3);
    if (auto* wheel = dynamic_cast<TWheel*>(element.get())) wheel->wtype = number(0, 1);
    if (auto* pendulum = dynamic_cast<TPendulum*>(element.get())) pendulum->rb = uniform(0, 1);
    if (auto* c = dynamic_cast<TCustomMechanicObject*>(element.get())) {
      c->bd1 = number(0, count);  // made valid below, once all elements exist
      c->bd2 = number(0, count);
      c->rp1x = uniform(-1, 1);
      c->rp2y = uniform(-1, 1);
    }
    if (auto* hinge = dynamic_cast<TRotateHinge*>(element.get())) hinge->v0_ = uniform(-3, 3);
    if (auto* slider = dynamic_cast<TTranslationalHinge*>(element.get())) {
      slider->angle1 = uniform(-3, 3);
      slider->l2 = uniform(0.1, 2);
    }
    if (auto* spring = dynamic_cast<TSpring*>(element.get())) {
      spring->cz = uniform(1, 500);
      spring->cy = uniform(-1, 1);
    }
    if (TAnaliticElement* analitic = AnaliticElementOf(*element)) {
      // One of the two remarks holds non-ASCII text, so round trips also cover text outside ASCII.
      analitic->remark = number(0, 1) ? "спуск " + std::to_string(i) : "lift force";
      analitic->formula = "10*sin(t)-x*" + std::to_string(number(1, 9));
    }
    if (TGraphicElement* graph = GraphicElementOf(*element)) {
      std::vector<TGraphicElement::Point> points;
      double x = uniform(-5, 0);
      // Draws 4 to 30 points starting at x between -5 and 0. Each step adds at least 0.01 to x, so
      // x rises strictly as validElement requires.
      for (int p = number(4, 30); p > 0; --p) {
        points.push_back({x, uniform(-100, 100)});
        x += uniform(0.01, 2);
      }
      graph->SetPoints(points);
      graph->connection = number(0, 1) ? GraphConnection::Spline : GraphConnection::Polygon;
      graph->argument = static_cast<GraphArgument>(number(0, 2));
      // x_real is at least 0.1, so the positive check in validElement holds.
      graph->x_real = uniform(0.1, 10);
      graph->y_pixls = number(5, 50);
      graph->remark = "graph " + std::to_string(i);
    }
    task.AddElement(std::move(element));
  }
  // Connectors join bodies or the ground; torques sit in rotational joints or nowhere.
  int hinge = 0;
  bool torques = false;
  // Element numbers run from 1 to ElementCount. This loop finds the first rotational hinge and
  // notes whether any torque exists.
  for (int n = 1; n <= task.ElementCount(); ++n) {
    if (task.ElementAs<TRotateHinge>(n) != nullptr && hinge == 0) hinge = n;
    torques = torques || task.ElementAs<TCustomTorque>(n) != nullptr;
  }
  // When there are torques but no hinge, a default TRotateHinge is added. Its number, returned by
  // AddElement, becomes the owner.
  if (torques && hinge == 0) hinge = task.AddElement(std::make_unique<TRotateHinge>());
  for (int n = 1; n <= task.ElementCount(); ++n) {
    if (auto* c = task.ElementAs<TCustomMechanicObject>(n)) {
      // A connector number that does not name a body is reset to 0. This includes numbers that
      // name a non-body element.
      if (task.Body(c->bd1) == nullptr) c->bd1 = 0;
      if (task.Body(c->bd2) == nullptr) c->bd2 = 0;
    }
    // Every torque gets the same hinge. hinge stays 0 only when there are no torques, so no torque
    // is ever given owner 0.
    if (auto* t = task.ElementAs<TCustomTorque>(n)) t->torqueowner = hinge;
    // Positions are computed from mainView, which was set at the start. They run after every
    // element exists.
    task.Element(n)->UpdateScreenPosition(task.mainView);
  }
  for (int w = number(0, 2); w > 0; --w) {
    AnimWindowData window;
    window.placement = {number(0, 500), number(0, 500), number(100, 400), number(100, 400), 0};
    window.view = {number(0, 400), number(0, 400), number(10, 300), number(10, 300)};
    task.animWindows.push_back(window);
  }
  for (int w = number(0, 2); w > 0; --w) {
    GraphWindowData window;
    // minx is at most 0 and maxx at least 1, so minx < maxx. The y bounds follow the same pattern.
    window.minx = window.defaultMinx = uniform(-5, 0);
    window.maxx = window.defaultMaxx = uniform(1, 20);
    window.miny = uniform(-5, 0);
    window.maxy = uniform(1, 5);
    // The first value is drawn from 0 to BodyCount. That is the range validTask checks for nr.
    window.variable1 = {number(0, task.BodyCount()), number(0, 10), number(0, 1), number(0, 0xFFFFFF)};
    window.stepx = uniform(0.1, 2);
    task.graphWindows.push_back(window);
  }
}

}  // namespace mobrik::testing
