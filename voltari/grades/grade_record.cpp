// Grade records, grade file names and the identity checks.
#include "grades/grade_record.h"

#include <algorithm>

namespace voltari {
namespace {

constexpr const char* kWeekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Pads with leading zeros to the given width, for example 7 with two digits gives 07. A negative
// value prints as zeros, and a wider value is not cut.
void appendNumber(std::string& text, int value, int digits) {
  std::string number = std::to_string(value < 0 ? 0 : value);
  if (static_cast<int>(number.size()) < digits) number.insert(0, digits - number.size(), '0');
  text += number;
}

// A second character ':' marks a drive path such as C:.
bool isDrivePath(std::string_view folder) { return folder.size() > 1 && folder[1] == ':'; }

}  // namespace

// The lines go out in the order parseGradeRecords reads them, so parsing this text gives the
// record back as long as no line holds a line feed.
std::string recordText(const GradeRecord& r) {
  std::string text;
  for (const std::string* line :
       {&r.title, &r.name, &r.id, &r.dateTime, &r.timeOnTask, &r.score, &r.validityCode}) {
    text += *line;
    text += "\r\n";
  }
  return text;
}

std::string formatGradingDateTime(const std::tm& m) {
  // An out-of-range weekday or month index is clamped to the first or last name instead of reading
  // past the tables.
  std::string text = kWeekdays[std::clamp(m.tm_wday, 0, 6)];
  text += ". ";
  appendNumber(text, m.tm_mday, 2);
  text += '-';
  text += kMonths[std::clamp(m.tm_mon, 0, 11)];
  text += '-';
  appendNumber(text, m.tm_year + 1900, 4);
  text += ' ';
  appendNumber(text, m.tm_hour, 2);
  text += ':';
  appendNumber(text, m.tm_min, 2);
  text += ':';
  appendNumber(text, m.tm_sec, 2);
  return text;
}

std::string formatClockText(const std::tm& m) {
  // The grading date/time with its blanks widened: "ddd. dd-..." becomes "ddd.  dd-...    hh...".
  const std::string stamp = formatGradingDateTime(m);
  // Cuts "Mon. 05-Jun-2000 14:03:09" at fixed positions: characters 0 to 3 give the weekday and
  // point, 5 to 15 the date, and 17 onward the clock. New blanks are then placed between the
  // parts.
  return stamp.substr(0, 4) + "  " + stamp.substr(5, 11) + "    " + stamp.substr(17);
}

std::string gradeFileName(std::string_view id) {
  std::string name = "g";
  // An ID of up to seven characters is used whole; a longer ID gets a dot after its seventh
  // character.
  if (id.size() < 8) {
    name += id;
  } else {
    name += id.substr(0, 7);
    name += '.';
    name += id.substr(7);
  }
  return name;
}

std::string gradeFilePath(std::string_view folder, std::string_view id) {
  std::string path(folder);
  // An empty folder stays empty, so the bare file name is left relative. A folder already ending
  // in either separator gets none added.
  if (!path.empty() && path.back() != '\\' && path.back() != '/') {
    path += isDrivePath(folder) ? '\\' : '/';
  }
  return path + gradeFileName(id);
}

std::optional<IdentityError> checkIdentity(std::string_view name, std::string_view id) {
  // The ID is checked first, so when both are wrong only the ID message comes back.
  const bool idDigits = id.size() >= 2 && id.size() <= kMaxIdLength &&
                        std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!idDigits) {
    return IdentityError{"Enter your ID code.  The code must have between 2 and 9 digits.",
                         IdentityError::Field::Id};
  }
  // Only the length and bytes below 0x20 or equal to 0x7F are refused here; an empty name passes,
  // and so do bytes of 0x80 and above.
  const bool nameClean =
      name.size() <= kMaxNameLength && std::none_of(name.begin(), name.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
      });
  if (!nameClean) {
    return IdentityError{"Enter your name. The name must consist of 2 or more letters.",
                         IdentityError::Field::Name};
  }
  return std::nullopt;
}

std::vector<GradeRecord> parseGradeRecords(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Lines are split at LF with one trailing CR dropped from each. A text ending in a line end adds
  // no empty last line, because the loop stops once start reaches the end.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  std::vector<GradeRecord> records;
  for (std::size_t i = 0; i + 7 <= lines.size(); i += 7) {
    records.push_back({lines[i], lines[i + 1], lines[i + 2], lines[i + 3], lines[i + 4],
                       lines[i + 5], lines[i + 6]});
  }
  return records;
}

}  // namespace voltari
