// Writes kalvex's user manual as a PDF file from its Markdown source: a contents table with page
// numbers, numbered chapters each on a new page, worked examples as tables, the schematics and
// charts the worksheet windows themselves draw for the examples' inputs, and the page number in
// every footer.  Runs at build time (offscreen) in the small program kalvex-manual.
#pragma once

#include <QString>

#include <string_view>

namespace kalvex {

// Writes the manual of `source` (see doc/manual_source.h) to `pdfPath` through the safe write.
// Throws std::runtime_error (ManualSourceError for the source) with the reason.
void writeManual(std::string_view source, const QString& pdfPath);

}  // namespace kalvex
