// libFuzzer entry: any bytes go through the RTF reader; whatever it reads must be written and
// read back unchanged, and a refusal must leave no document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "richtext/rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kalvex::RtfReadResult result =
      kalvex::readRtf(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!result.ok()) {
    if (!result.document.paragraphs.empty()) std::abort();
    return 0;
  }
  const kalvex::RtfReadResult again = kalvex::readRtf(kalvex::writeRtf(result.document));
  if (!again.ok() || !(again.document == result.document)) std::abort();
  return 0;
}
