// The subcommands of voltari-tool.
#include "cli/tool.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "circuits/circuit_exercise.h"
#include "circuits/troubleshooting.h"
#include "circuits/value_text.h"
#include "cli/report_pdf.h"
#include "grades/certificate_check.h"
#include "grades/cp1252.h"
#include "grades/grade_report.h"
#include "grades/validity_code.h"
#include "menu/ohmmeter.h"
#include "settings/program_settings.h"
#include "settings/safe_write.h"

namespace voltari {
namespace {

// Usage text for every subcommand. Usage errors print it to the error stream, and --help prints it
// to standard output followed by the fault lists. The ranges it quotes are checked by the
// draw-checking calls the commands make, not by this text.
constexpr const char* kUsage =
    "usage: voltari-tool options FILE\n"
    "       voltari-tool code --title TEXT --name TEXT --id DIGITS --date-time TEXT\n"
    "                         --time-on-task TEXT --score NUMBER\n"
    "       voltari-tool report FILE [--pdf OUT] [--font-size POINTS]\n"
    "       voltari-tool check --title TEXT --name TEXT --id DIGITS --date-time TEXT\n"
    "                          --score NUMBER --time-on-task HH:MM:SS --code LETTERS\n"
    "       voltari-tool circuit --family 1-4 --variant V --r1 OHMS --r2 OHMS --r3 OHMS\n"
    "                            --r4 OHMS --k K [--choice C]\n"
    "       voltari-tool circuit --family 5 --variant 1 --i1 A --i2 A --r1 OHMS --r2 OHMS\n"
    "                            --r3 OHMS\n"
    "       voltari-tool trouble --circuit series|parallel|series-parallel --r1 270|220 --k K\n"
    "                            --fault N\n"
    "       voltari-tool ohmmeter [--resistors A,B,C,D,E,F]\n"
    "\n"
    "options  prints the settings an options file (options.ini) gives\n"
    "code     prints the validity code of a grade record given field by field; the texts are\n"
    "         the record's lines, e.g. --date-time \"Mon. 05-Jun-2000 14:03:09\"\n"
    "         --time-on-task \"Time on task:  00:12:34\"\n"
    "report   prints the rows of a grade file with their marks (E! modified, D! duplicated,\n"
    "         S! sharing its code with a different record); --pdf also writes the printed report\n"
    "         (--pdf - writes the PDF alone to standard output)\n"
    "check    checks the texts of a printed certificate against its validity code\n"
    "circuit  prints the answer sheet of a circuit exercise for given draws: each row's caption,\n"
    "         unit, value (32-bit), value text as shown, points and whether it is given.\n"
    "         Families: 1 series, 2 parallel, 3 R1 + R2||R3, 4 R1 + R3||(R2+R4), 5 two sources;\n"
    "         variants 1-3 (family 4: 1-2, family 5: 1).  k sets the current or voltage\n"
    "         (family 1: I = k/10 mA, k 20-98; 2: V = k/10 V, 97-216; 3: I2 = k/10 mA, 40-129;\n"
    "         4: I2 = k/10 mA, 20-98); --choice picks the given current row (variant 2, 1-3 for\n"
    "         rows 3-5, family 3: 1-2 for rows 4-5) or the unknown resistor (variant 3, 1-3)\n"
    "trouble  prints what the instruments of a troubleshooting board show for a fault: the\n"
    "         supply voltage, the supply current in mA and the voltage of each test point\n"
    "         against the return, each as its 32-bit value and as the meter's 7 characters\n"
    "         (the voltmeter adds 1-4 mV of jitter of either sign, not printed here).\n"
    "         R2 = 560, R3 = 1200, R4 = 390 ohms (R4 on the series board only).  The fault is\n"
    "         the position in the board's list, 1-12 (listed below); k sets the current:\n"
    "         series I = k mA (3-14); parallel I = k/10 mA in one branch (160-499 for\n"
    "         faults 1 and 2, else 80-249); series-parallel I = k/10 mA (80-249).\n"
    "         Faults 11 and 12 of the parallel and series-parallel boards read as No Faults.\n"
    "ohmmeter prints the main menu's ohmmeter for its six resistors a to f (a, b, c in\n"
    "         parallel, in series with d, e, f in parallel), each 270, 560, 1200, short or\n"
    "         open (default 270,560,1200,560,1200,270, the program's start): the reading\n"
    "         (32-bit), the display's 7 characters and the range (Over Range above 1000000\n"
    "         ohms, Under Range below 1).\n";

// The fault lists of the troubleshooting boards, numbered, for --help.
std::string faultListsHelp() {
  // Builds one block per troubleshooting board, listing that board's faults as "n name" entries
  // numbered from 1. Only the first visibleFaultCount entries of faultList are shown, so numbering
  // here matches the --fault numbers the trouble command accepts.
  std::string text = "\nfaults of the troubleshooting boards:\n";
  for (const TroubleshootingKind& kind : kTroubleshootingExercises) {
    std::string line = "  " + std::string(kind.name) + ":";
    const std::vector<std::string>& faults = faultList(kind.board);
    for (int n = 1; n <= visibleFaultCount(kind.board); ++n) {
      const std::string entry =
          " " + std::to_string(n) + " " + faults[static_cast<std::size_t>(n - 1)];
      // The +1 allows for the comma appended after the entry, so no printed line exceeds 96
      // characters. For example, a 90-character line and a 6-character entry give 97, which is
      // over 96. The line is flushed and the entry starts a continuation line indented by three
      // spaces.
      if (line.size() + entry.size() + 1 > 96) {
        text += line + "\n";
        line = "   ";
      }
      // A comma follows every entry except the board's last one.
      line += entry + (n < visibleFaultCount(kind.board) ? "," : "");
    }
    text += line + "\n";
  }
  return text;
}

// Renders a settings flag as "on" or "off" for the options listing.
const char* onOff(bool on) { return on ? "on" : "off"; }

// Reads "--key value" pairs; nullopt (with a message) on an unknown key or a missing value.
std::optional<std::map<std::string, std::string>> namedValues(
    const std::vector<std::string>& args, std::size_t first, const std::vector<std::string>& keys,
    std::ostream& err) {
  // Keys are stored without their leading "--". A key given twice keeps its last value, because
  // later assignments overwrite earlier ones.
  std::map<std::string, std::string> values;
  // Arguments are taken strictly in pairs from `first`, so every other position must be a key. A
  // value that itself starts with "--" is still consumed as a value: "--name --id" sets name to
  // "--id".
  for (std::size_t i = first; i < args.size(); i += 2) {
    const std::string& key = args[i];
    bool known = false;
    for (const std::string& k : keys) known = known || key == "--" + k;
    // A known key as the very last argument is reported as "no value for". Anything not in `keys`
    // is reported as an unknown argument. Either way, nothing is returned.
    if (!known || i + 1 >= args.size()) {
      err << "voltari-tool: " << (known ? "no value for " : "unknown argument ") << key << "\n";
      return std::nullopt;
    }
    values[key.substr(2)] = args[i + 1];
  }
  // Every listed key is required. A caller that wants an optional key must insert a default pair
  // before calling, as circuitCommand does for --choice.
  for (const std::string& k : keys) {
    if (values.count(k) == 0) {
      err << "voltari-tool: --" << k << " is missing\n";
      return std::nullopt;
    }
  }
  return values;
}

int optionsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Accepts exactly "options FILE"; extra or missing arguments are a usage error.
  if (args.size() != 2) {
    err << kUsage;
    return kToolUsageError;
  }
  ProgramSettings settings;
  // readOptionsFile fills `settings`. A false result is reported as a data error, not a usage
  // error, and nothing is printed to standard output.
  if (!readOptionsFile(args[1], settings)) {
    err << "voltari-tool: cannot read " << args[1]
        << " (without an options file the program keeps its defaults and stores grade files in "
           "the current folder)\n";
    return kToolDataError;
  }
  // Prints one key=value line per setting, with booleans shown as on/off and the grade folder as
  // stored.
  out << "certificates=" << onOff(settings.certificatesOn) << "\n"
      << "grade_storage=" << onOff(settings.gradeStorageOn) << "\n"
      << "wallpaper=" << onOff(settings.wallpaperShown) << "\n"
      << "grade_folder=" << settings.gradeFolder << "\n"
      << "instructor_buttons=" << onOff(settings.instructorButtonsShown) << "\n"
      << "auto_centring=" << onOff(settings.autoCenterOn) << "\n";
  return kToolOk;
}

// Tells which numeric parts of a record could not be read; true when all could.
bool reportUnreadable(const ValiditySeed& seed, std::ostream& err) {
  // Every unreadable part is reported, not just the first, so a single run lists all the problems
  // with the record.
  if (seed.idUnreadable) err << "voltari-tool: the ID is not a number\n";
  if (seed.dateTimeUnreadable) {
    err << "voltari-tool: minute, day or second of the date/time cannot be read\n";
  }
  if (seed.scoreUnreadable) err << "voltari-tool: the score is not a number\n";
  if (seed.timeOnTaskUnreadable) err << "voltari-tool: the time on task cannot be read\n";
  return seed.allRead();
}

int codeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // All six fields are required.
  const auto values = namedValues(
      args, 1, {"title", "name", "id", "date-time", "time-on-task", "score"}, err);
  if (!values) {
    err << kUsage;
    return kToolUsageError;
  }
  std::map<std::string, std::string> bytes;
  // The command-line texts are converted from UTF-8 to CP1252 first, so the code is computed over
  // the converted bytes, not over the UTF-8 text.
  for (const auto& [key, text] : *values) bytes[key] = cp1252FromUtf8(text);
  const ValidityResult result = validityCode({bytes["title"], bytes["name"], bytes["id"],
                                              bytes["date-time"], bytes["time-on-task"],
                                              bytes["score"]});
  // When any numeric part could not be read, the code is not printed and the command ends with a
  // data error.
  if (!reportUnreadable(result.seed, err)) return kToolDataError;
  out << "validity_code=" << result.code << "\n";
  return kToolOk;
}

int reportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) {
    err << kUsage;
    return kToolUsageError;
  }
  const std::string& file = args[1];
  std::string pdf;
  int fontPoints = kDefaultReportFontSize;
  // After the file name, options come in pairs and in any order. A repeated option keeps its last
  // value, and an option missing its value is a usage error.
  for (std::size_t i = 2; i < args.size(); i += 2) {
    if (i + 1 >= args.size() || (args[i] != "--pdf" && args[i] != "--font-size")) {
      err << "voltari-tool: unknown or incomplete argument " << args[i] << "\n" << kUsage;
      return kToolUsageError;
    }
    if (args[i] == "--pdf") {
      pdf = args[i + 1];
    } else {
      const std::string& text = args[i + 1];
      // The text must be one or two digits. from_chars accepts a leading "-", so "-5" is rejected
      // by the front() test. An empty text fails from_chars before front() is reached.
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fontPoints);
      if (error != std::errc() || end != text.data() + text.size() || text.size() > 2 ||
          text.front() == '-') {
        err << "voltari-tool: --font-size takes up to two digits\n";
        return kToolUsageError;
      }
      // The parsed size is replaced by whatever correctedReportFontSize returns, and that value is
      // what the PDF uses.
      fontPoints = correctedReportFontSize(fontPoints);
    }
  }
  // Only the file-name part of the path is checked, before anything is read. A rejected name ends
  // the command with a data error.
  if (!isGradeFileName(std::filesystem::path(file).filename().string())) {
    err << "voltari-tool: Improper file type. Select another file.\n";
    return kToolDataError;
  }
  const GradeFileText text = readGradeFile(file);
  if (text.error) {
    err << "voltari-tool: " << *text.error << "\n";
    return kToolDataError;
  }
  // Records are parsed from the file text and then marked as modified, duplicated or sharing a
  // code, in that order.
  const std::vector<GradeReportRow> rows = markRecords(parseGradeRecords(text.text));
  // With "--pdf -" standard output carries the PDF alone.
  if (pdf != "-") out << utf8FromCp1252(gradeReportText(rows));
  if (!pdf.empty()) {
    const ReportPdfResult document = reportPdf(rows, fontPoints);
    if (document.error) {
      err << "voltari-tool: cannot write " << pdf << ": " << *document.error << "\n";
      return kToolDataError;
    }
    // For "-", the raw PDF bytes go to standard output. The stream is flushed so that a write
    // failure shows in its state before the check below.
    if (pdf == "-") {
      out.write(document.bytes.data(), static_cast<std::streamsize>(document.bytes.size()));
      out.flush();
      if (!out) {
        err << "voltari-tool: cannot write the PDF to standard output\n";
        return kToolDataError;
      }
    } else if (const auto failed = safeWriteFile(pdf, document.bytes)) {
      err << "voltari-tool: " << *failed << "\n";
      return kToolDataError;
    }
  }
  return kToolOk;
}

int checkCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // All seven texts are required, including the code; the texts are converted to CP1252 as in
  // codeCommand.
  const auto values = namedValues(
      args, 1, {"title", "name", "id", "date-time", "score", "time-on-task", "code"}, err);
  if (!values) {
    err << kUsage;
    return kToolUsageError;
  }
  std::map<std::string, std::string> b;
  for (const auto& [key, text] : *values) b[key] = cp1252FromUtf8(text);
  const CertificateVerdict verdict = evaluateCertificate(
      {b["title"], b["name"], b["id"], b["date-time"], b["score"], b["time-on-task"], b["code"]});
  // Entry errors are printed before the verdict. Each one is printed on its own line.
  for (const std::string& error : verdict.entryErrors) out << "entry_error=" << error << "\n";
  out << "verdict=" << verdict.verdict << "\n";
  // The exit status depends only on whether the verdict equals kValidVerdict. Entry errors alone
  // do not change it.
  return verdict.verdict == kValidVerdict ? kToolOk : kToolDataError;
}

// A whole decimal integer (an optional "-", digits, nothing else).
std::optional<int> wholeNumber(const std::string& text) {
  // from_chars rejects a leading "+" and stops at the first non-digit, so "12a" and "+5" give
  // nullopt. A value outside int range gives result_out_of_range and also nullopt.
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The shortest text that reads back as the same 32-bit value.
std::string exactText(float value) {
  // to_chars with no format or precision writes the shortest text that parses back to the same
  // float. 32 bytes is ample for any float. "?" is returned if conversion fails.
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

int circuitCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The family decides which draws the command takes.
  int family = 0;
  // The family has to be known before parsing, because it decides the required keys. Every
  // adjacent pair is scanned, and the last --family wins. A missing or non-numeric family becomes
  // 0, which selects the non-network key set.
  for (std::size_t i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == "--family") family = wholeNumber(args[i + 1]).value_or(0);
  }
  // The two-source family takes two currents and three resistors. Every other family takes four
  // resistors, k and choice.
  const std::vector<std::string> keys =
      family == kNetworkFamily
          ? std::vector<std::string>{"family", "variant", "i1", "i2", "r1", "r2", "r3"}
          : std::vector<std::string>{"family", "variant", "r1", "r2", "r3", "r4", "k", "choice"};
  // --choice is optional: fill it in when missing.
  std::vector<std::string> given = args;
  // The search skips the command name at index 0. When --choice is absent, "--choice 0" is
  // appended, so a choice of 0 means none was given.
  if (family != kNetworkFamily &&
      std::find(given.begin() + 1, given.end(), "--choice") == given.end()) {
    given.insert(given.end(), {"--choice", "0"});
  }
  const auto values = namedValues(given, 1, keys, err);
  if (!values) {
    err << kUsage;
    return kToolUsageError;
  }
  std::map<std::string, int> number;
  // Every value, including family and variant, must be a whole number, or the command ends with a
  // usage error.
  for (const auto& [key, text] : *values) {
    const auto value = wholeNumber(text);
    if (!value) {
      err << "voltari-tool: --" << key << " takes a whole number\n";
      return kToolUsageError;
    }
    number[key] = *value;
  }
  const int variant = number["variant"];
  ExerciseDraws draws;
  if (family == kNetworkFamily) {
    draws.network = {number["i1"], number["i2"], number["r1"], number["r2"], number["r3"]};
  } else {
    draws.resistors = {number["r1"], number["r2"], number["r3"], number["r4"]};
    draws.k = number["k"];
    draws.choice = number["choice"];
  }
  // The draws are checked against the family and variant before any sheet is built. A rejected
  // draw is a data error, with checkExerciseDraws' own message.
  if (const auto problem = checkExerciseDraws(number["family"], variant, draws)) {
    err << "voltari-tool: " << *problem << "\n";
    return kToolDataError;
  }
  // The exercise lookup is dereferenced without a null test. This line relies on the check above
  // having accepted the family and variant.
  const CircuitExerciseKind& kind = *findCircuitExercise(family, variant);
  const ExerciseSheet sheet = setupExercise(family, variant, draws);
  std::string exercise = kind.menuCaption;
  // Leading spaces of the menu caption are dropped. A caption made only of spaces becomes empty,
  // since find_first_not_of returns npos and erase(0, npos) clears the string.
  exercise.erase(0, exercise.find_first_not_of(' '));
  out << "exercise=" << exercise << "\n"
      << "topic_title=" << kind.topicTitle << "\n"
      << "caption=" << kind.caption << "\n";
  // A resistor line is printed only when the sheet gives that resistor a caption.
  const char* names[] = {"r1", "r2", "r3", "r4"};
  for (std::size_t i = 0; i < 4; ++i) {
    if (!sheet.resistorCaptions[i].empty()) {
      out << "circuit." << names[i] << "=" << sheet.resistorCaptions[i] << "\n";
    }
  }
  out << "circuit.source=" << sheet.sourceCaption << "\n";
  // Only the two-source family prints the source reversal flags and the second source's caption.
  if (family == kNetworkFamily) {
    out << "circuit.source_reversed=" << (sheet.sourceReversed ? "yes" : "no") << "\n"
        << "circuit.source2=" << sheet.source2Caption << "\n"
        << "circuit.source2_reversed=" << (sheet.source2Reversed ? "yes" : "no") << "\n";
  }
  // Every row from 1 to kAnswerRows gets output. An unused row prints only its used=no line, so
  // the row numbers stay stable across exercises.
  for (int n = 1; n <= kAnswerRows; ++n) {
    const AnswerRow& row = sheet.row(n);
    const std::string key = "row." + std::to_string(n) + ".";
    if (!row.used) {
      out << key << "used=no\n";
      continue;
    }
    // The expected value is shown twice: as its exact float text, and as answerText renders it on
    // the sheet.
    out << key << "caption=" << row.caption << "\n"
        << key << "unit=" << row.unit << "\n"
        << key << "value=" << exactText(row.expected) << "\n"
        << key << "text=" << answerText(row.expected) << "\n"
        << key << "points=" << row.points << "\n"
        << key << "given=" << (row.given ? "yes" : "no") << "\n";
  }
  out << "base_points=" << sheet.basePoints << "\n";
  return kToolOk;
}

int troubleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // All four options are required.
  const auto values = namedValues(args, 1, {"circuit", "r1", "k", "fault"}, err);
  if (!values) {
    err << kUsage;
    return kToolUsageError;
  }
  const std::string& circuit = values->at("circuit");
  const TroubleshootingKind* kind = nullptr;
  // The circuit name must match a board name exactly.
  for (const TroubleshootingKind& k : kTroubleshootingExercises) {
    if (circuit == k.name) kind = &k;
  }
  if (kind == nullptr) {
    err << "voltari-tool: --circuit is series, parallel or series-parallel\n" << kUsage;
    return kToolUsageError;
  }
  std::map<std::string, int> number;
  // Only r1, k and fault are numeric; the circuit name was already matched above.
  for (const char* key : {"r1", "k", "fault"}) {
    const auto value = wholeNumber(values->at(key));
    if (!value) {
      err << "voltari-tool: --" << key << " takes a whole number\n";
      return kToolUsageError;
    }
    number[key] = *value;
  }
  // checkBoardDraws takes its arguments in the order board, r1, fault, k. A problem it reports
  // ends the command with a data error before any readings are computed.
  if (const auto problem =
          checkBoardDraws(kind->board, number["r1"], number["fault"], number["k"])) {
    err << "voltari-tool: " << *problem << "\n";
    return kToolDataError;
  }
  const BoardResistors r = boardResistors(number["r1"]);
  const BoardReadings readings = boardReadings(kind->board, number["fault"], r, number["k"]);
  out << "circuit=" << kind->name << "\n"
      << "topic_title=" << kind->topicTitle << "\n"
      << "fault=" << number["fault"] << "\n"
      << "fault_name=" << faultList(kind->board)[static_cast<std::size_t>(number["fault"] - 1)]
      << "\n"
      << "r1=" << exactText(r.R1) << "\n"
      << "r2=" << exactText(r.R2) << "\n"
      << "r3=" << exactText(r.R3) << "\n";
  // Only the series board has an R4, so r4 is printed for that board alone.
  if (kind->board == kSeriesBoard) out << "r4=" << exactText(r.R4) << "\n";
  // Each instrument reading is printed as its exact float and as meterText's display, under key
  // and key.text.
  const auto reading = [&](const std::string& key, float value) {
    out << key << "=" << exactText(value) << "\n" << key << ".text=" << meterText(value) << "\n";
  };
  reading("supply_voltage", readings.supplyVoltage);
  reading("supply_current_ma", readings.supplyCurrentMa());
  // Test points are numbered from 1 to kTestPoints and printed under the names testPointName gives
  // them.
  for (int tag = 1; tag <= kTestPoints; ++tag) {
    reading(std::string("point.") + testPointName(tag), readings.point(tag));
  }
  return kToolOk;
}

int ohmmeterCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Without --resistors, the default-constructed meter is shown.
  Ohmmeter meter;
  // The only accepted forms are "ohmmeter" alone or "ohmmeter --resistors LIST".
  if (args.size() == 3 && args[1] == "--resistors") {
    std::array<int, kOhmmeterResistors> states{};
    std::istringstream list(args[2]);
    std::string item;
    int count = 0;
    while (std::getline(list, item, ',')) {
      int state = 0;
      // Each state's name is compared up to its first space. The shorted state also accepts
      // "short". `state` stays 0 when no name matched.
      for (int s = kOhms270; s <= kOpen; ++s) {
        const std::string name = ohmmeterStateName(s);
        if (item == name.substr(0, name.find(' ')) || (s == kShorted && item == "short")) state = s;
      }
      // A seventh item is rejected before it is stored, which keeps the write inside `states`.
      if (state == 0 || count == kOhmmeterResistors) {
        err << "voltari-tool: --resistors takes six of 270, 560, 1200, short and open, "
               "separated by commas\n";
        return kToolUsageError;
      }
      states[static_cast<std::size_t>(count++)] = state;
    }
    // Fewer than six items are rejected as well, so the list must hold exactly six.
    if (count != kOhmmeterResistors) {
      err << "voltari-tool: --resistors takes six of 270, 560, 1200, short and open, "
             "separated by commas\n";
      return kToolUsageError;
    }
    meter = Ohmmeter(states);
  } else if (args.size() != 1) {
    err << kUsage;
    return kToolUsageError;
  }
  // Resistors are labelled a to f by index, each with its state name.
  for (int i = 0; i < kOhmmeterResistors; ++i) {
    out << "resistor." << static_cast<char>('a' + i) << "=" << ohmmeterStateName(meter.state(i))
        << "\n";
  }
  const OhmmeterDisplay shown = meter.display();
  out << "reading=" << exactText(meter.reading()) << "\n"
      << "display=" << shown.reading << "\n"
      << "range=" << shown.range << "\n";
  return kToolOk;
}

}  // namespace

int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // With no arguments, the usage text goes to the error stream with a usage error. --help or -h
  // print the usage text and the fault lists to standard output and succeed.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    if (args.empty()) {
      err << kUsage;
      return kToolUsageError;
    }
    out << kUsage << faultListsHelp();
    return kToolOk;
  }
  // Each command receives the full argument list with its own name at index 0, which is why the
  // parsers start at index 1.
  if (args[0] == "options") return optionsCommand(args, out, err);
  if (args[0] == "code") return codeCommand(args, out, err);
  if (args[0] == "report") return reportCommand(args, out, err);
  if (args[0] == "check") return checkCommand(args, out, err);
  if (args[0] == "circuit") return circuitCommand(args, out, err);
  if (args[0] == "trouble") return troubleCommand(args, out, err);
  if (args[0] == "ohmmeter") return ohmmeterCommand(args, out, err);
  err << "voltari-tool: unknown command " << args[0] << "\n" << kUsage;
  return kToolUsageError;
}

}  // namespace voltari
