// Reading, validating and writing project files.
#include "project/project_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "project/checksum.h"
#include "project/code_page.h"
#include "project/date_time.h"
#include "project/safe_write.h"
#include "project/worksheet_kinds.h"

namespace kalvex {
namespace {

// Header offsets.
constexpr std::size_t kFormatOffset = 4;
constexpr std::size_t kGenerationOffset = 6;
// The title takes a length byte plus 255 characters, bytes 8 to 263, so the checksum follows at
// 264.
constexpr std::size_t kTitleOffset = 8;
constexpr std::size_t kTitleSize = 255;
constexpr std::size_t kChecksumOffset = 264;
constexpr std::size_t kWindowStateOffset = 268;
// Page record head offsets.
constexpr std::size_t kCreatedOffset = 8;
constexpr std::size_t kAlteredOffset = 16;
constexpr std::size_t kDataSizeOffset = 24;
constexpr std::size_t kPageTitleOffset = 28;
constexpr std::size_t kPageTitleSize = 60;
// The page title takes a length byte plus 60 characters, bytes 28 to 88, so the class name starts
// at 89. Its length byte plus 40 characters end at 129, and the version follows at 130.
constexpr std::size_t kClassNameOffset = 89;
constexpr std::size_t kClassNameSize = 40;
constexpr std::size_t kVersionOffset = 130;
constexpr std::size_t kLeftOffset = 132;
constexpr std::size_t kTopOffset = 134;
constexpr std::size_t kWidthOffset = 136;
constexpr std::size_t kHeightOffset = 138;
constexpr std::size_t kOpenOffset = 140;

// The running program generation; a file asking for another one is refused.
constexpr int kProgramGeneration = 0;

std::uint32_t getU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  // Little-endian: the byte at `at` is the lowest.
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::int16_t getI16(std::span<const std::uint8_t> bytes, std::size_t at) {
  // The two bytes are combined and then narrowed to a signed value, so 0xFF 0xFF reads as -1.
  return static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8);
}

double getDouble(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint64_t bits = 0;
  // Walking from the highest byte down leaves bytes[at] as the lowest byte, so the double is read
  // little-endian and then reinterpreted through memcpy.
  for (int b = 7; b >= 0; --b) bits = bits << 8 | bytes[at + static_cast<std::size_t>(b)];
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// A String[size] field: a length byte (clamped to `size`, since another program may store more)
// followed by the characters.
std::string getShortString(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
  // For example, a length byte of 200 in a 60-character field reads only 60 characters.
  const std::size_t length = std::min<std::size_t>(bytes[at], size);
  return fromWindows1252(
      std::string_view(reinterpret_cast<const char*>(bytes.data() + at + 1), length));
}

void putU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int b = 0; b < 4; ++b) bytes[at + static_cast<std::size_t>(b)] =
      static_cast<std::uint8_t>(value >> (8 * b));
}

void putI16(std::vector<std::uint8_t>& bytes, std::size_t at, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  bytes[at] = static_cast<std::uint8_t>(bits);
  bytes[at + 1] = static_cast<std::uint8_t>(bits >> 8);
}

void putDouble(std::vector<std::uint8_t>& bytes, std::size_t at, double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int b = 0; b < 8; ++b) bytes[at + static_cast<std::size_t>(b)] =
      static_cast<std::uint8_t>(bits >> (8 * b));
}

// Encodes and cuts a text to the bytes of a String[size] field (zeros after the characters).
void putShortString(std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t size,
                    std::string_view text) {
  std::string encoded = toWindows1252(text);
  if (encoded.size() > size) encoded.resize(size);
  // The bytes after the characters stay zero because encodeProject fills its buffer with zeros
  // first.
  bytes[at] = static_cast<std::uint8_t>(encoded.size());
  std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + 1));
}

std::string message(std::string_view first, std::string_view fileName, std::string_view rest) {
  return std::string(first) + std::string(fileName) + std::string(rest);
}

