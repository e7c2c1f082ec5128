// The RTF reader: one pass over the bytes with an explicit stack of group states, so that no
// input can recurse or loop; destinations it does not show are skipped with a brace counter.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

#include "project/code_page.h"
#include "richtext/rtf.h"

namespace kalvex {
namespace {

// Where the text being read goes: document text, a font-table entry, a colour-table entry, or
// nowhere (Skip, whose bytes are read past but never stored).
enum class Destination { Text, FontTable, ColourTable, Skip };

// Character formatting as RTF states it: font and colour by their table numbers.
struct CharState {
  // A number below zero picks the \deff font when the run is resolved; any number missing from the
  // font table also falls back to \deff.
  int font = -1;  // -1: the default font (\deff)
  int sizeHalfPoints = RichCharFormat::kDefaultSizeHalfPoints;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  // Hidden text (\v) is dropped by appendText but still counts as state, so a change to it starts
  // a fresh resolution.
  bool hidden = false;
  // An index into m_colours; 0 is usually the empty first entry, which means the automatic colour.
  int colour = 0;
  friend bool operator==(const CharState&, const CharState&) = default;
};

struct ParaState {
  RichAlignment alignment = RichAlignment::Left;
  int first = 0, left = 0, right = 0;
  bool bullet = false;
};

// What a group sets lasts until the group closes.
struct GroupState {
  Destination destination = Destination::Text;
  CharState chr;
  ParaState para;
  int unicodeSkip = 1;  // \ucN: the characters standing in for each \uN
};

// Each control word the reader acts on; several RTF names can map to one Word, and names not in
// wordTable() become Unknown.
enum class Word {
  Unknown,
  Bin,
  Deff,
  FontTable,
  ColourTable,
  Red,
  Green,
  Blue,
  Font,
  FontSize,
  Bold,
  Italic,
  Underline,
  UnderlineNone,
  Colour,
  Hidden,
  Plain,
  Pard,
  Par,
  Line,
  Tab,
  Cell,
  Row,
  TableMark,
  Left,
  Center,
  Right,
  Justify,
  FirstIndent,
  LeftIndent,
  RightIndent,
  UnicodeSkip,
  Unicode,
  Pn,
  ListOverride,
  Symbol,
  SkipText,
  SkipPicture,
  SkipObject,
  SkipNote,
};

struct WordEntry {
  Word word;
  char32_t symbol = 0;  // the character of a Word::Symbol
};

// Built once, on first use; the keys are views of string literals, so they stay valid for the
// whole program.
const std::unordered_map<std::string_view, WordEntry>& wordTable() {
  static const std::unordered_map<std::string_view, WordEntry> table = [] {
    std::unordered_map<std::string_view, WordEntry> t = {
        {"bin", {Word::Bin}},
        {"deff", {Word::Deff}},
        {"fonttbl", {Word::FontTable}},
        {"colortbl", {Word::ColourTable}},
        {"red", {Word::Red}},
        {"green", {Word::Green}},
        {"blue", {Word::Blue}},
        {"f", {Word::Font}},
        {"fs", {Word::FontSize}},
        {"b", {Word::Bold}},
        {"i", {Word::Italic}},
        {"ulnone", {Word::UnderlineNone}},
        {"cf", {Word::Colour}},
        {"v", {Word::Hidden}},
        {"plain", {Word::Plain}},
        {"pard", {Word::Pard}},
        {"par", {Word::Par}},
        {"line", {Word::Line}},
        {"tab", {Word::Tab}},
        {"cell", {Word::Cell}},
        {"nestcell", {Word::Cell}},
        {"row", {Word::Row}},
        {"nestrow", {Word::Row}},
        {"trowd", {Word::TableMark}},
        {"intbl", {Word::TableMark}},
        {"ql", {Word::Left}},
        {"qc", {Word::Center}},
        {"qr", {Word::Right}},
        {"qj", {Word::Justify}},
        {"fi", {Word::FirstIndent}},
        {"li", {Word::LeftIndent}},
        {"ri", {Word::RightIndent}},
        {"uc", {Word::UnicodeSkip}},
        {"u", {Word::Unicode}},
        {"pn", {Word::Pn}},
        {"ls", {Word::ListOverride}},
        {"emdash", {Word::Symbol, 0x2014}},
        {"endash", {Word::Symbol, 0x2013}},
        {"emspace", {Word::Symbol, 0x2003}},
        {"enspace", {Word::Symbol, 0x2002}},
        {"qmspace", {Word::Symbol, 0x2005}},
        {"bullet", {Word::Symbol, 0x2022}},
        {"lquote", {Word::Symbol, 0x2018}},
        {"rquote", {Word::Symbol, 0x2019}},
        {"ldblquote", {Word::Symbol, 0x201C}},
        {"rdblquote", {Word::Symbol, 0x201D}},
        {"pict", {Word::SkipPicture}},
        {"nonshppict", {Word::SkipPicture}},
        {"shppict", {Word::SkipPicture}},
        {"object", {Word::SkipObject}},
        {"shp", {Word::SkipObject}},
        {"do", {Word::SkipObject}},
        {"footnote", {Word::SkipNote}},
        {"annotation", {Word::SkipNote}},
    };
    // Every kind of underline is underline to this model; \ulc is the underline colour.
    for (std::string_view name : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave",
                                  "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd",
                                  "ulthldash", "ululdbwave", "ulw", "ulwave"}) {
      // emplace leaves an entry that already exists unchanged, so these loops only add names that
      // the initializer list did not already give.
      t.emplace(name, WordEntry{Word::Underline});
    }
    for (std::string_view name :
         {"header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf"}) {
      t.emplace(name, WordEntry{Word::SkipNote});
    }
    // Destinations whose text is not part of the document (the bullet's own text is
    // \pntext/\listtext; a field's instruction is \fldinst, its shown result is read).
    for (std::string_view name : {"stylesheet",   "info",      "pntext",
                                  "listtext",     "fldinst",   "xe",
                                  "tc",           "txe",       "rxe",
                                  "bkmkstart",    "bkmkend",   "template",
                                  "revtbl",       "listtable", "listoverridetable",
                                  "filetbl",      "rsidtbl",   "generator",
                                  "userprops",    "themedata", "colorschememapping",
                                  "latentstyles", "datastore", "xmlnstbl",
                                  "pgdsctbl",     "docvar",    "fchars",
                                  "lchars",       "pnseclvl",  "result"}) {
      // These groups still have their nested braces counted while they are skipped, so a brace
      // inside them cannot end the enclosing group.
      t.emplace(name, WordEntry{Word::SkipText});
    }
    return t;
  }();
  return table;
}

// RTF's words are at most 32 letters; a longer run of letters names nothing.
constexpr std::size_t kMaxWordLength = 32;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Encodes one code point as UTF-8 in one to four bytes; for example U+2028 becomes E2 80 A8.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Turns a single byte, from the text or from \'hh, into its Windows-1252 character as UTF-8.
std::string windows1252Character(unsigned char byte) {
  return fromWindows1252(std::string_view(reinterpret_cast<const char*>(&byte), 1));
}

// Each Reader is used once: run() reads m_in from the start, and the whole document is built in
// the members below.
class Reader {
 public:
  explicit Reader(std::string_view in) : m_in(in) {}

