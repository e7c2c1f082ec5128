// The validity code: a seed from the record's numbers, letters from a sample of name and title.
#include "grades/validity_code.h"

#include <charconv>
#include <optional>

namespace voltari {
namespace {

// 1-based substring as the record layout counts characters; shorter when the text ends early.
std::string_view part(std::string_view text, std::size_t firstChar, std::size_t count) {
  if (firstChar == 0 || firstChar > text.size()) return {};
  return text.substr(firstChar - 1, count);
}

// A run of decimal digits as a number; anything else (empty, sign, blank, letter) is unreadable.
std::optional<std::uint32_t> number(std::string_view digits) {
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return digits.front() == '+' || digits.front() == '-' ? std::nullopt : std::optional(value);
}

}  // namespace

ValiditySeed validitySeed(const ValidityFields& f) {
  ValiditySeed seed;
  // All sums and products are unsigned 32-bit, which wraps where signed arithmetic would be
  // undefined; for every record the program can write the sum stays far below 2^31.
  std::uint32_t sum = 0;

  std::string stamp(part(f.timeOnTask, 16, 8));
  stamp += f.dateTime;
  for (std::size_t i = 0; i < stamp.size() && i < 30; ++i) sum += static_cast<unsigned char>(stamp[i]);

  const auto idHead = number(f.id.substr(0, 6));
  const auto idTail = f.id.size() > 6 ? number(f.id.substr(6)) : std::optional<std::uint32_t>(0);
  if (idHead && idTail) {
    sum += *idHead + *idTail;
  } else {
    seed.idUnreadable = true;
  }

  // "ddd. dd-mmm-yyyy hh:mm:ss": day at characters 6-7, minute at 21-22, second at 24-25.
  for (std::size_t at : {std::size_t{21}, std::size_t{6}, std::size_t{24}}) {
    if (const auto value = number(part(f.dateTime, at, 2))) {
      sum += *value;
    } else {
      seed.dateTimeUnreadable = true;
    }
  }

  if (const auto score = number(f.score.substr(0, 3))) {
    sum += *score;
  } else {
    seed.scoreUnreadable = true;
  }

  if (const auto seconds = number(part(f.timeOnTask, 22, 2))) {
    sum += *seconds;
  } else {
    seed.timeOnTaskUnreadable = true;
  }

  seed.value = sum;
  return seed;
}

std::string validityLetters(std::uint32_t seed, std::string_view name, std::string_view title) {
  std::string joined(name);
  joined += title;
  const std::size_t length = joined.size();
  const std::size_t step = length / 9 > 0 ? length / 9 : 1;

  std::string code;
  std::uint32_t state = seed & 0xFFFFu;
  for (std::size_t position = step; position <= length && code.size() < validity::kMaxLetters;
       position += step) {
    const char sampled = joined[position - 1] == ' ' ? validity::kFillerLetter : joined[position - 1];
    std::uint32_t letter = (static_cast<unsigned char>(sampled) ^ (state >> 8)) & 0xFFu;
    while (letter > 'Z') letter -= validity::kFoldStep;
    while (letter < 'A') letter += validity::kFoldStep;
    if (validity::kExcludedLetters.find(static_cast<char>(letter)) != std::string_view::npos) {
      ++letter;
    }
    code += static_cast<char>(letter);
    // 16-bit recurrence: (state + letter) * multiplier reaches 2.7e9, beyond a signed int.
    state = ((state + letter) * std::uint32_t{validity::kMultiplier} + validity::kAddend) & 0xFFFFu;
  }
  return code;
}

ValidityResult validityCode(const ValidityFields& fields) {
  ValidityResult result;
  result.seed = validitySeed(fields);
  result.code = validityLetters(result.seed.value, fields.name, fields.title);
  return result;
}

}  // namespace voltari
