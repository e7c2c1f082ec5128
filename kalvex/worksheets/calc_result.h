// What every worksheet calculation hands back besides its numbers: how it stopped (a blank field,
// a number it could not read, an error for the general error display), its result texts with the
// captions and keys under which windows, reports and kalvex-calc show them, and a plain-text
// report of inputs and results for the clipboard and the printer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalvex {

// Why a recalculation ended early.  Warnings are not stops of this kind: they are result texts.
struct CalcStop {
  enum class Kind {
    None,        // ran to its end
    BlankField,  // a required field is empty: nothing is said, the results stay empty
    BadNumber,   // a field holds no number: an information box with `message`, focus to `field`
    Error,       // a failure shown by the general error display (`message`)
  };
  Kind kind = Kind::None;
  std::string field;    // the control name of the field concerned (BlankField, BadNumber)
  std::string message;  // "number needed !", "Failed to converge", ...

  bool stopped() const { return kind != Kind::None; }
};

// One shown text: `key` names it for kalvex-calc ("adjusted_length"), `caption` is the window's
// caption of it ("Adjusted Length ="), `text` what the window shows ("" when nothing is shown).
struct ResultText {
  std::string key;
  std::string caption;
  std::string text;
};

// A worksheet's inputs and results as the clipboard and the printed page show them.
struct ReportSection {
  std::string heading;
  std::vector<ResultText> lines;
};

struct WorksheetReport {
  std::string title;
  std::vector<ReportSection> sections;
};

// The report as plain text: the title, then per section its heading and one line per entry with
// the captions padded to one column ("Turns =            36.0").  Entries without text are left
// out; a multi-line text continues under its first line.
std::string reportText(const WorksheetReport& report);

// The text a stop leaves for a report or kalvex-calc: "" for None and BlankField, else its message.
std::string_view stopMessage(const CalcStop& stop);

}  // namespace kalvex