  RtfReadResult run();

 private:
  // Only called while at least one group is open; every caller first checks m_groups or runs after
  // openGroup has pushed the document's group.
  GroupState& group() { return m_groups.back(); }
  void openGroup();
  bool closeGroup();  // true when the document's own group closed
  void controlWord();
  void controlSymbol(char symbol);
  void handleWord(std::string_view name, bool hasParameter, int parameter);
  void rawByte(unsigned char byte);
  void character(char32_t c);
  void unicode(int parameter);
  void flushSurrogate();
  void appendText(std::string_view utf8);
  void endParagraph();
  void endFontEntry();
  void endColourEntry();
  void skipGroup(unsigned dropped = 0);
  bool consumeFallback();
  RichCharFormat resolve(const CharState& chr) const;
  const std::string& fontName(int number) const;

  std::string_view m_in;
  std::size_t m_at = 0;
  std::vector<GroupState> m_groups;
  // Inner groups of a skipped group are counted here, not pushed, which is why skipped nesting is
  // not limited by kRtfMaxGroupDepth.
  std::size_t m_skipDepth = 0;  // groups open inside the skipped group on top of the stack
  bool m_ignorable = false;     // after \*: an unknown destination is skipped

  // Keyed by the \fN number written in the table, so the numbers may have gaps and a repeated
  // number replaces the earlier name.
  std::map<int, std::string> m_fonts;
  int m_defaultFont = 0;
  int m_fontNumber = 0;
  std::string m_fontName;
  // One entry per ';' in the colour table, in order; an entry with no \red, \green or \blue is
  // nullopt, which means automatic.
  std::vector<std::optional<RgbColour>> m_colours;
  std::optional<RgbColour> m_colourEntry;

