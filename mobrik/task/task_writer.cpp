// Writing task files: one statement per line, main section first, then the elements in list
// order, the windows and the end mark.
#include "formula/real_text.h"
#include "task/code_page.h"
#include "task/safe_write.h"
#include "task/task_file.h"

namespace mobrik {
namespace {

class Writer {
 public:
  std::string Text(const TMechanism& task) {
    m_out = std::string(kTaskHeader) + "\n";
    writeMain(task);
    for (const auto& element : task.Elements()) writeElement(*element);
    for (const AnimWindowData& window : task.animWindows) {
      header("animwindow");
      placement(window.placement);
      view(window.view);
    }
    for (const GraphWindowData& window : task.graphWindows) writeGraphWindow(window);
    header("end");
    return m_out;
  }

 private:
  void header(const char* name) { m_out += std::string("with ") + name + "\n"; }
  void key(const char* name, const std::string& value) { m_out += std::string(name) + "=" + value + "\n"; }
  void key(const char* name, double value) { key(name, FormatReal(value)); }
  void key(const char* name, int value) { key(name, std::to_string(value)); }
  void key(const char* name, bool value) { key(name, std::string(value ? "true" : "false")); }

  // Blanks of a remark are stored as '_'; a ';' or a line break would end the statement.
  void remark(const std::string& text) {
    std::string stored = Utf8ToCp1251(text);
    for (char& c : stored) {
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = '_';
      if (c == ';') c = ',';
    }
    key("remark", stored);
  }

  void placement(const WindowPlacement& p) {
    key("top", p.top);
    key("left", p.left);
    key("width", p.width);
    key("height", p.height);
    key("windowstate", p.windowstate);
  }

  void view(const ViewSettings& v) {
    key("centerx0", v.centerx0);
    key("centery0", v.centery0);
    key("coefscale0", v.coefscale0);
    key("coefscaley0", v.coefscaley0);
  }

  void writeMain(const TMechanism& task) {
    const TaskOptions& o = task.options;
    header("main");
    key("n_body", task.ElementCount());
    view(task.mainView);
    key("WActivBodyField", task.WActivBodyField);
    key("ftime", o.ftime);
    key("fprecision", o.fprecision);
    key("fframe", o.fframe);
    key("fautorun", o.fautorun);
    key("grav", o.grav);
    key("prompt", o.prompt);
    key("fdelay2real", o.fdelay2real);
    key("ftimemin", o.ftimemin);
    key("ftimemax", o.ftimemax);
    key("fframemin", o.fframemin);
    key("fframemax", o.fframemax);
    placement(task.mainWindow);
  }

  void writeElement(const TMechanicObject& e) {
    header("body");
    key("objtype", e.KindCode());
    header("bd_data");
    key("general", e.general ? 1 : 0);
    key("xcl", e.xcl);
    key("ycl", e.ycl);
    key("xml", e.xml);
    key("r1", e.r1);
    key("r2", e.r2);
    key("r3", e.r3);
    key("locx", e.locx);
    key("locy", e.locy);
    if (const auto* body = dynamic_cast<const TBody*>(&e)) {
      key("mass", body->mass);
      key("ix", body->ix);
      key("ang", body->ang);
      key("v0", body->v0);
      key("angv", body->angv);
    }
    if (const auto* brick = dynamic_cast<const TBrick*>(&e)) {
      key("a", brick->a);
      key("b", brick->b);
    } else if (const auto* wheel = dynamic_cast<const TWheel*>(&e)) {
      key("a", wheel->a);
      key("b", wheel->b);
      key("wtype", wheel->wtype);
    } else if (const auto* pendulum = dynamic_cast<const TPendulum*>(&e)) {
      key("l", pendulum->l);
      key("rb", pendulum->rb);
      key("rs", pendulum->rs);
    } else if (const auto* c = dynamic_cast<const TCustomMechanicObject*>(&e)) {
      writeConnector(*c);
    } else if (const auto* torque = dynamic_cast<const TCustomTorque*>(&e)) {
      key("torqueowner", torque->torqueowner);
      if (const auto* analitic = dynamic_cast<const TAnaliticTorque*>(&e)) {
        writeAnalitic(analitic->element);
      } else if (const auto* graph = dynamic_cast<const TGraphicTorque*>(&e)) {
        writeGraph(graph->element);
      }
    }
  }

