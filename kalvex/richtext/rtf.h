// RTF, the page data of a text page and one of its import and export formats.  The reader takes
// the subset a rich-text control writes (font and colour tables, paragraphs with alignment,
// indents and bullets, character runs with font, size, bold, italic, underline and colour,
// Windows-1252 and Unicode escapes) and steps over everything else; the writer writes that same
// dialect, and what it writes reads back to the same document.
#pragma once

#include <string>
#include <string_view>

#include "richtext/rich_document.h"

namespace kalvex {

// Kinds of content the reader found and left out, as bits of RtfReadResult::dropped.
enum RtfDropped : unsigned {
  kDroppedPictures = 1u << 0,
  kDroppedObjects = 1u << 1,  // embedded objects and drawing shapes
  kDroppedTables = 1u << 2,   // the table layout; the cells' text is kept, tab-separated
  kDroppedNotes = 1u << 3,    // headers, footers, footnotes and comments
};

struct RtfReadResult {
  RichDocument document;  // normalized; empty when the text was refused
  unsigned dropped = 0;   // RtfDropped bits
  std::string error;      // why the text was refused; empty when it was read

  bool ok() const { return error.empty(); }
};

// Groups nested deeper than this refuse the text: a rich-text control nests a few levels, and
// the reader keeps one formatting state per open group.  Groups inside a skipped part (a picture,
// an unknown destination) cost nothing and are not counted.
inline constexpr int kRtfMaxGroupDepth = 100;

// Whether the bytes start as RTF does ("{\rtf", after white space).
bool looksLikeRtf(std::string_view bytes);

// Reads an RTF text.  Never throws for any input and reads each byte at most once (raw bytes of
// \binN are skipped, never beyond the end).  A missing closing brace ends the text where the
// bytes end; anything after the last closing brace is ignored.
RtfReadResult readRtf(std::string_view bytes);

// Writes a document as RTF in Windows-1252 with Unicode escapes for other characters.
std::string writeRtf(const RichDocument& document);

}  // namespace kalvex
