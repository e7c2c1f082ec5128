// Writing and reading project files.
#include "project/project_file.h"

#include "files/safe_write.h"
#include "files/windows1252.h"

#include <charconv>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

namespace druck {
namespace {

using Lines = std::vector<std::string_view>;

// Lines ended by LF, a CR before the LF removed; a last line without its end counts too.
Lines splitLines(std::string_view text) {
  // Lines are views into `text`, which must outlive them. An empty text gives no lines and a final
  // LF adds no empty line: "a\r\nb\n" gives {a, b}, "a\n\n" gives {a, ""}.
  Lines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

// Always gives one part more than there are tabs: "a\tb\t" gives {a, b, ""}.
std::vector<std::string_view> splitAtTabs(std::string_view line) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1) {
    parts.push_back(line.substr(start, tab - start));
  }
  parts.push_back(line.substr(start));
  return parts;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A decimal integer with an optional sign, blanks around it allowed.
std::optional<int> wholeNumber(std::string_view text) {
  text = trimmed(text);
  // One leading '+' is dropped because from_chars takes only '-'; a second one, as in "++5", or
  // '+' alone fails, and so do trailing text and values beyond int.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string lineText(std::size_t index) { return "line " + std::to_string(index + 1); }

// The reading of one file: every check ends in `fail`, which keeps the first reason.
class Reader {
 public:
  Reader(const Lines& lines, const std::string& title, int decimals)
      : m_lines(lines), m_title(title), m_decimals(decimals) {}

  // The trimmed first line picks the format; anything else fails before any other line is looked
  // at.
  ProjectRead read() {
    if (m_lines.empty()) return fail("it is empty.");
    const std::string_view version = trimmed(m_lines[0]);
    if (version == kProjectVersion) return readVersion4();
    if (version == kProjectVersion1) return readVersion1();
    return fail("its first line is neither \"4.0\" nor \"1\".");
  }

 private:
  // A failure is a result with no table and one error message naming the title; fillColumns
  // returns an empty result on success, so its callers tell failure by non-empty messages.
  ProjectRead fail(const std::string& reason) const {
    return {std::nullopt,
            {Message{"The project file \"" + m_title + "\" can not be read:\n" + reason,
                     MessageIcon::Error, Field::None}}};
  }

  std::optional<int> number(std::size_t index) const { return wholeNumber(m_lines[index]); }

  // The font lines from `first` on: name, colour, size and the four style flags ("1" set).
  std::optional<TableFont> font(std::size_t first, std::string& reason) const {
    // Seven lines: the name, taken untrimmed, then six whole numbers; callers have checked these
    // lines exist. A style flag is set only by 1, other numbers clear it without failing.
    TableFont font;
    font.name = std::string(m_lines[first]);
    std::optional<int> values[6];
    for (std::size_t i = 0; i < 6; ++i) {
      values[i] = number(first + 1 + i);
      if (!values[i]) {
        reason = lineText(first + 1 + i) + " is not a whole number.";
        return std::nullopt;
      }
    }
    font.colour = *values[0];
    font.sizePt = *values[1];
    font.bold = *values[2] == 1;
    font.italic = *values[3] == 1;
    font.underline = *values[4] == 1;
    font.strikeOut = *values[5] == 1;
    return font;
  }

  // Columns of 25 cell lines from line `first` on; a medium cell may carry the six gas texts.
  ProjectRead fillColumns(CalcTable& table, std::size_t first, std::size_t columns,
                          const std::vector<int>& widths) const {
    // Column k occupies kTableRows lines from first + k · kTableRows on; the caller has checked
    // the line count, so every index is in range.
    for (std::size_t k = 0; k < columns; ++k) {
      std::array<std::string, kTableRows> cells;
      std::optional<GasRecord> gas;
      for (std::size_t row = 0; row < kTableRows; ++row) {
        const std::size_t index = first + k * kTableRows + row;
        const std::string_view line = m_lines[index];
        if (line.find('\t') == std::string_view::npos) {
          cells[row] = std::string(line);
          continue;
        }
        if (row != TableRow::Medium) {
          return fail(lineText(index) + " holds tabs, which only the medium cell of a gas may.");
        }
        const std::vector<std::string_view> parts = splitAtTabs(line);
        // Seven parts are the cell text and the six gas texts: "X\ta\tb\tc\td\te\tf" gives cell X
        // and gas texts a .. f.
        if (parts.size() != 7) {
          return fail(lineText(index) + " holds gas data that are not six texts.");
        }
        cells[row] = std::string(parts[0]);
        gas.emplace();
        for (std::size_t i = 0; i < 6; ++i) gas->texts[i] = std::string(parts[i + 1]);
      }
      table.AppendStoredColumn(cells, std::move(gas), widths[k]);
    }
    return {};
  }

  ProjectRead readVersion4() {
    // The short-file check comes before any header line is indexed; the exact length is checked
    // once the count is known.
    if (m_lines.size() < kProjectHeaderLines) return fail("it ends within its header.");
    const std::string_view units = trimmed(m_lines[1]);
    if (units != "M" && units != "I") return fail("line 2 is neither \"M\" nor \"I\".");
    const std::optional<int> n = number(2);
    if (!n) return fail("line 3 is not a whole number.");
    // A negative count is rejected before the cast to size_t, which would turn it into a huge
    // number.
    if (*n < 0) return fail("line 3 gives a negative number of calculations.");
    const std::size_t columns = static_cast<std::size_t>(*n);
    const std::size_t needed = kProjectHeaderLines + columns * kTableRows;
    // The file must have exactly the lines its count implies: 3 calculations need the header plus
    // 75 lines.
    if (m_lines.size() != needed) {
      return fail("it has " + std::to_string(m_lines.size()) + " lines, where a project of " +
                  std::to_string(columns) + " calculations has " + std::to_string(needed) + ".");
    }
    // Each width is followed by a tab, so the line ends with one.
    std::vector<std::string_view> widthTexts = splitAtTabs(m_lines[3]);
    // Drops the empty part after the final tab: "145\t150\t" gives two widths.
    if (widthTexts.size() > 1 && widthTexts.back().empty()) widthTexts.pop_back();
    std::vector<int> widths;
    for (const std::string_view text : widthTexts) {
      const std::optional<int> width = wholeNumber(text);
      if (!width) break;
      widths.push_back(*width);
    }
    // The loop stops at the first unreadable width, so both counts must equal columns + 1: the
    // title column and one per calculation.
    if (widths.size() != columns + 1 || widthTexts.size() != columns + 1) {
      return fail("line 4 is not a list of " + std::to_string(columns + 1) + " column widths.");
    }
    const std::optional<int> rowHeight = number(4);
    if (!rowHeight) return fail("line 5 is not a whole number.");
    std::string reason;
    const std::optional<TableFont> tableFont = font(5, reason);
    if (!tableFont) return fail(reason);

    CalcTable table(OutputSettings{units == "M", m_decimals});
    table.setColumnWidth(0, widths[0]);
    table.setFormat(TableFormat{*rowHeight, *tableFont});
    const std::vector<int> columnWidths(widths.begin() + 1, widths.end());
    if (ProjectRead failed = fillColumns(table, kProjectHeaderLines, columns, columnWidths);
        !failed.messages.empty()) {
      return failed;
    }
    return finish(std::move(table), false);
  }

  ProjectRead readVersion1() {
    const std::size_t trailer = kProjectVersion1TrailerLines;
    if (m_lines.size() < trailer + kTableRows || (m_lines.size() - trailer) % kTableRows != 0) {
      return fail("it has " + std::to_string(m_lines.size()) +
                  " lines, where a project of version 1 has 25 lines per calculation and nine "
                  "closing lines.");
    }
    const std::size_t at = m_lines.size() - trailer;
    const std::optional<int> width = number(at);
    if (!width) return fail(lineText(at) + " is not a whole number.");
    const std::optional<int> rowHeight = number(at + 1);
    if (!rowHeight) return fail(lineText(at + 1) + " is not a whole number.");
    std::string reason;
    const std::optional<TableFont> tableFont = font(at + 2, reason);
    if (!tableFont) return fail(reason);

    // Version 1 knows no US units.
    CalcTable table(OutputSettings{true, m_decimals});
    table.setFormat(TableFormat{*rowHeight, *tableFont});
    const std::size_t columns = at / kTableRows;
    // Version 1 stores one width, given to every calculation column; the title column's width is
    // not set.
    if (ProjectRead failed = fillColumns(table, 0, columns, std::vector<int>(columns, *width));
        !failed.messages.empty()) {
      return failed;
    }
    return finish(std::move(table), true);
  }

  // A successful read may still carry messages: the warning when the first column's medium cell
  // holds either marker text, and for version 1 the note on changed elements.
  ProjectRead finish(CalcTable table, bool version1) const {
    ProjectRead read;
    const std::string& medium = table.text(1, TableRow::Medium);
    if (medium.find("flü.") != std::string::npos || medium.find("gasf.") != std::string::npos) {
      read.messages.push_back(
          {std::string(kGermanProjectMessage), MessageIcon::Warning, Field::None});
    }
    if (version1) {
      if (std::optional<Message> note = Version1ElementMessage(table)) {
        read.messages.push_back(std::move(*note));
      }
    }
    // UpdateTotal runs before the table is handed back, and the table is marked unmodified so a
    // freshly opened project does not count as changed.
    table.UpdateTotal();
    table.setProjectName(m_title);
    table.setModified(false);
    read.table = std::move(table);
    return read;
  }

  const Lines& m_lines;
  const std::string& m_title;
  int m_decimals;
};

}  // namespace

std::optional<Message> Version1ElementMessage(const CalcTable& table) {
  // Walks the calculation columns from 1 on; the element is the text before the last '/', or the
  // whole cell when there is none. The first branching or orifice found gives the one message,
  // however many there are.
  for (int c = 1; table.isCalculationColumn(c); ++c) {
    const std::string& cell = table.text(c, TableRow::Element);
    const std::string_view name = std::string_view(cell).substr(0, cell.rfind('/'));
    std::string_view type;
    if (name == "Branch flowing asunder" || name == "Branch flowing together") {
      type = "Branch flowing";
    } else if (name.starts_with("Orifice")) {
      type = "Orifice";
    } else {
      continue;
    }
    return Message{"Your project-file contains one ore more elements of type \"" +
                       std::string(type) +
                       "\". In the new program version will this element calculates in a "
                       "different way. Please calculate these elements new!",
                   MessageIcon::Error, Field::None};
  }
  return std::nullopt;
}

std::string WriteProject(const CalcTable& table) {
  std::string text;
  // Every line, the last included, ends with CR LF; the reader removes the CR.
  const auto line = [&text](std::string_view content) {
    text += content;
    text += "\r\n";
  };
  const int n = table.calculationCount();
  line(kProjectVersion);
  line(table.output().metricUnits ? "M" : "I");
  line(std::to_string(n));
  std::string widths;
  for (int c = 0; c <= n; ++c) {
    const int width = table.columnWidth(c);
    // A width of 0 is written as the default for its column; each width is followed by a tab,
    // which the reader drops again.
    widths += std::to_string(
        width != 0 ? width : (c == 0 ? kDefaultTitleColumnWidth : kDefaultColumnWidth));
    widths += '\t';
  }
  line(widths);
  const TableFormat& format = table.format();
  line(std::to_string(format.rowHeight));
  line(CleanCellText(format.font.name));
  line(std::to_string(format.font.colour));
  line(std::to_string(format.font.sizePt));
  for (const bool flag :
       {format.font.bold, format.font.italic, format.font.underline, format.font.strikeOut}) {
    line(flag ? "1" : "0");
  }
  for (int c = 1; c <= n; ++c) {
    for (int row = 0; row < kTableRows; ++row) {
      std::string cell = table.text(c, row);
      if (row == TableRow::Medium) {
        // The six gas texts follow the medium cell after tabs, the one place fillColumns accepts a
        // tab.
        if (const std::optional<GasRecord>& gas = table.gasRecord(c)) {
          for (const std::string& gasText : gas->texts) cell += "\t" + gasText;
        }
      }
      line(cell);
    }
  }
  // The text is built as UTF-8 and converted once at the end; ReadProject converts back before
  // splitting.
  return Utf8ToWindows1252(text);
}

ProjectRead ReadProject(std::string_view bytes, const std::string& title, int decimalPlaces) {
  const std::string text = Windows1252ToUtf8(bytes);
  const Lines lines = splitLines(text);
  return Reader(lines, title, decimalPlaces).read();
}

ProjectRead LoadProject(const std::filesystem::path& file, int decimalPlaces) {
  const ProjectRead notAvailable{
      std::nullopt,
      {Message{std::string(kFileNotAvailableMessage), MessageIcon::Warning, Field::None}}};
  std::error_code error;
  // A folder, device or pipe is no project; reading a pipe could wait for ever.
  if (!std::filesystem::is_regular_file(file, error)) return notAvailable;
  std::ifstream in(file, std::ios::binary);
  if (!in) return notAvailable;
  std::string bytes;
  char buffer[1 << 16];
  // The last chunk makes read() fail but leaves gcount() above 0, so it is still appended; the
  // loop ends when a read gives nothing.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    // Checked after each chunk, so an oversized file is abandoned without being read whole.
    if (bytes.size() > kMaxProjectFileBytes) {
      return {std::nullopt,
              {Message{"The project file \"" + file.string() + "\" can not be read:\nit is " +
                           "larger than 32 MB, far more than any project.",
                       MessageIcon::Error, Field::None}}};
    }
  }
  // bad() tells a read error from the end of the file, which only sets eof and fail.
  if (in.bad()) return notAvailable;
  return ReadProject(bytes, file.string(), decimalPlaces);
}

std::string SaveProject(const std::filesystem::path& file, const CalcTable& table) {
  return SafeWriteFile(file, WriteProject(table));
}

}  // namespace druck
