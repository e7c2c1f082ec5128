// Marks and layout of the grade report.
#include "grades/grade_report.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace voltari {
namespace {

// 1-based characters first..last of a text, as far as the text reaches.
std::string characters(std::string_view text, std::size_t first, std::size_t last) {
  if (first == 0 || first > text.size()) return {};
  return std::string(text.substr(first - 1, last - first + 1));
}

constexpr const char* kTitle = "GRADE REPORT    ";

bool isTextByte(unsigned char b) {
  if (b < 0x20 || b == 0x7F) return false;
  // The bytes Windows-1252 leaves undefined.
  return b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D;
}

bool isControl(unsigned char b) { return b < 0x20 || b == 0x7F; }

// Hashes a whole record, so that equal records meet in one bucket.
struct RecordHash {
  std::size_t operator()(const GradeRecord* r) const {
    std::size_t h = 0;
    for (const std::string* line : {&r->title, &r->name, &r->id, &r->dateTime, &r->timeOnTask,
                                    &r->score, &r->validityCode}) {
      h = h * 1000003u ^ std::hash<std::string>{}(*line);
    }
    return h;
  }
};

struct RecordEqual {
  bool operator()(const GradeRecord* a, const GradeRecord* b) const { return *a == *b; }
};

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

GradeFileText readGradeFile(const std::string& path) {
  GradeFileText result;
  std::error_code error;
  // A folder opens as a stream that reads nothing, which would pass for an empty grade file.
  if (std::filesystem::is_directory(path, error)) {
    result.error = "cannot read " + path + ": it is a folder";
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.error = "cannot read " + path;
    return result;
  }
  // Read in pieces and stop one piece past the limit: a pipe has no size to ask for first, and a
  // huge file is never held whole.
  std::string text;
  char piece[65536];
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    text.append(piece, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxGradeFileBytes) {
      result.error = path + " is too large for a grade file (more than " +
                     std::to_string(kMaxGradeFileBytes / (1024 * 1024)) + " MB)";
      result.tooLarge = true;
      return result;
    }
  }
  if (in.bad()) {
    result.error = "cannot read " + path;
    return result;
  }
  result.text = std::move(text);
  return result;
}

bool isRecordText(std::string_view line) {
  for (char c : line) {
    if (!isTextByte(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::vector<GradeReportRow> markRecords(const std::vector<GradeRecord>& records) {
  std::vector<GradeReportRow> rows;
  rows.reserve(records.size());
  // Every distinct record seen so far, and per validity code the first record that carried it and
  // whether a second, different record carried it too.
  std::unordered_set<const GradeRecord*, RecordHash, RecordEqual> seen;
  struct CodeOwners {
    const GradeRecord* first;
    bool several;
  };
  std::unordered_map<std::string_view, CodeOwners> codes;
  seen.reserve(records.size());
  codes.reserve(records.size());
  for (const GradeRecord& record : records) {
    GradeReportRow row{record};
    const ValidityResult code = validityCode(record.validityFields());
    // A record whose numbers cannot be read, or with a line that is not text, cannot be vouched
    // for: it is marked, not dropped.
    bool text = true;
    for (const std::string* line : {&record.title, &record.name, &record.id, &record.dateTime,
                                    &record.timeOnTask, &record.score, &record.validityCode}) {
      text = text && isRecordText(*line);
    }
    row.modified = !text || !code.seed.allRead() || code.code != record.validityCode;
    row.duplicate = !seen.insert(&record).second;
    // S!: an earlier record with the same code differs from this one.  With one earlier distinct
    // owner that is a comparison; with two or more, one of them differs whatever this record is.
    const auto [owners, firstOwner] = codes.try_emplace(record.validityCode, CodeOwners{&record, false});
    if (!firstOwner) {
      const bool differs = owners->second.several || !(*owners->second.first == record);
      row.sharedCode = differs;
      owners->second.several = owners->second.several || differs;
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
      {kReportScoreColumn, r.score.substr(0, kReportIdColumn - kReportScoreColumn - 1)},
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
      for (char& c : text) {
        if (!isTextByte(static_cast<unsigned char>(c))) c = '?';
      }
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
      for (char c : value) {
        if (isControl(static_cast<unsigned char>(c))) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
          text += escaped;
        } else {
          text += c;
        }
      }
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
