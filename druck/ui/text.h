// The engine's texts are UTF-8 in std::string and std::string_view; windows show QStrings.
#pragma once

#include <QString>

#include <string_view>

namespace druck {

inline QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace druck