// The checksum of a whole file image, computed with its checksum field taken as zero.
std::uint32_t projectChecksum(std::span<const std::uint8_t> bytes) {
  std::uint8_t header[kProjectHeaderSize];
  std::copy_n(bytes.begin(), kProjectHeaderSize, header);
  // The checksum field is zeroed in a copy, so the same value comes out whether the file holds its
  // checksum yet or not.
  std::fill_n(header + kChecksumOffset, 4, std::uint8_t{0});
  return checksum(checksum(0, header), bytes.subspan(kProjectHeaderSize));
}

// A negative width or height read from a file becomes 0, which openWindow treats as no stored
// size.
std::int16_t nonNegative(std::int16_t size) { return size < 0 ? std::int16_t{0} : size; }

}  // namespace

void validateProject(std::string_view fileName, std::span<const std::uint8_t> bytes) {
  const std::int64_t size = static_cast<std::int64_t>(bytes.size());
  if (bytes.size() < kProjectHeaderSize) {
    throw ProjectFileError(message("File ", fileName, " : Read beyond end of file"));
  }
  if (getU32(bytes, 0) != kProjectSignature) {
    throw EProjectError(
        message("File ", fileName, " signature error : file corrupt or not a project file"));
  }
  // The checksum is checked before the generation, so a file of another generation must still pass
  // the checksum before its generation message is shown.
  if (projectChecksum(bytes) != getU32(bytes, kChecksumOffset)) {
    throw EProjectError(
        message("File ", fileName, " checksum error : file corrupt or not a project file"));
  }
  if (const int generation = getI16(bytes, kGenerationOffset); generation != kProgramGeneration) {
    throw EProjectError(message("File ", fileName,
                                " requires Kalvex V" + std::to_string(generation) +
                                    ".x - you are running V" +
                                    std::to_string(kProgramGeneration) + ".x"));
  }
  // Positions are 64-bit and a negative data size counts as overrunning, so the walk always moves
  // forward and ends.
  std::int64_t position = kProjectHeaderSize;
  int page = 0;
  // The walk must land exactly on the end of the file. Running past it is an oversize error, and a
  // tail shorter than a page head is an unused-bytes error.
  while (position != size) {
    if (position > size) {
      throw EProjectError(message("File ", fileName,
                                  " page " + std::to_string(page) + " oversize error : file corrupt"));
    }
    if (position + static_cast<std::int64_t>(kPageHeadSize) > size) {
      throw EProjectError(message("File ", fileName, " unused bytes error : file corrupt"));
    }
    const auto at = static_cast<std::size_t>(position);
    if (getU32(bytes, at) != kPageSignature) {
      // This message uses the count of pages before this one; the oversize messages count this
      // page too.
      throw EProjectError(message("File ", fileName,
                                  " page " + std::to_string(page) + " signature error : file corrupt"));
    }
    // The size is read as signed, so a stored value of 2^31 or more is negative and rejected
    // below.
    const auto dataSize = static_cast<std::int32_t>(getU32(bytes, at + kDataSizeOffset));
    ++page;
    if (dataSize < 0) {
      throw EProjectError(message("File ", fileName,
                                  " page " + std::to_string(page) + " oversize error : file corrupt"));
    }
    position += static_cast<std::int64_t>(kPageHeadSize) + dataSize;
  }
}

