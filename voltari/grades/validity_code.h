// The validity code of a grade record: a short string of upper-case letters computed from every
// field of the record.  The grade dialog writes it into the record and onto the certificate, the
// grade report re-checks stored records with it and the validity check re-checks typed certificate
// data: the three must agree exactly, so all of them call validityCode.  The code is a tamper
// signal for honest mistakes and casual edits, no protection against a determined forger.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace voltari {

// The constants of the code.  Changing any of them marks every record stored so far as modified,
// so they are fixed for good (a test pins a code computed from them).
namespace validity {
inline constexpr char kFillerLetter = 'K';        // stands for a blank in the sample
inline constexpr int kFoldStep = 26;              // folds a byte into 'A' to 'Z'
inline constexpr std::string_view kExcludedLetters = "IO";  // look like 1 and 0 on paper
inline constexpr std::uint16_t kMultiplier = 40503;
inline constexpr std::uint16_t kAddend = 13849;
inline constexpr std::size_t kMaxLetters = 30;
}  // namespace validity

// The six record fields the code covers, as 8-bit (Windows-1252) text.
struct ValidityFields {
  std::string_view title;       // line 1
  std::string_view name;        // line 2
  std::string_view id;          // line 3, decimal digits
  std::string_view dateTime;    // line 4, "ddd. dd-mmm-yyyy hh:mm:ss"
  std::string_view timeOnTask;  // line 5, a 15-character prefix then hh:mm:ss
  std::string_view score;       // line 6, an integer text
};

// The numeric seed and which of its numeric parts could not be read (those are left out).
struct ValiditySeed {
  std::uint32_t value = 0;  // unsigned 32-bit: the sum wraps instead of overflowing
  bool idUnreadable = false;
  bool dateTimeUnreadable = false;  // minute, day of month or second of the date/time
  bool scoreUnreadable = false;
  bool timeOnTaskUnreadable = false;  // seconds of the time on task
  bool allRead() const {
    return !idUnreadable && !dateTimeUnreadable && !scoreUnreadable && !timeOnTaskUnreadable;
  }
};

// The seed: character codes of the first 30 characters of (clock of the time on task + date/time),
// plus the ID (first six digits plus the rest), minute, day and second of the date/time, the first
// three characters of the score and the seconds of the time on task.
ValiditySeed validitySeed(const ValidityFields& fields);

// The letters for a seed (its low 16 bits are used) and the sample taken from name + title.
std::string validityLetters(std::uint32_t seed, std::string_view name, std::string_view title);

struct ValidityResult {
  std::string code;
  ValiditySeed seed;
};

// The validity code of a record; numeric parts that cannot be read are left out of the seed and
// flagged in `seed`.
ValidityResult validityCode(const ValidityFields& fields);

}  // namespace voltari
