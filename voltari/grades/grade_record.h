// A grade record (seven lines, each ended by CR LF), the grade file name taken from the student's
// ID, the date/time text of grading, the certificate captions and the checks on name and ID.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grades/validity_code.h"

namespace voltari {

// The seven lines of a record, as 8-bit (Windows-1252) text without line ends.
struct GradeRecord {
  std::string title;
  std::string name;
  std::string id;
  std::string dateTime;    // "ddd. dd-mmm-yyyy hh:mm:ss"
  std::string timeOnTask;  // "Time on task:  hh:mm:ss"
  std::string score;
  std::string validityCode;

  ValidityFields validityFields() const { return {title, name, id, dateTime, timeOnTask, score}; }
  bool operator==(const GradeRecord&) const = default;
};

// The record as stored: its seven lines, each followed by CR LF.
std::string recordText(const GradeRecord& record);

// "ddd. dd-mmm-yyyy hh:mm:ss" with English abbreviations (Mon. 05-Jun-2000 14:03:09).
std::string formatGradingDateTime(const std::tm& moment);

// The clock text of the program's windows: weekday and a point, two blanks, dd-mmm-yyyy, four
// blanks, hh:mm:ss ("Mon.  05-Jun-2000    14:03:09"), English abbreviations.
std::string formatClockText(const std::tm& moment);

// The grade file name for an ID: "g" + ID up to 7 characters; an 8- or 9-character ID becomes
// "g" + first seven + "." + the rest (123456789 gives g1234567.89).
std::string gradeFileName(std::string_view id);

// The grade folder text followed by the file name.  A folder that lacks its final separator gets
// one ("\" after a drive path, "/" otherwise); an empty folder means the current folder.
std::string gradeFilePath(std::string_view folder, std::string_view id);

// What the exercise prepared for the certificate and the record, and what the identity dialog adds.
struct CertificateCaptions {
  std::string topicTitle;
  std::string dateTime;
  std::string timeOnTask;  // "Time on task:  hh:mm:ss"
  std::string scoreText;
  std::string scoreUnit = " %";  // " %" for circuit exercises, " points" for troubleshooting
  std::string name;
  std::string id;
  std::string validityCode;

  std::string userNameCaption() const { return "Name:  " + name; }
  std::string studentIdCaption() const { return "User ID: " + id; }
  std::string scoreCaption() const { return "Exercise score:  " + scoreText + scoreUnit; }
  std::string validCodeCaption() const { return "Validity code: " + validityCode; }
  GradeRecord record() const {
    return {topicTitle, name, id, dateTime, timeOnTask, scoreText, validityCode};
  }
};

// Limits of the identity fields (characters).
inline constexpr std::size_t kMaxNameLength = 25;
inline constexpr std::size_t kMaxIdLength = 9;

// The texts that replace a name or an ID shorter than two characters when the student skips.
inline constexpr std::string_view kNoValidName = "No Valid Name Given";
inline constexpr std::string_view kNoValidId = "1234567";

// The identity that test mode always uses.
inline constexpr std::string_view kTestModeName = "TEST MODE ONLY";
inline constexpr std::string_view kTestModeId = "333";

struct IdentityError {
  enum class Field { Name, Id };
  std::string message;
  Field field;
};

// Checks a name and an ID before a file name or a record is built from them: the ID must be 2 to 9
// decimal digits, the name at most 25 characters without control characters (a pasted line break
// would split the record, a pasted path would move the file).
std::optional<IdentityError> checkIdentity(std::string_view name, std::string_view id);

// The records of a grade file's text, lines split at CR LF (or a bare LF), seven lines to a record;
// a remainder of fewer than seven lines is ignored.
std::vector<GradeRecord> parseGradeRecords(std::string_view fileText);

}  // namespace voltari
