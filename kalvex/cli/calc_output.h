// What kalvex's command-line tools print: ordered facts written as key=value lines (control
// characters escaped as \xNN, so every fact stays on one line) or as a JSON object whose dotted
// keys become nested objects; and where they print it: standard output or a file written with the
// program's safe-write helper.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalvex {

// Control characters as \xNN; everything else as it is.
std::string printableText(std::string_view text);

// A JSON string literal (quotes included) of UTF-8 text.
std::string jsonString(std::string_view text);

class CalcOutput {
 public:
  // Adds a fact; a key "design.turns" is the member "turns" of the object "design" in JSON.
  void add(std::string key, std::string value);

  std::string keyValueText() const;
  std::string jsonText() const;

  // The data of a worksheet's charts as CSV (a header line, then one line per point), printed
  // instead of the facts with --series; none when the calculation drew no chart.
  void setSeries(std::string csv) {
    m_series = std::move(csv);
    m_hasSeries = true;
  }
  bool hasSeries() const { return m_hasSeries; }
  const std::string& series() const { return m_series; }

 private:
  std::vector<std::pair<std::string, std::string>> m_entries;
  std::string m_series;
  bool m_hasSeries = false;
};

// Writes text to standard output for "-" or an empty target, else to the file named (symbolic
// links followed, pipes written in place, the old file kept on failure).  Throws on failure with
// the file name and the reason.
void writeOutput(std::string_view target, std::string_view text);

}  // namespace kalvex
