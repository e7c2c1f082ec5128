// The grade report: which files count as grade files, the marks of each record (E! modified,
// D! duplicated, S! sharing its code with a different record) and the page layout of the printed
// table.  Renderers (the printer window, the PDF writer of voltari-tool) only place the texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grades/grade_record.h"

namespace voltari {

// True for a grade file name: first character "g", second and third (where present) below ":"
// in character order, i.e. digits (g123, g1234567.89).
bool isGradeFileName(std::string_view fileName);

// A grade file larger than this is refused unread: a record takes about 130 bytes, so this holds
// some 120 000 records, far more than any class writes into one student's file.
inline constexpr std::uintmax_t kMaxGradeFileBytes = 16u * 1024 * 1024;

struct GradeFileText {
  std::string text;                  // the file's bytes
  std::optional<std::string> error;  // why it was not read: the message to show
  bool tooLarge = false;             // the error is the size limit
};

// Reads a grade file whole: a folder, an unreadable file or one larger than kMaxGradeFileBytes is
// an error.
GradeFileText readGradeFile(const std::string& path);

// True when every byte of the line is a printable Windows-1252 character, as every line the
// program stores is; control characters and the five undefined bytes are not (a binary file).
bool isRecordText(std::string_view line);

struct GradeReportRow {
  GradeRecord record;
  // E!: the recomputed code differs, the numbers cannot be read, or a line is not text
  bool modified = false;
  bool duplicate = false;   // D!: an earlier record equals this one in all seven lines
  bool sharedCode = false;  // S!: an earlier, different record has the same code
  // " E!", "  D!", "  S!" in this order, for the marks set.
  std::string marks() const;
};

// The marks of every record, in file order (time and memory linear in the number of records).
std::vector<GradeReportRow> markRecords(const std::vector<GradeRecord>& records);

// Page and font metrics in device units of the output (printer pixels, PDF points).
struct ReportMetrics {
  double pageWidth = 0;
  double pageHeight = 0;
  double lineHeight = 0;  // h: the height of the chosen font
  double xWidth = 0;      // the width of the letter x in the chosen font
};

// One text placed on a page: `top` is the top of the text line, `large` marks the title, which is
// printed at twice the line height.  Texts are 8-bit (Windows-1252).
struct ReportText {
  double x = 0;
  double top = 0;
  std::string text;
  bool large = false;
};

using ReportPage = std::vector<ReportText>;

// Column starts in widths of x, and the column texts of a row.
inline constexpr int kReportNameColumn = 0;
inline constexpr int kReportTitleColumn = 21;
inline constexpr int kReportScoreHeading = 42;
inline constexpr int kReportScoreColumn = 44;
inline constexpr int kReportIdColumn = 49;
inline constexpr int kReportDateColumn = 62;
inline constexpr int kReportTimeHeading = 84;
inline constexpr int kReportTimeColumn = 85;

// The texts of one row, in column order, each cut to its column: name (20), title (23), score (4),
// ID (12), date/time without weekday (characters 5 to 25), time on task (characters 16 to 23)
// followed by the marks.  The bytes are the record's (control characters included).
std::vector<std::pair<int, std::string>> reportRowColumns(const GradeReportRow& row);

// Lays out the report: title at the margins, headings 3 h below the top margin, then one row every
// 2 h; a row whose position reaches the page height - top margin - h goes to the top margin of a
// new page (headings are not repeated).  Always at least one page.  A byte of a record that is not
// text is printed as "?".
std::vector<ReportPage> layoutGradeReport(const std::vector<GradeReportRow>& rows,
                                          const ReportMetrics& metrics);

// The report's font size (points) as the font size field corrects it: 0 becomes 2, a size above 14
// becomes 13.
inline constexpr int kDefaultReportFontSize = 8;
int correctedReportFontSize(int points);

// The report as plain text: the same columns counted in characters, one line per row; control
// characters of the records are shown as \xNN so that each row stays one line.
std::string gradeReportText(const std::vector<GradeReportRow>& rows);

}  // namespace voltari
