// libFuzzer entry: any bytes go through validation, the reading pass and every page's data reader;
// only the reader's own error types may come out.
#include <cstddef>
#include <cstdint>

#include "project/page_data.h"
#include "project/project_file.h"
#include "project/worksheet_kinds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const kalvex::ProjectFileContent project =
        kalvex::decodeProject("fuzz.kvp", std::span(data, size), 45000.0);
    for (const kalvex::PageRecord& page : project.pages) {
      try {
        kalvex::parsePageData(kalvex::pageLayout(page.className), page.data);
      } catch (const kalvex::PageDataError&) {
      }
    }
  } catch (const kalvex::EProjectError&) {
  } catch (const kalvex::ProjectFileError&) {
  } catch (const kalvex::UnknownClassNameError&) {
  }
  return 0;
}