  int m_fallbackLeft = 0;        // characters after \uN still to skip
  char32_t m_highSurrogate = 0;  // the first half of a pair of \uN, waiting for the second
  RichDocument m_document;
  RichParagraph m_paragraph;
  // Caches the last resolution so that appendText does not look up the font and colour again for
  // every byte of a run.
  CharState m_runState;  // the state the last run of m_paragraph was resolved from
  bool m_runStateValid = false;
  unsigned m_dropped = 0;
  std::string m_error;
};

// The loop stops at the first error, or at the brace that closes the document's own group; bytes
// after that are never read.
RtfReadResult Reader::run() {
  if (!looksLikeRtf(m_in)) return {{}, 0, "The text is not an RTF document"};
  // looksLikeRtf has just found "{\rtf", so find always succeeds and the reading starts at that
  // brace.
  m_at = m_in.find('{');
  while (m_at < m_in.size() && m_error.empty()) {
    const char c = m_in[m_at];
    if (c == '{') {
      ++m_at;
      openGroup();
    } else if (c == '}') {
      ++m_at;
      if (closeGroup()) break;
    } else if (c == '\\') {
      ++m_at;
      controlWord();
    } else {
      ++m_at;
      // Line ends of the file carry no meaning and do not count as \uN fallback characters.
      if (c == '\r' || c == '\n' || group().destination == Destination::Skip) continue;
      if (!consumeFallback()) rawByte(static_cast<unsigned char>(c));
    }
  }
  if (!m_error.empty()) return {{}, 0, m_error};
  // The bytes ran out with groups still open; the text collected so far is kept, just as a closing
  // brace would keep it.
  if (!m_groups.empty()) {
    // The bytes ended before the closing brace: the text so far is the document.
    flushSurrogate();
    if (!m_paragraph.runs.empty()) endParagraph();
  }
  normalize(m_document);
  return {std::move(m_document), m_dropped, {}};
}

void Reader::openGroup() {
  m_fallbackLeft = 0;
  m_ignorable = false;
  if (!m_groups.empty() && group().destination == Destination::Skip) {
    ++m_skipDepth;
    return;
  }
  // The document's own group counts too, so at most kRtfMaxGroupDepth groups can be open at once;
  // one more refuses the whole text.
  if (m_groups.size() >= static_cast<std::size_t>(kRtfMaxGroupDepth)) {
    m_error =
        "The RTF text nests groups more than " + std::to_string(kRtfMaxGroupDepth) + " levels deep";
    return;
  }
  // A new group starts as a copy of its parent, so whatever it sets is lost when it is popped in
  // closeGroup.
  m_groups.push_back(m_groups.empty() ? GroupState{} : group());
}

bool Reader::closeGroup() {
  m_fallbackLeft = 0;
  m_ignorable = false;
  // A brace that closes a group nested in a skipped part only lowers the counter; the skipped
  // group itself is popped when the counter is 0.
  if (m_skipDepth > 0) {
    --m_skipDepth;
    return false;
  }
  // The last font entry may lack its ';' and is then ended by the table's closing brace instead.
  if (group().destination == Destination::FontTable && !m_fontName.empty()) endFontEntry();
  // The outermost group is closing: the open paragraph is kept only if it has text, so a trailing
  // \par does not add an empty paragraph.
  if (m_groups.size() == 1) {
    flushSurrogate();
    if (!m_paragraph.runs.empty()) endParagraph();
    m_groups.pop_back();
    return true;
  }
  m_groups.pop_back();
  return false;
}

// Called just after a backslash; a backslash at the very end of the bytes does nothing.
void Reader::controlWord() {
  if (m_at >= m_in.size()) return;
  if (!isLetter(m_in[m_at])) {
    controlSymbol(m_in[m_at++]);
    return;
  }
  const std::size_t start = m_at;
  while (m_at < m_in.size() && isLetter(m_in[m_at])) ++m_at;
  const std::string_view name = m_in.substr(start, m_at - start);

  // The parameter saturates instead of overflowing; every use clamps it to its own range.
  bool negative = false, hasParameter = false;
  std::int64_t value = 0;
  // A '-' counts as a sign only when a digit follows it; otherwise it stays in the input and is
  // read as text.
  if (m_at + 1 < m_in.size() && m_in[m_at] == '-' && isDigit(m_in[m_at + 1])) {
    negative = true;
    ++m_at;
  }
  while (m_at < m_in.size() && isDigit(m_in[m_at])) {
    hasParameter = true;
    // The value stops growing at 2^40, so a long row of digits cannot overflow the 64-bit
    // accumulator.
    value = std::min<std::int64_t>(value * 10 + (m_in[m_at] - '0'), std::int64_t{1} << 40);
    ++m_at;
  }
  // Only a single space is the delimiter; any other character after the word is read again as
  // input.
  if (m_at < m_in.size() && m_in[m_at] == ' ') ++m_at;  // the delimiter belongs to the word
  if (negative) value = -value;
  // Example: "\fs99999999999" saturates and then clamps to INT_MAX, and FontSize clamps that again
  // to 3276.
  const auto parameter = static_cast<int>(std::clamp<std::int64_t>(
      value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  // A name longer than kMaxWordLength is passed on as an empty name, which matches no table entry
  // and so acts as Unknown.
  handleWord(name.size() <= kMaxWordLength ? name : std::string_view(), hasParameter, parameter);
}

// Handles a backslash followed by anything that is not a letter.
void Reader::controlSymbol(char symbol) {
  if (m_groups.empty() || group().destination == Destination::Skip) return;
  // \'hh is checked before the fallback test so that its two hex digits are always used up, even
  // when the byte itself is dropped as a fallback character.
  if (symbol == '\'') {
    // \'hh: one byte in Windows-1252; without two hex digits the symbol stands for nothing.
    if (m_at + 1 < m_in.size() && hexValue(m_in[m_at]) >= 0 && hexValue(m_in[m_at + 1]) >= 0) {
      const auto byte =
          static_cast<unsigned char>(hexValue(m_in[m_at]) * 16 + hexValue(m_in[m_at + 1]));
      m_at += 2;
      if (!consumeFallback()) rawByte(byte);
    }
    return;
  }
  if (symbol == '*') {
    m_ignorable = true;
    return;
  }
  // \* is handled above and does not use up a fallback character; every other symbol does.
  if (consumeFallback()) return;
  switch (symbol) {
    case '\\':
    case '{':
    case '}':
      rawByte(static_cast<unsigned char>(symbol));
      break;
    case '~':
      character(0x00A0);
      break;
    case '_':
      character(0x2011);
      break;
    // A backslash before a line end in the file acts as \par.
    case '\r':
    case '\n':
      if (group().destination == Destination::Text) endParagraph();
      break;
    default:
      break;  // \- (optional hyphen), \| and \: show nothing
  }
}

// Runs the effect of one control word; a word before the first group opens, or in a skipped part,
// changes nothing.
void Reader::handleWord(std::string_view name, bool hasParameter, int parameter) {
  if (m_groups.empty()) return;
  // \* only affects the word that comes right after it, so the flag is cleared here whatever that
  // word turns out to be.
  const bool ignorable = std::exchange(m_ignorable, false);
  const auto found = wordTable().find(name);
  const WordEntry entry = found == wordTable().end() ? WordEntry{Word::Unknown} : found->second;
  // \bin is handled before the Skip and fallback checks, because its raw bytes have to be passed
  // over wherever it appears and must not be taken for text or braces.
  if (entry.word == Word::Bin) {
    // Raw bytes follow; they are never text, and never read beyond the end.
    const auto count = static_cast<std::size_t>(std::max(parameter, 0));
    m_at += std::min(count, m_in.size() - m_at);
    return;
  }
  GroupState& g = group();
  if (g.destination == Destination::Skip) return;
  if (consumeFallback()) return;
  // After \*, every word except \pn skips its group; known skip words still report what was
  // dropped, and other words, even known ones such as \b, hide the group's content.
  if (ignorable && entry.word != Word::Pn) {
    // An optional destination this reader does not know.
    skipGroup(entry.word == Word::SkipPicture  ? unsigned{kDroppedPictures}
              : entry.word == Word::SkipObject ? unsigned{kDroppedObjects}
              : entry.word == Word::SkipNote   ? unsigned{kDroppedNotes}
                                               : 0u);
    return;
  }
  // A toggle with no parameter, or with a nonzero one, turns on: \b and \b1 set bold, \b0 clears
  // it.
  const bool on = !hasParameter || parameter != 0;
  const auto indent = [&] {
    return hasParameter ? std::clamp(parameter, -RichParagraph::kMaxIndentTwips,
                                     RichParagraph::kMaxIndentTwips)
                        : 0;
  };
  switch (entry.word) {
    case Word::Unknown:
    case Word::Bin:
      break;
    // The default font is used each time a run is resolved, so cached resolutions are no longer
    // valid.
    case Word::Deff:
      m_defaultFont = parameter;
      m_runStateValid = false;
      break;
    case Word::FontTable:
      g.destination = Destination::FontTable;
      m_fontNumber = 0;
      m_fontName.clear();
      break;
    case Word::ColourTable:
      g.destination = Destination::ColourTable;
      m_colourEntry.reset();
      break;
    case Word::Red:
    case Word::Green:
    case Word::Blue:
      // Colour levels count only inside the colour table; the first level given creates the entry,
      // and any level not given stays 0.
      if (g.destination == Destination::ColourTable) {
        if (!m_colourEntry) m_colourEntry = RgbColour{};
        const auto level = static_cast<std::uint8_t>(std::clamp(parameter, 0, 255));
        (entry.word == Word::Red     ? m_colourEntry->red
         : entry.word == Word::Green ? m_colourEntry->green
                                     : m_colourEntry->blue) = level;
      }
      break;
    case Word::Font:
      // Inside the font table \fN starts an entry and discards any name collected so far;
      // elsewhere it picks the font of the runs that follow.
      if (g.destination == Destination::FontTable) {
        m_fontNumber = parameter;
        m_fontName.clear();
      } else {
        g.chr.font = parameter;
      }
      break;
    // \fs with no parameter, or with 0 or less, goes back to 12 pt; any other value is kept within
    // 1 pt to 1638 pt.
    case Word::FontSize:
      g.chr.sizeHalfPoints = hasParameter && parameter > 0
                                 ? std::clamp(parameter, RichCharFormat::kMinSizeHalfPoints,
                                              RichCharFormat::kMaxSizeHalfPoints)
                                 : RichCharFormat::kDefaultSizeHalfPoints;
      break;
    case Word::Bold:
      g.chr.bold = on;
      break;
    case Word::Italic:
      g.chr.italic = on;
      break;
    case Word::Underline:
      g.chr.underline = on;
      break;
    case Word::UnderlineNone:
      g.chr.underline = false;
      break;
    case Word::Colour:
      // \cf with no parameter picks index 0, the automatic colour.
      g.chr.colour = hasParameter ? parameter : 0;
      break;
    case Word::Hidden:
      g.chr.hidden = on;
      break;
    // \plain sets character formatting back to its defaults but keeps the paragraph properties;
    // \pard, below, does the opposite.
    case Word::Plain:
      g.chr = CharState{};
      break;
    case Word::Pard:
      g.para = ParaState{};
      break;
    case Word::Par:
      if (g.destination == Destination::Text) endParagraph();
      break;
    case Word::Line:
      character(0x2028);
      break;
    case Word::Tab:
      character('\t');
      break;
    case Word::Cell:
      m_dropped |= kDroppedTables;
      character('\t');
      break;
    case Word::Row:
      m_dropped |= kDroppedTables;
      if (g.destination == Destination::Text) endParagraph();
      break;
    case Word::TableMark:
      m_dropped |= kDroppedTables;
      break;
    case Word::Left:
      g.para.alignment = RichAlignment::Left;
      break;
    case Word::Center:
      g.para.alignment = RichAlignment::Center;
      break;
    case Word::Right:
      g.para.alignment = RichAlignment::Right;
      break;
    case Word::Justify:
      g.para.alignment = RichAlignment::Justify;
      break;
    case Word::FirstIndent:
      g.para.first = indent();
      break;
    case Word::LeftIndent:
      g.para.left = indent();
      break;
    case Word::RightIndent:
      g.para.right = indent();
      break;
    case Word::UnicodeSkip:
      g.unicodeSkip = hasParameter ? std::max(parameter, 0) : 1;
      break;
    case Word::Unicode:
      if (hasParameter) unicode(parameter);
      break;
    case Word::Pn:
      // {\*\pn ...} describes the paragraph's bullet or number; either shows as a bullet here.
      (m_groups.size() >= 2 ? m_groups[m_groups.size() - 2] : g).para.bullet = true;
      skipGroup();
      break;
    case Word::ListOverride:
      // \ls0 or a missing parameter leaves the bullet as it was; only a list number above 0 sets
      // it.
      if (hasParameter && parameter > 0) g.para.bullet = true;
      break;
    case Word::Symbol:
      character(entry.symbol);
      break;
    case Word::SkipText:
      skipGroup();
      break;
    case Word::SkipPicture:
      skipGroup(kDroppedPictures);
      break;
    case Word::SkipObject:
      skipGroup(kDroppedObjects);
      break;
    case Word::SkipNote:
      skipGroup(kDroppedNotes);
      break;
  }
}

// Marks the group on top of the stack, and the groups inside it, as skipped until that group
// closes.
void Reader::skipGroup(unsigned dropped) {
  m_dropped |= dropped;
  group().destination = Destination::Skip;
}

bool Reader::consumeFallback() {
  if (m_fallbackLeft == 0) return false;
  --m_fallbackLeft;
  return true;
}

// Turns a literal byte into content according to the group's destination; control bytes other than
// tab are dropped, and in a colour table only ';' matters.
void Reader::rawByte(unsigned char byte) {
  switch (group().destination) {
    case Destination::FontTable:
      // ';' ends a font-table entry, so a font name can never contain one.
      if (byte == ';') {
        endFontEntry();
      } else if (byte >= 0x20 && byte != 0x7F) {
        m_fontName += windows1252Character(byte);
      }
      break;
    case Destination::ColourTable:
      if (byte == ';') endColourEntry();
      break;
    case Destination::Text:
      if (byte == '\t') {
        character('\t');
      } else if (byte >= 0x20 && byte != 0x7F) {
        flushSurrogate();
        appendText(windows1252Character(byte));
      }
      break;
    case Destination::Skip:
      break;
  }
}

// Adds one code point to the text or to a font name; a pending high surrogate is flushed first, so
// a pair cannot be split around another character.
void Reader::character(char32_t c) {
  flushSurrogate();
  if (c == 0x2029) c = 0x2028;  // a paragraph separator inside a paragraph breaks the line
  if ((c < 0x20 && c != '\t') || c == 0x7F) return;
  std::string utf8;
  appendUtf8(utf8, c);
  if (group().destination == Destination::Text) {
    appendText(utf8);
  } else if (group().destination == Destination::FontTable && c >= 0x20 && c != 0x2028) {
    m_fontName += utf8;
  }
}

void Reader::unicode(int parameter) {
  // \uN is a signed 16-bit number; N < 0 stands for N + 65536.
  const int value = parameter < 0 ? parameter + 65536 : parameter;
  const char32_t c = value >= 0 && value <= 0xFFFF ? static_cast<char32_t>(value) : 0xFFFD;
  const bool high = c >= 0xD800 && c <= 0xDBFF, low = c >= 0xDC00 && c <= 0xDFFF;
  // A low surrogate joins a waiting high one; a low surrogate on its own becomes U+FFFD, and a
  // second high surrogate first flushes the one that was waiting.
  if (low && m_highSurrogate != 0) {
    const char32_t pair = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (c - 0xDC00);
    m_highSurrogate = 0;
    character(pair);
  } else if (high) {
    flushSurrogate();
    m_highSurrogate = c;
  } else {
    character(low ? char32_t{0xFFFD} : c);
  }
  m_fallbackLeft = group().unicodeSkip;
}

void Reader::flushSurrogate() {
  if (m_highSurrogate == 0) return;
  m_highSurrogate = 0;
  character(0xFFFD);  // half a pair shows as the replacement character
}

// Adds text to the open paragraph in the current character format; a new run starts only when the
// resolved format differs from the last run's.
void Reader::appendText(std::string_view utf8) {
  const CharState& chr = group().chr;
  if (chr.hidden) return;
  // A changed CharState that resolves to the same format, such as two font numbers with one name,
  // still goes on in the same run.
  if (!m_runStateValid || !(m_runState == chr) || m_paragraph.runs.empty()) {
    RichCharFormat format = resolve(chr);
    if (m_paragraph.runs.empty() || !(m_paragraph.runs.back().format == format)) {
      m_paragraph.runs.push_back({std::move(format), {}});
    }
    m_runState = chr;
    m_runStateValid = true;
  }
  m_paragraph.runs.back().text += utf8;
}

// The paragraph's properties and mark format come from the state at \par, not at the paragraph's
// start, so \qc written anywhere in the paragraph counts.
void Reader::endParagraph() {
  flushSurrogate();
  const GroupState& g = group();
  m_paragraph.alignment = g.para.alignment;
  m_paragraph.firstIndentTwips = g.para.first;
  m_paragraph.leftIndentTwips = g.para.left;
  m_paragraph.rightIndentTwips = g.para.right;
  m_paragraph.bullet = g.para.bullet;
  // The mark format is resolved even when the paragraph has no runs, which gives an empty
  // paragraph its font and size.
  m_paragraph.markFormat = resolve(g.chr);
  m_document.paragraphs.push_back(std::move(m_paragraph));
  m_paragraph = RichParagraph{};
  m_runStateValid = false;
}

// Keeps the name with leading and trailing spaces removed; a name of only spaces is stored as
// empty, that is, the editor's default font.
void Reader::endFontEntry() {
  const std::size_t first = m_fontName.find_first_not_of(' ');
  const std::size_t last = m_fontName.find_last_not_of(' ');
  m_fonts[m_fontNumber] =
      first == std::string::npos ? std::string() : m_fontName.substr(first, last - first + 1);
  m_fontName.clear();
  m_runStateValid = false;
}

// Each ';' adds one entry; a ';' with no levels before it adds the automatic colour, as the usual
// empty first entry does.
void Reader::endColourEntry() {
  m_colours.push_back(m_colourEntry);
  m_colourEntry.reset();
  m_runStateValid = false;
}

// Example: with fonts {0: "Arial"} and \deff0, number 5 and number -1 both give "Arial"; with no
// entry for \deff either, the name is empty.
const std::string& Reader::fontName(int number) const {
  static const std::string none;
  auto found = m_fonts.find(number < 0 ? m_defaultFont : number);
  if (found == m_fonts.end()) found = m_fonts.find(m_defaultFont);
  return found == m_fonts.end() ? none : found->second;
}

// Turns table numbers into a RichCharFormat using the tables read so far; the hidden flag is not
// part of the result.
RichCharFormat Reader::resolve(const CharState& chr) const {
  RichCharFormat format;
  format.fontName = fontName(chr.font);
  format.sizeHalfPoints = chr.sizeHalfPoints;
  format.bold = chr.bold;
  format.italic = chr.italic;
  format.underline = chr.underline;
  // A colour number outside the table, negative or past its end, leaves the colour unset, which is
  // the automatic colour.
  if (chr.colour >= 0 && static_cast<std::size_t>(chr.colour) < m_colours.size()) {
    format.colour = m_colours[static_cast<std::size_t>(chr.colour)];
  }
  return format;
}

}  // namespace

// Only the first five bytes after leading spaces, tabs and line ends are checked, so "{\rtf1" and
// "{\rtfx" both pass.
bool looksLikeRtf(std::string_view bytes) {
  const std::size_t start = bytes.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && bytes.substr(start, 5) == "{\\rtf";
}

RtfReadResult readRtf(std::string_view bytes) { return Reader(bytes).run(); }

}  // namespace kalvex
