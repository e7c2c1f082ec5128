// The fourteen worksheet kinds: class name, kind name, description and keywords, in their fixed
// order (a page's kind is its row number).
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kalvex {

struct WorksheetKind {
  std::string_view className;
  std::string_view kindName;
  std::string_view description;
  std::string_view keywords;
};

inline constexpr int kWorksheetKindCount = 14;

// The table in its fixed order.
const std::array<WorksheetKind, kWorksheetKindCount>& worksheetKinds();

// The row of a class name (exact, case-sensitive), or -1.
int findWorksheetKind(std::string_view className);

// A class name that no worksheet kind has: "Unknown ClassName : %s".
class UnknownClassNameError : public std::runtime_error {
 public:
  explicit UnknownClassNameError(std::string_view className)
      : std::runtime_error("Unknown ClassName : " + std::string(className)) {}
};

// The row of a class name; throws UnknownClassNameError when there is none.
int worksheetKindOf(std::string_view className);

}  // namespace kalvex