ProjectFileContent decodeProject(std::string_view fileName, std::span<const std::uint8_t> bytes,
                                 double now) {
  validateProject(fileName, bytes);
  // The format is checked only after the whole file has passed validation.
  if (getI16(bytes, kFormatOffset) != 1) {
    throw ProjectFileError("Project File Error : Incompatible File");
  }
  ProjectFileContent content;
  content.title = getShortString(bytes, kTitleOffset, kTitleSize);
  const std::uint8_t windowState = bytes[kWindowStateOffset];
  // A window state above kWindowMaximised is replaced by kWindowNormal.
  content.windowState = windowState <= kWindowMaximised ? windowState
                                                        : std::uint8_t{kWindowNormal};
  std::size_t position = kProjectHeaderSize;
  while (position < bytes.size()) {
    const auto head = bytes.subspan(position, kPageHeadSize);
    PageRecord page;
    page.className = getShortString(head, kClassNameOffset, kClassNameSize);
    // The result is discarded; the call is there for its UnknownClassNameError, so one unknown
    // class name fails the whole decode before any content is returned.
    worksheetKindOf(page.className);
    page.created = getDouble(head, kCreatedOffset);
    page.altered = getDouble(head, kAlteredOffset);
    // A created time that is not a valid date becomes the read time. An invalid altered time then
    // takes the created value, which may itself be that replacement.
    if (!isValidDateTime(page.created)) page.created = now;
    if (!isValidDateTime(page.altered)) page.altered = page.created;
    page.title = getShortString(head, kPageTitleOffset, kPageTitleSize);
    page.dataVersion = getI16(head, kVersionOffset);
    page.left = getI16(head, kLeftOffset);
    page.top = getI16(head, kTopOffset);
    page.width = nonNegative(getI16(head, kWidthOffset));
    page.height = nonNegative(getI16(head, kHeightOffset));
    // Only the byte value 1 counts as open; any other value reads as closed.
    page.open = head[kOpenOffset] == 1;
    const std::size_t dataSize = getU32(head, kDataSizeOffset);  // validated: fits the file
    const auto data = bytes.subspan(position + kPageHeadSize, dataSize);
    page.data.assign(data.begin(), data.end());
    content.pages.push_back(std::move(page));
    position += kPageHeadSize + dataSize;
  }
  return content;
}

std::vector<std::uint8_t> encodeProject(const ProjectFileContent& content) {
  std::size_t total = kProjectHeaderSize;
  for (const PageRecord& page : content.pages) {
    // validateProject reads a page's data size as signed 32-bit, so a page head plus its data must
    // stay within INT32_MAX to be readable again.
    if (page.data.size() > static_cast<std::size_t>(INT32_MAX) - kPageHeadSize) {
      throw ProjectFileError("Page data of \"" + page.title + "\" too large for a project file");
    }
    total += kPageHeadSize + page.data.size();
  }
  // The buffer starts zeroed, so unused string bytes and the checksum field are zero until they
  // are written.
  std::vector<std::uint8_t> bytes(total, 0);
  putU32(bytes, 0, kProjectSignature);
  putI16(bytes, kFormatOffset, 1);
  putI16(bytes, kGenerationOffset, kProgramGeneration);
  putShortString(bytes, kTitleOffset, kTitleSize, content.title);
  bytes[kWindowStateOffset] = content.windowState;
  std::size_t position = kProjectHeaderSize;
  for (const PageRecord& page : content.pages) {
    putU32(bytes, position, kPageSignature);
    putDouble(bytes, position + kCreatedOffset, page.created);
    putDouble(bytes, position + kAlteredOffset, page.altered);
    putU32(bytes, position + kDataSizeOffset, static_cast<std::uint32_t>(page.data.size()));
    putShortString(bytes, position + kPageTitleOffset, kPageTitleSize, page.title);
    putShortString(bytes, position + kClassNameOffset, kClassNameSize, page.className);
    putI16(bytes, position + kVersionOffset, page.dataVersion);
    putI16(bytes, position + kLeftOffset, page.left);
    putI16(bytes, position + kTopOffset, page.top);
    putI16(bytes, position + kWidthOffset, page.width);
    putI16(bytes, position + kHeightOffset, page.height);
    bytes[position + kOpenOffset] = page.open ? 1 : 0;
    std::copy(page.data.begin(), page.data.end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(position + kPageHeadSize));
    position += kPageHeadSize + page.data.size();
  }
  // The checksum is written last, over the finished image with its field still zero.
  putU32(bytes, kChecksumOffset, projectChecksum(bytes));
  return bytes;
}

ProjectFileContent readProjectFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    // errno here is whatever the failed open left behind.
    throw ProjectFileError("Cannot open file " + path.string() + ". " + std::strerror(errno));
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
  // Reaching the end of the file is expected; only bad() counts as a read failure.
  if (file.bad()) throw ProjectFileError("Cannot read file " + path.string());
  // The current time is passed in so invalid page dates can be replaced.
  return decodeProject(path.string(), bytes, nowDateTime());
}

void writeProjectFile(const std::filesystem::path& path, const ProjectFileContent& content) {
  // Encoding happens first, so a page too large for the format throws before the file is touched.
  safeWriteFile(path, encodeProject(content));
}

}  // namespace kalvex
