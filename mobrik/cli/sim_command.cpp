// The headless run of a task: options, CSV output and exit statuses.
#include "cli/sim_command.h"

#include <cmath>
#include <optional>

#include "formula/real_text.h"
#include "task/data_location.h"
#include "task/run.h"
#include "task/safe_write.h"
#include "task/task_file.h"

namespace mobrik {
namespace {

// Printed after the problem to the error stream for a wrong command line, and to the standard
// output for --help.
constexpr const char* kUsage =
    "usage: mobrik-sim TASK.msf [--csv FILE] [--frames N] [--time T] [--precision P]\n"
    "       mobrik-sim TASK.msf --assemble\n"
    "Runs the task for its simulated time at its frame rate and writes one CSV line per frame:\n"
    "the time, then y, z and angle of every body, then the task's graph variables.\n"
    "  --csv FILE      write the lines to FILE (replaced at the end; - the standard output)\n"
    "  --frames N      frames per second instead of the task's fframe\n"
    "  --time T        simulated time in s instead of the task's ftime\n"
    "  --precision P   integrator accuracy instead of the task's fprecision, 1e-07 ... 0.01\n"
    "  --assemble      only close the loops and print the assembled body positions\n"
    "Exit status: 0 done, 1 wrong command line, 2 unreadable file, 3 the run could not start,\n"
    "4 the run failed (the frames before the failure are written).\n";

// Filled by parse; the optional values stay empty unless given, and only then replace the task
// file's own fframe, ftime and fprecision.
struct Options {
  std::string task;
  std::string csv;
  std::optional<double> frames, time, precision;
  bool assemble = false;
  bool help = false;
};

// Parses the command line; the message when it is wrong.
std::optional<std::string> parse(std::span<const std::string> args, Options& options) {
  // Options and the task file may come in any order; the first problem found ends the parse and
  // leaves the later arguments unchecked.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as this option's value and advances i past it, so the loop does not
    // read it again as an option or task file; empty when the option is the last argument.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    // Rejects text ParseReal cannot read, negatives, values above 1e9, and zero unless
    // zeroAllowed: "--frames 0" fails, while "--time 0" passes even though the message says "above
    // 0".
    auto number = [&](std::optional<double>& target, bool zeroAllowed) -> std::optional<std::string> {
      const std::optional<std::string> text = value();
      if (!text) return arg + " needs a value";
      const std::optional<double> parsed = ParseReal(*text);
      if (!parsed || *parsed < 0.0 || (*parsed == 0.0 && !zeroAllowed) || *parsed > 1e9) {
        return arg + " " + *text + " is not a number above 0";
      }
      target = *parsed;
      return std::nullopt;
    };
    std::optional<std::string> problem;
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--assemble") {
      options.assemble = true;
    } else if (arg == "--csv") {
      const std::optional<std::string> file = value();
      if (!file || file->empty()) return "--csv needs a file name";
      options.csv = *file;
    } else if (arg == "--frames") {
      problem = number(options.frames, false);
    } else if (arg == "--time") {
      problem = number(options.time, true);
    } else if (arg == "--precision") {
      problem = number(options.precision, false);
      // The accuracies the options dialog offers, as for the value of a task file.
      const ValueRange range = TaskOptions::kPrecisionRange;
      // Checked only after number succeeded, so options.precision holds a value here; args[i] is
      // the value text because value() has advanced i, e.g. "--precision 1e-12 is outside 1e-07
      // ... 0.01".
      if (!problem && !range.Contains(*options.precision)) {
        problem = arg + " " + args[i] + " is outside " + FormatReal(range.min) + " ... " +
                  FormatReal(range.max);
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + arg;
    } else if (options.task.empty()) {
      options.task = arg;
    } else {
      return "more than one task file: " + options.task + ", " + arg;
    }
    if (problem) return problem;
  }
  // With --help no task file is needed.
  if (!options.help && options.task.empty()) return "no task file";
  return std::nullopt;
}

// Indexed by the graph variable's typ_o, so the order here gives the column names, e.g. index 2
// gives "vx" in g2_vx_b1.
const char* const kTypeNames[] = {"x", "y", "vx", "vy", "v", "ax", "ay", "a", "angle", "w", "e"};

// Column t, then y, z and angle for each body numbered from 1, then one column per graph variable
// whose nr is not 0, named g<window>_<type>_b<body>; frameLine writes its values in this same
// order.
std::string header(const TMechanism& task, int bodies) {
  std::string line = "t";
  for (int b = 1; b <= bodies; ++b) {
    const std::string n = std::to_string(b);
    line += ",y" + n + ",z" + n + ",angle" + n;
  }
  for (std::size_t w = 0; w < task.graphWindows.size(); ++w) {
    for (const GraphVariableData* v : {&task.graphWindows[w].variable1, &task.graphWindows[w].variable2}) {
      if (v->nr == 0) continue;
      line += ",g" + std::to_string(w + 1) + "_" + kTypeNames[v->typ_o] + "_b" + std::to_string(v->nr);
    }
  }
  return line + "\n";
}

// Follows the column order of header exactly; each graph value is computed from the pose of the
// body the variable names.
std::string frameLine(const TMechanism& task, const TSimulation& simulation) {
  std::string line = FormatReal(simulation.Time());
  for (int b = 1; b <= simulation.BodyCount(); ++b) {
    const TBodyPose pose = simulation.Body(b);
    line += "," + FormatReal(pose.y) + "," + FormatReal(pose.z) + "," + FormatReal(pose.angle);
  }
  for (const GraphWindowData& window : task.graphWindows) {
    for (const GraphVariableData* v : {&window.variable1, &window.variable2}) {
      if (v->nr == 0) continue;
      line += "," + FormatReal(GraphVariableValue(*v, simulation.Body(v->nr)));
    }
  }
  return line + "\n";
}

// Only the English form of the text is printed.
void message(std::ostream& err, const char* kind, const LocalText& text) {
  err << "mobrik-sim: " << kind << ": " << text.english << "\n";
}

// The CSV goes to the standard output (no --csv, or "-") or through the safe-write helper to a
// file, which is replaced only when the run is over.  The first failure is kept and ends the
// writing.
class Output {
 public:
  explicit Output(std::ostream& standard) : m_standard(standard) {}
  std::optional<FileWriteError> Open(const std::string& path) {
    // No file name or "-" leaves the CSV on the given standard stream and reports no error.
    if (path.empty() || path == "-") return std::nullopt;
    m_file.emplace();
    m_error = m_file->Open(path);
    return m_error;
  }
  // With a file only its recorded error counts; on the standard stream the stream's fail state
  // counts, so the run loop can stop early.
  bool Good() const { return !m_error && (m_file.has_value() || !m_standard.fail()); }
  void Write(const std::string& text) {
    // After the first error every further write is dropped, so that error is the one reported.
    if (m_error) return;
    if (m_file) {
      m_error = m_file->Write(text);
    } else {
      m_standard << text;
    }
  }
  // The error of the whole output, if any.
  std::optional<std::string> Commit() {
    if (!m_file) {
      m_standard.flush();
      if (!m_standard) return std::string("cannot write the standard output");
      return std::nullopt;
    }
    if (!m_error) m_error = m_file->Commit();
    if (m_error) return "cannot write " + m_error->Text();
    return std::nullopt;
  }