  void writeConnector(const TCustomMechanicObject& c) {
    key("bd1", c.bd1);
    key("bd2", c.bd2);
    key("rp1x", c.rp1x);
    key("rp1y", c.rp1y);
    key("rp2x", c.rp2x);
    key("rp2y", c.rp2y);
    if (const auto* hinge = dynamic_cast<const TRotateHinge*>(&c)) {
      key("visualkoef", hinge->visualkoef);
      key("v0_", hinge->v0_);
    } else if (const auto* slider = dynamic_cast<const TTranslationalHinge*>(&c)) {
      key("l1", slider->l1);
      key("l2", slider->l2);
      key("h1", slider->h1);
      key("h2", slider->h2);
      key("v0_", slider->v0_);
      key("angle1", slider->angle1);
      key("angle2", slider->angle2);
    } else if (const auto* spring = dynamic_cast<const TSpring*>(&c)) {
      key("rspr", spring->rspr);
      key("cz", spring->cz);
      key("cy", spring->cy);
      key("l0", spring->l0);
    } else if (const auto* analitic = dynamic_cast<const TAnaliticForce*>(&c)) {
      writeAnalitic(analitic->element);
    } else if (const auto* graph = dynamic_cast<const TGraphicForce*>(&c)) {
      writeGraph(graph->element);
    }
  }

  void writeAnalitic(const TAnaliticElement& element) {
    header("force");
    remark(element.remark);
    std::string formula;
    for (char c : Utf8ToCp1251(element.formula)) {
      if (c != ' ' && c != '\t' && c != ';' && c != '\n' && c != '\r') formula.push_back(c);
    }
    key("formule", formula);
  }

  void writeGraph(const TGraphicElement& graph) {
    header("force");
    remark(graph.remark);
    key("x_real", graph.x_real);
    key("y_real", graph.y_real);
    key("x_pixls", graph.x_pixls);
    key("y_pixls", graph.y_pixls);
    key("fconnecttype",
        std::string(graph.connection == GraphConnection::Spline ? "spline" : "polygon"));
    key("argument", std::string(graph.argument == GraphArgument::X   ? "_x_"
                                : graph.argument == GraphArgument::V ? "_v_"
                                                                     : "_t_"));
    key("npt", static_cast<int>(graph.Points().size()));
    for (const TGraphicElement::Point& p : graph.Points()) {
      m_out += FormatReal(p.x) + " " + FormatReal(p.y) + "\n";
    }
  }

  void writeGraphWindow(const GraphWindowData& w) {
    header("graphwindow");
    placement(w.placement);
    key("minx", w.minx);
    key("maxx", w.maxx);
    key("miny", w.miny);
    key("maxy", w.maxy);
    const char* names[2][4] = {{"nr1", "typ_o1", "ang_int1", "color1"},
                               {"nr2", "typ_o2", "ang_int2", "color2"}};
    const GraphVariableData* variables[2] = {&w.variable1, &w.variable2};
    for (int i = 0; i < 2; ++i) {
      key(names[i][0], variables[i]->nr);
      key(names[i][1], variables[i]->typ_o);
      key(names[i][2], variables[i]->ang_int);
      key(names[i][3], variables[i]->color);
    }
    key("variable", w.variable);
    key("stepx", w.stepx);
    key("stepy", w.stepy);
  }

  std::string m_out;
};

}  // namespace

std::string WriteTaskText(const TMechanism& mechanism) { return Writer().Text(mechanism); }

std::optional<LocalText> WriteTask(const std::filesystem::path& path, const TMechanism& mechanism) {
  const std::optional<FileWriteError> failure = SafeWriteFile(path, WriteTaskText(mechanism));
  if (!failure) return std::nullopt;
  return LocalText{"Can not save file! <" + path.string() + ">: " + failure->reason,
                   "Не могу сохранить файл! <" + path.string() + ">: " + failure->reason};
}

}  // namespace mobrik
