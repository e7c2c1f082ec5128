// Marks and layout of the grade report.
#include "grades/grade_report.h"

namespace voltari {
namespace {

// 1-based characters first..last of a text, as far as the text reaches.
std::string characters(std::string_view text, std::size_t first, std::size_t last) {
  if (first == 0 || first > text.size()) return {};
  return std::string(text.substr(first - 1, last - first + 1));
}

constexpr const char* kTitle = "GRADE REPORT    ";

const std::pair<int, const char*> kHeadings[] = {
    {kReportNameColumn, "Name"},  {kReportTitleColumn, "Topic Title"},
    {kReportScoreHeading, "Score"}, {kReportIdColumn, "ID"},
    {kReportDateColumn, "Date/Time"}, {kReportTimeHeading, "Time/Task"},
};

}  // namespace

bool isGradeFileName(std::string_view name) {
  if (name.empty() || name[0] != 'g') return false;
  for (std::size_t i = 1; i < 3 && i < name.size(); ++i) {
    if (static_cast<unsigned char>(name[i]) >= ':') return false;
  }
  return true;
}

std::string GradeReportRow::marks() const {
  std::string text;
  if (modified) text += " E!";
  if (duplicate) text += "  D!";
  if (sharedCode) text += "  S!";
  return text;
}

std::vector<GradeReportRow> markRecords(const std::vector<GradeRecord>& records) {
  std::vector<GradeReportRow> rows;
  rows.reserve(records.size());
  for (std::size_t k = 0; k < records.size(); ++k) {
    GradeReportRow row{records[k]};
    const ValidityResult code = validityCode(records[k].validityFields());
    // A record whose numbers cannot be read cannot be vouched for: it is marked, not dropped.
    row.modified = !code.seed.allRead() || code.code != records[k].validityCode;
    for (std::size_t j = 0; j < k; ++j) {
      if (records[j] == records[k]) {
        row.duplicate = true;
      } else if (records[j].validityCode == records[k].validityCode) {
        row.sharedCode = true;
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::pair<int, std::string>> reportRowColumns(const GradeReportRow& row) {
  const GradeRecord& r = row.record;
  return {
      {kReportNameColumn, r.name.substr(0, 20)},
      {kReportTitleColumn, r.title.substr(0, 23)},
      {kReportScoreColumn, r.score},
      {kReportIdColumn, r.id.substr(0, 12)},
      {kReportDateColumn, characters(r.dateTime, 5, 25)},
      {kReportTimeColumn, characters(r.timeOnTask, 16, 23) + row.marks()},
  };
}

std::vector<ReportPage> layoutGradeReport(const std::vector<GradeReportRow>& rows,
                                          const ReportMetrics& m) {
  const double left = m.pageWidth / 13;
  const double top = m.pageHeight / 15;
  const double h = m.lineHeight;
  auto column = [&](int widths) { return left + widths * m.xWidth; };

  std::vector<ReportPage> pages(1);
  pages.back().push_back({left, top, kTitle, true});
  for (const auto& [at, heading] : kHeadings) {
    pages.back().push_back({column(at), top + 3 * h, heading, false});
  }
  double y = top + 4 * h;
  for (const GradeReportRow& row : rows) {
    y += 2 * h;
    if (y >= m.pageHeight - top - h) {
      pages.emplace_back();
      y = top;
    }
    for (auto& [at, text] : reportRowColumns(row)) {
      pages.back().push_back({column(at), y, std::move(text), false});
    }
  }
  return pages;
}

int correctedReportFontSize(int points) {
  if (points <= 0) return 2;
  if (points > 14) return 13;
  return points;
}

std::string gradeReportText(const std::vector<GradeReportRow>& rows) {
  auto line = [](const std::vector<std::pair<int, std::string>>& columns) {
    std::string text;
    for (const auto& [at, value] : columns) {
      if (text.size() < static_cast<std::size_t>(at)) text.resize(at, ' ');
      else if (!text.empty()) text += ' ';
      text += value;
    }
    return text + "\n";
  };
  std::vector<std::pair<int, std::string>> headings;
  for (const auto& [at, heading] : kHeadings) headings.emplace_back(at, heading);
  std::string text = line(headings);
  for (const GradeReportRow& row : rows) text += line(reportRowColumns(row));
  return text;
}

}  // namespace voltari
