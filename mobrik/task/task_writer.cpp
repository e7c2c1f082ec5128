// Writing task files: one statement per line, main section first, then the elements in list
// order, the windows and the end mark.
#include "formula/real_text.h"
#include "language/interface_texts.h"
#include "model/element_fields.h"
#include "task/code_page.h"
#include "task/safe_write.h"
#include "task/task_file.h"

namespace mobrik {
namespace {

// Builds one task's whole text in m_out; Text resets m_out, so each call starts from an empty
// text.
class Writer {
 public:
  // The order is fixed: header line, main section, one body section per element, every animation
  // window, every graph window, then the end mark.
  std::string Text(const TMechanism& task) {
    m_out = std::string(kTaskHeader) + "\n";
    writeMain(task);
    for (const auto& element : task.Elements()) writeElement(*element);
    for (const AnimWindowData& window : task.animWindows) {
      // An animation window holds only its placement and its view keys.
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
  // The value is appended as given. Remarks and formulas therefore replace or drop ';' and line
  // breaks before they get here.
  void key(std::string_view name, const std::string& value) {
    m_out.append(name);
    m_out += "=" + value + "\n";
  }
  void key(std::string_view name, double value) { key(name, FormatReal(value)); }
  void key(std::string_view name, int value) { key(name, std::to_string(value)); }
  // A bool argument picks this overload and is written as "true" or "false". Flag fields go
  // through the int overload in writeField, so they are written as 0 or 1.
  void key(std::string_view name, bool value) { key(name, std::string(value ? "true" : "false")); }

  // Blanks of a remark are stored as '_'; a ';' or a line break would end the statement.
  void remark(std::string_view name, const std::string& text) {
    // The replacement runs on the Windows-1251 bytes after conversion. For example, "a b;c" is
    // stored as "a_b,c".
    std::string stored = Utf8ToCp1251(text);
    for (char& c : stored) {
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = '_';
      if (c == ';') c = ',';
    }
    key(name, stored);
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
    // n_body comes from ElementCount; the element loop in Text then writes one body section per
    // element.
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

  // The element's fields in the order of its kind's table: its data section, then the force
  // section when the kind has one.
  void writeElement(const TMechanicObject& e) {
    header("body");
    // objtype is written first, and the same code selects the field table below.
    key("objtype", e.KindCode());
    const std::span<const TElementField> fields = ElementFields(e.KindCode());
    // The bd_data header is written even when the kind has no Data fields.
    header("bd_data");
    for (const TElementField& field : fields) {
      if (field.section == FieldSection::Data) writeField(e, field);
    }
    // The force header comes at most once, just before the first Force field. A kind with no Force
    // fields gets no force section. Fields of any other section are skipped by both loops.
    bool forceSection = false;
    for (const TElementField& field : fields) {
      if (field.section != FieldSection::Force) continue;
      if (!forceSection) header("force");
      forceSection = true;
      writeField(e, field);
    }
  }

  void writeField(const TMechanicObject& e, const TElementField& field) {
    const std::string_view name = field.key;
    switch (field.type) {
      case FieldType::Real: key(name, field.access.get(e)); break;
      case FieldType::Integer:
      case FieldType::Reference:
      // These kinds are read as doubles and truncated toward zero by the cast: a reference stored
      // as 2.0 is written "2".
      case FieldType::Flag: key(name, static_cast<int>(field.access.get(e))); break;
      case FieldType::Remark: remark(name, field.access.getText(e)); break;
      case FieldType::Formula: {
        std::string formula;
        // The formula is normalized and converted, then blanks, tabs, ';' and line breaks are
        // dropped rather than replaced as in remark. For example, "x + 1" becomes "x+1".
        for (char c : Utf8ToCp1251(NormalizedFormula(field.access.getText(e)))) {
          if (c != ' ' && c != '\t' && c != ';' && c != '\n' && c != '\r') formula.push_back(c);
        }
        key(name, formula);
        break;
      }
      case FieldType::Choice:
        // The stored value is an index into the field's choices. The text at that index is
        // written, not the number.
        key(name, std::string(field.choices[static_cast<std::size_t>(field.access.get(e))]));
        break;
      case FieldType::Points: {
        // The key carries the point count. Each point then follows on its own bare "x y" line, not
        // as a key.
        const TGraphicElement& graph = *GraphicElementOf(e);
        key(name, static_cast<int>(graph.Points().size()));
        for (const TGraphicElement::Point& p : graph.Points()) {
          m_out += FormatReal(p.x) + " " + FormatReal(p.y) + "\n";
        }
        break;
      }
    }
  }

  void writeGraphWindow(const GraphWindowData& w) {
    header("graphwindow");
    placement(w.placement);
    key("minx", w.minx);
    key("maxx", w.maxx);
    key("miny", w.miny);
    key("maxy", w.maxy);
    // Both variables are written with the same four keys in the same order, suffixed 1 and 2.
    const char* names[2][4] = {{"nr1", "typ_o1", "ang_int1", "color1"},
                               {"nr2", "typ_o2", "ang_int2", "color2"}};
    const GraphVariableData* variables[2] = {&w.variable1, &w.variable2};
    for (int i = 0; i < 2; ++i) {
      key(names[i][0], variables[i]->nr);
      key(names[i][1], variables[i]->typ_o);
      key(names[i][2], variables[i]->ang_int);
      key(names[i][3], variables[i]->color);
    }
    // These three keys follow both variables' keys.
    key("variable", w.variable);
    key("stepx", w.stepx);
    key("stepy", w.stepy);
  }

  std::string m_out;
};

}  // namespace

// Each call uses a fresh Writer, so no text carries over between tasks.
std::string WriteTaskText(const TMechanism& mechanism) { return Writer().Text(mechanism); }

std::optional<LocalText> WriteTask(const std::filesystem::path& path, const TMechanism& mechanism) {
  // An empty result from SafeWriteFile means the text was saved.
  const std::optional<FileWriteError> failure = SafeWriteFile(path, WriteTaskText(mechanism));
  if (!failure) return std::nullopt;
  // The message joins the CanNotSaveFile text with the path, ">: " and the write error's reason.
  return ComposeText({TextId::CanNotSaveFile, path.string() + ">: " + failure->reason});
}

}  // namespace mobrik