 private:
  std::ostream& m_standard;
  std::optional<TSafeFileWriter> m_file;
  std::optional<FileWriteError> m_error;
};

}  // namespace

int RunSimCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  Options options;
  // A usage problem prints the message followed by the usage text.
  if (const std::optional<std::string> problem = parse(args, options)) {
    err << "mobrik-sim: " << *problem << "\n" << kUsage;
    return kSimUsage;
  }
  if (options.help) {
    out << kUsage;
    return kSimOk;
  }

  TMechanism task;
  // The constants are loaded into the task before its file is read.
  if (const std::optional<LocalText> failure = LoadConstants(dataDir(), task.Constants())) {
    message(err, "error", *failure);
    return kSimFileError;
  }
  const TaskFileReport report = ReadTask(options.task, task);
  if (report.failure) {
    message(err, "error", *report.failure);
    return kSimFileError;
  }
  // Incorrect data only warns, with one line per detail; the run still goes ahead.
  if (report.incorrectData) {
    message(err, "warning", IncorrectDataMessage());
    for (const std::string& detail : report.details) err << "  " << detail << "\n";
  }
  // Applied after ReadTask, so the options given here win over the values in the file.
  if (options.frames) task.options.fframe = *options.frames;
  if (options.time) task.options.ftime = *options.time;
  if (options.precision) task.options.fprecision = *options.precision;

  Output output(out);
  // The CSV target is opened before any assembly or run, so a target that cannot be written gives
  // status 2 before any work is done.
  if (const std::optional<FileWriteError> failure = output.Open(options.csv)) {
    err << "mobrik-sim: error: cannot write " << failure->Text() << "\n";
    return kSimFileError;
  }

  // Assembly alone: no simulation runs; one row per body gives its element number and the
  // assembled r2, r3 and ang.
  if (options.assemble) {
    const AssembleResult assembled = AssembleTask(task);
    if (assembled.failure) {
      message(err, "error", assembled.failure->text);
      return kSimNotStarted;
    }
    output.Write("body,element,y,z,angle\n");
    for (int b = 1; b <= task.BodyCount(); ++b) {
      const int element = task.BodyElement(b);
      const TBody* body = task.Body(element);
      output.Write(std::to_string(b) + "," + std::to_string(element) + "," +
                   FormatReal(body->r2) + "," + FormatReal(body->r3) + "," +
                   FormatReal(body->ang) + "\n");
    }
    if (const std::optional<std::string> failure = output.Commit()) {
      err << "mobrik-sim: error: " << *failure << "\n";
      return kSimFileError;
    }
    return kSimOk;
  }

  // Start warnings are printed even when the start then fails with status 3.
  TRun run(task);
  const RunStart start = run.Start();
  for (const RunMessage& warning : start.warnings) message(err, "warning", warning.text);
  if (start.failure) {
    message(err, "error", start.failure->text);
    return kSimNotStarted;
  }
  // The header takes its body count from the started simulation, the same count frameLine walks.
  output.Write(header(task, run.Simulation()->BodyCount()));
  while (run.Running()) {
    // Only steps for which NextFrame reports true write a CSV line.
    if (run.NextFrame()) output.Write(frameLine(task, *run.Simulation()));
    // Output that cannot be written ends the run: nothing more of it would arrive.
    if (!output.Good()) run.Stop();
  }
  // Finish and Commit happen even after a failure, so the frames written before it reach the
  // output.
  const RunResult result = run.Finish();
  if (result.warning) message(err, "warning", result.warning->text);
  const std::optional<std::string> written = output.Commit();
  // A run error takes precedence over a write error: the status is 4, and the write error is still
  // reported.
  if (result.error) {
    message(err, "error", result.error->text);
    err << "  at t=" << FormatReal(result.time) << " s after " << result.frames << " frames\n";
    if (written) err << "mobrik-sim: error: " << *written << "\n";
    return kSimRunFailed;
  }
  if (written) {
    err << "mobrik-sim: error: " << *written << "\n";
    return kSimFileError;
  }
  return kSimOk;
}

}  // namespace mobrik
