// Reading and writing the quick pump design's *.psa files.
#include "tools/psa_file.h"

#include "engine/number_text.h"
#include "files/windows1252.h"
#include "tools/tool_units.h"

#include <array>
#include <charconv>
#include <vector>

namespace druck {
namespace {

// The counters of a side as the file orders them: bends, valves, check valves, cocks, gate
// valves, check valves swing.
constexpr std::array<PumpFitting, kPumpFittingCount> kFileFittingOrder = {
    PumpFitting::Bends, PumpFitting::Valves,     PumpFitting::CheckValves,
    PumpFitting::Cocks, PumpFitting::GateValves, PumpFitting::CheckValvesSwing};

// A text as one line of the file.
std::string oneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

// A number followed by its unit, split again at the first blank when read.
std::string numberAndUnit(std::string_view number, std::string_view unit) {
  std::string out;
  for (char c : oneLine(number)) {
    if (c != ' ') out += c;
  }
  return out + " " + oneLine(unit);
}

class Writer {
 public:
  void line(std::string_view text) {
    m_text += oneLine(text);
    m_text += "\r\n";
  }
  void line(int value) { line(std::to_string(value)); }
  std::string bytes() const { return Utf8ToWindows1252(m_text); }

 private:
  std::string m_text;
};

// Reads the lines in order and remembers whether any did not fit.
class Reader {
 public:
  explicit Reader(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

  const std::string& text() { return m_lines[m_next++]; }
  bool ok() const { return m_ok; }
  void fail() { m_ok = false; }

  // A field that must read as a number (empty is 0).
  const std::string& number() {
    const std::string& t = text();
    if (!ReadNumber(t).ok) fail();
    return t;
  }
  // A whole number within [low, high].
  int integer(int low, int high) {
    const std::string& t = text();
    int value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (error != std::errc() || end != t.data() + t.size() || value < low || value > high) {
      fail();
      return low;
    }
    return value;
  }
  // One of two labels (each with the older German text that means the same), as index 0 or 1.
  int label(std::array<std::string_view, 2> items, std::array<std::string_view, 2> older) {
    const std::string& t = text();
    for (int i = 0; i < 2; ++i) {
      if (t == items[static_cast<std::size_t>(i)] || t == older[static_cast<std::size_t>(i)]) {
        return i;
      }
    }
    fail();
    return 0;
  }
  // A fixed label that may also be written in German.
  void fixed(std::string_view label, std::string_view older) {
    const std::string& t = text();
    if (t != label && t != older) fail();
  }
  // A unit by its label in `labels`.
  int unit(std::span<const std::string_view> labels) { return index(UnitIndexOf(labels, text())); }
  int pressureUnit() { return index(ToolPressureUnitIndex(text())); }

 private:
  int index(int found) {
    if (found < 0) {
      fail();
      return 0;
    }
    return found;
  }

  std::vector<std::string> m_lines;
  std::size_t m_next = 0;
  bool m_ok = true;
};

// "value unit" split at the first blank into the number and its unit label.
bool splitNumberAndUnit(const std::string& line, std::string& number, std::string& unit) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string::npos) return false;
  number = line.substr(0, blank);
  unit = line.substr(blank + 1);
  return ReadNumber(number).ok;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

void writeSide(Writer& w, const PumpSide& side) {
  w.line(side.pressureText);
  w.line(UnitLabelAt(ToolPressureUnits(), side.pressureUnit));
  w.line(side.heightText);
  w.line(UnitLabelAt(LengthUnits(), side.heightUnit));
  w.line(side.diameterText);
  w.line(UnitLabelAt(DiameterUnits(), side.diameterUnit));
  w.line(side.lengthText);
  w.line(UnitLabelAt(LengthUnits(), side.lengthUnit));
  for (PumpFitting f : kFileFittingOrder) w.line(side.fittings[static_cast<std::size_t>(f)]);
  for (const PumpOtherElement& other : side.others) {
    w.line(other.count);
    w.line(other.name);
    w.line(other.pressureDropText);
    w.line(other.zetaText);
  }
}

PumpSide readSide(Reader& r) {
  PumpSide side;
  side.pressureText = r.number();
  side.pressureUnit = r.pressureUnit();
  side.heightText = r.number();
  side.heightUnit = r.unit(LengthUnits());
  side.diameterText = r.number();
  side.diameterUnit = r.unit(DiameterUnits());
  side.lengthText = r.number();
  side.lengthUnit = r.unit(LengthUnits());
  for (PumpFitting f : kFileFittingOrder) {
    side.fittings[static_cast<std::size_t>(f)] = r.integer(0, kPumpCounterMax);
  }
  for (PumpOtherElement& other : side.others) {
    other.count = r.integer(0, kPumpCounterMax);
    other.name = r.text();
    other.pressureDropText = r.number();
    other.zetaText = r.number();
  }
  return side;
}

}  // namespace

std::string WritePsa(const PumpDesign& design, const RoughnessInput& roughness, bool metric) {
  Writer w;
  const PumpMedium& m = design.medium;
  w.line(kPsaHeader);
  w.line(metric ? "M" : "I");
  w.line(design.specification);
  w.line(roughness.text);
  w.line(roughness.unitIndex == 1 ? 1 : 0);
  w.line(m.name);
  w.line(FlowKindLabels()[m.flowKind == 1 ? 1 : 0]);
  w.line(numberAndUnit(m.flowText, m.flowUnit));
  w.line("Density:");
  w.line(numberAndUnit(m.densityText, m.densityUnit));
  w.line(ViscosityKindLabels()[m.viscosityKind == 1 ? 1 : 0]);
  w.line(numberAndUnit(m.viscosityText, m.viscosityUnit));
  w.line(kPumpTemperatureLabel);
  w.line(design.temperatureText);
  w.line("°C");
  w.line(kPumpVapourPressureLabel);
  w.line(design.vapourPressureText);
  w.line(UnitLabelAt(ToolPressureUnits(), design.vapourPressureUnit));
  for (const PumpSide& side : design.sides) writeSide(w, side);
  return w.bytes();
}

std::optional<PsaFile> ReadPsa(std::string_view bytes) {
  const std::string text = IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
  std::vector<std::string> lines = splitLines(text);
  if (lines.size() < static_cast<std::size_t>(kPsaLineCount) || !lines[0].starts_with("PSA")) {
    return std::nullopt;
  }
  lines.resize(kPsaLineCount);
  Reader r(std::move(lines));
  PsaFile file;
  PumpDesign& d = file.design;
  PumpMedium& m = d.medium;

  r.text();  // "PSA 5.0"
  r.text();  // "M" or "I": the design is read the same in either
  d.specification = r.text();
  file.roughness.text = r.text();
  file.roughness.unitIndex = r.integer(0, 1);
  m.name = r.text();
  m.flowKind = r.label({FlowKindLabels()[0], FlowKindLabels()[1]}, {"Vol.strom:", "Ma.strom:"});
  if (!splitNumberAndUnit(r.text(), m.flowText, m.flowUnit)) r.fail();
  r.fixed("Density:", "Dichte:");
  if (!splitNumberAndUnit(r.text(), m.densityText, m.densityUnit)) r.fail();
  m.viscosityKind =
      r.label({ViscosityKindLabels()[0], ViscosityKindLabels()[1]}, {"Dyn.Viskos.", "Kin.Viskos."});
  if (!splitNumberAndUnit(r.text(), m.viscosityText, m.viscosityUnit)) r.fail();
  r.fixed(kPumpTemperatureLabel, "Temperatur:");
  d.temperatureText = r.text();
  r.fixed("°C", "°C");
  r.fixed(kPumpVapourPressureLabel, "Dampfdruck:");
  d.vapourPressureText = r.number();
  d.vapourPressureUnit = r.pressureUnit();
  d.sides[0] = readSide(r);
  d.sides[1] = readSide(r);

  // The medium's units must be in the lists of its flow and viscosity kinds.
  MediumPanel check;
  if (!ApplyPumpMedium(m, check)) r.fail();
  if (!r.ok()) return std::nullopt;
  return file;
}

}  // namespace druck
