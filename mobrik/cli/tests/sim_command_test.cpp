// mobrik-sim on the shipped examples, checked against textbook mechanics: the period of a
// physical pendulum (complete elliptic integral), its energy, and the closure of a four-bar.
#include "cli/sim_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

namespace mobrik {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kG = 9.81;

std::filesystem::path sourceDir() {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  return source != nullptr ? std::filesystem::path(source) : std::filesystem::path(".");
}

std::string example(const char* name) {
  return (sourceDir() / "mobrik" / "data" / "examples" / name).string();
}

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome sim(std::vector<std::string> args) {
  // The named constants come from the shipped data folder.
  setenv("MOBRIK_DATA_DIR", (sourceDir() / "mobrik" / "data").c_str(), 1);
  std::ostringstream out, err;
  const int status = RunSimCommand(args, out, err);
  return {status, out.str(), err.str()};
}

// The CSV as columns by name.
std::map<std::string, std::vector<double>> columns(const std::string& csv) {
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);
  std::vector<std::string> names;
  std::istringstream head(line);
  for (std::string name; std::getline(head, name, ',');) names.push_back(name);
  std::map<std::string, std::vector<double>> table;
  while (std::getline(lines, line)) {
    std::istringstream cells(line);
    std::size_t i = 0;
    for (std::string cell; std::getline(cells, cell, ','); ++i) {
      table[names.at(i)].push_back(std::stod(cell));
    }
  }
  return table;
}

// Complete elliptic integral of the first kind by the arithmetic-geometric mean.
double ellipticK(double k) {
  double a = 1.0, b = std::sqrt(1.0 - k * k);
  for (int i = 0; i < 30; ++i) {
    const double next = (a + b) / 2;
    b = std::sqrt(a * b);
    a = next;
  }
  return kPi / (2 * a);
}

TEST(MobrikSim, PendulumPeriodAndEnergy) {
  const Outcome run = sim({example("pendulum.msf")});
  ASSERT_EQ(run.status, kSimOk) << run.err;
  EXPECT_EQ(run.err, "");
  auto table = columns(run.out);
  const auto& t = table.at("t");
  const auto& y = table.at("y1");
  ASSERT_EQ(t.size(), 502u);  // frames 1 ... 502 at 50 per second up to just past 10 s

  // The pendulum of the example: m = 1 kg, I = 0.02 kg m^2 about its centre, which lies d = 1 m
  // from the pivot; released at 30 degrees.  T = 4 sqrt(I_pivot / (m g d)) K(sin(15 deg)).
  const double pivotInertia = 0.02 + 1.0;
  const double expected = 4 * std::sqrt(pivotInertia / kG) * ellipticK(std::sin(kPi / 12));
  std::vector<double> crossings;  // y = d sin(phi) passes 0, interpolated between frames
  for (std::size_t i = 1; i < y.size(); ++i) {
    if ((y[i - 1] < 0) != (y[i] < 0)) {
      crossings.push_back(t[i - 1] + (t[i] - t[i - 1]) * y[i - 1] / (y[i - 1] - y[i]));
    }
  }
  ASSERT_GE(crossings.size(), 8u);
  const double period = 2 * (crossings.back() - crossings.front()) / double(crossings.size() - 1);
  EXPECT_NEAR(period, expected, 1e-4) << "expected " << expected;

  // Energy: 1/2 m v^2 + 1/2 I w^2 + m g z stays at its starting value m g z0.
  const double start = -kG * std::cos(kPi / 6);
  const auto& z = table.at("z1");
  const auto& vx = table.at("g2_vx_b1");
  const auto& vy = table.at("g2_vy_b1");
  const auto& w = table.at("g1_w_b1");
  double drift = 0.0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const double energy = 0.5 * (vx[i] * vx[i] + vy[i] * vy[i]) + 0.5 * 0.02 * w[i] * w[i] + kG * z[i];
    drift = std::max(drift, std::fabs(energy - start));
  }
  EXPECT_LT(drift, 2e-5 * std::fabs(start));
  // The graph angle is the body angle (no turn over: the same value within (-pi, pi]).
  EXPECT_DOUBLE_EQ(table.at("g1_angle_b1").back(), table.at("angle1").back());
}

// The joints of the four-bar example: (first body, its point, second body, its point); body 0 is
// the ground with points in the plane.
struct Joint {
  int body1;
  double y1, z1;
  int body2;
  double y2, z2;
};
const Joint kFourBarJoints[] = {{0, 0, 0, 1, 0, -0.25},
                                {1, 0, 0.25, 2, 0, -0.9},
                                {2, 0, 0.9, 3, 0, 0.6},
                                {0, 2, 0, 3, 0, -0.6}};

std::pair<double, double> pointOf(const std::map<std::string, std::vector<double>>& table,
                                  std::size_t row, int body, double py, double pz) {
  if (body == 0) return {py, pz};
  const std::string n = std::to_string(body);
  const double angle = table.at("angle" + n)[row];
  return {table.at("y" + n)[row] + std::cos(angle) * py - std::sin(angle) * pz,
          table.at("z" + n)[row] + std::sin(angle) * py + std::cos(angle) * pz};
}

double largestGap(const std::map<std::string, std::vector<double>>& table, std::size_t row) {
  double gap = 0.0;
  for (const Joint& j : kFourBarJoints) {
    const auto [ay, az] = pointOf(table, row, j.body1, j.y1, j.z1);
    const auto [by, bz] = pointOf(table, row, j.body2, j.y2, j.z2);
    gap = std::max(gap, std::hypot(ay - by, az - bz));
  }
  return gap;
}

TEST(MobrikSim, FourBarStaysClosed) {
  const Outcome run = sim({example("fourbar.msf")});
  ASSERT_EQ(run.status, kSimOk) << run.err;
  const auto table = columns(run.out);
  ASSERT_EQ(table.at("t").size(), 502u);
  double gap = 0.0;
  for (std::size_t row = 0; row < table.at("t").size(); ++row) gap = std::max(gap, largestGap(table, row));
  EXPECT_LT(gap, 1e-8);
  // The crank really turns: its angle changes by more than a full turn in 10 s.
  EXPECT_GT(std::fabs(table.at("angle1").back() - table.at("angle1").front()), 2 * kPi);
}

TEST(MobrikSim, AssembleOnlyPrintsClosedPositions) {
  const Outcome run = sim({example("fourbar.msf"), "--assemble"});
  ASSERT_EQ(run.status, kSimOk) << run.err;
  std::istringstream lines(run.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "body,element,y,z,angle");
  // Rows as columns y1, z1, angle1 ... for the gap computation.
  std::map<std::string, std::vector<double>> table;
  while (std::getline(lines, line)) {
    std::istringstream cells(line);
    std::string body, element, y, z, angle;
    std::getline(cells, body, ',');
    std::getline(cells, element, ',');
    std::getline(cells, y, ',');
    std::getline(cells, z, ',');
    std::getline(cells, angle, ',');
    table["y" + body].push_back(std::stod(y));
    table["z" + body].push_back(std::stod(z));
    table["angle" + body].push_back(std::stod(angle));
  }
  ASSERT_EQ(table.size(), 9u);
  EXPECT_LT(largestGap(table, 0), 1e-9);
  // The crank angle is the generalized coordinate and stays as given.
  EXPECT_DOUBLE_EQ(table.at("angle1")[0], -kPi / 6);
}

TEST(MobrikSim, OverridesAndCsvFile) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("mobrik-sim-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string csv = (folder / "out.csv").string();
  const Outcome run = sim({example("pendulum.msf"), "--time", "1", "--frames", "10", "--precision",
                           "1e-4", "--csv", csv});
  ASSERT_EQ(run.status, kSimOk) << run.err;
  EXPECT_EQ(run.out, "");
  std::ifstream file(csv);
  std::stringstream content;
  content << file.rdbuf();
  const auto table = columns(content.str());
  EXPECT_EQ(table.at("t").size(), 12u);  // frame k is last when (k - 1) / 10 s first exceeds 1 s
  EXPECT_FALSE(std::filesystem::exists(csv + ".tmp"));
  std::filesystem::remove_all(folder);
}

TEST(MobrikSim, FailuresHaveTheirExitStatusAndMessage) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("mobrik-sim-bad-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto write = [&](const char* name, const std::string& text) {
    std::ofstream(folder / name) << text;
    return (folder / name).string();
  };
  const std::string header = "Mobrik for Windows\n";
  const std::string empty = write("empty.msf", header + "with end\n");
  const std::string wrongHeader = write("header.msf", "Mobrik\nwith end\n");
  // A rocker and a coupler of 0.2 m cannot close the loop of a 2 m frame with a 1 m crank.
  const std::string openLoop = write(
      "open.msf", header +
                      "with body\nobjtype=1\nwith bd_data\nr3=0.5\n"
                      "with body\nobjtype=1\nwith bd_data\nr2=1;r3=1\n"
                      "with body\nobjtype=1\nwith bd_data\nr2=2;r3=0.1\n"
                      "with body\nobjtype=7\nwith bd_data\nbd2=1;rp2y=-0.5\n"
                      "with body\nobjtype=7\nwith bd_data\nbd1=1;rp1y=0.5;bd2=2;rp2y=-0.1\n"
                      "with body\nobjtype=7\nwith bd_data\nbd1=2;rp1y=0.1;bd2=3;rp2y=0.1\n"
                      "with body\nobjtype=7\nwith bd_data\nrp1x=2;bd2=3;rp2y=-0.1\nwith end\n");
  const std::string badValue =
      write("bad.msf", header + "with body\nobjtype=1\nwith bd_data\nmass=-2\nwith end\n");
  const std::string exploding = write(
      "boom.msf", header +
                      "with body\nobjtype=1\nwith bd_data\nr2=1;mass=1e-5\n"
                      "with body\nobjtype=16\nwith bd_data\nbd2=1\nwith force\nformule=1e308\n"
                      "with main\nftime=1\nwith end\n");

  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {{}, kSimUsage, "no task file"},
      {{empty, "--frames", "0"}, kSimUsage, "--frames 0 is not a number above 0"},
      {{empty, "--time", "abc"}, kSimUsage, "--time abc is not a number above 0"},
      {{empty, "--precision"}, kSimUsage, "--precision needs a value"},
      // The accuracies the options dialog offers, as for a task file's value.
      {{empty, "--precision", "1e-12"}, kSimUsage, "--precision 1e-12 is outside 1e-07 ... 0.01"},
      {{empty, "--precision", "0.1"}, kSimUsage, "--precision 0.1 is outside 1e-07 ... 0.01"},
      {{empty, "--precision", "1e-7", "--assemble"}, kSimOk, ""},
      {{empty, "--csv", (folder / "none" / "out.csv").string()}, kSimFileError,
       "cannot write " + (folder / "none" / "out.csv").string() +
           ": cannot create a temporary file in " + (folder / "none").string() +
           ": No such file or directory"},
      {{empty, "--fast"}, kSimUsage, "unknown option --fast"},
      {{empty, empty}, kSimUsage, "more than one task file"},
      {{(folder / "missing.msf").string()}, kSimFileError,
       "Can not open file! <" + (folder / "missing.msf").string() + ">"},
      {{wrongHeader}, kSimFileError, "Incorrect save file!"},
      {{empty}, kSimNotStarted, "Mechanism is empty!"},
      {{openLoop}, kSimNotStarted,
       "Can not calculate this mechanism. Please, change position and/or sizes of bodies"},
      {{openLoop, "--assemble"}, kSimNotStarted, "Can not calculate this mechanism."},
      {{exploding}, kSimRunFailed, "Can not continue calculate of this mechanism!"},
      {{badValue, "--time", "0.1"}, kSimOk, "warning: Incorrect data!"},
  };
  for (const Case& c : cases) {
    const Outcome run = sim(c.args);
    EXPECT_EQ(run.status, c.status) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  std::filesystem::remove_all(folder);
}

// "-" is the standard output; a link given to --csv stays a link and the file it names gets the
// lines, the same as on the standard output.
TEST(MobrikSim, CsvToTheStandardOutputOrThroughALink) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("mobrik-sim-link-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "runs");
  std::ofstream(folder / "runs" / "pendulum.csv") << "an older run";
  std::filesystem::create_symlink("runs/pendulum.csv", folder / "latest.csv");
  const std::vector<std::string> common{example("pendulum.msf"), "--time", "0.5"};

  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = common;
    args.insert(args.end(), extra.begin(), extra.end());
    return sim(args);
  };
  const Outcome plain = with({});
  const Outcome dash = with({"--csv", "-"});
  const Outcome linked = with({"--csv", (folder / "latest.csv").string()});
  ASSERT_EQ(plain.status, kSimOk) << plain.err;
  ASSERT_EQ(dash.status, kSimOk) << dash.err;
  ASSERT_EQ(linked.status, kSimOk) << linked.err;
  EXPECT_EQ(columns(plain.out).at("t").size(), 27u);  // 50 frames per second to just past 0.5 s
  EXPECT_EQ(dash.out, plain.out);
  EXPECT_EQ(linked.out, "");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "latest.csv"));
  std::ifstream file(folder / "runs" / "pendulum.csv");
  std::stringstream content;
  content << file.rdbuf();
  EXPECT_EQ(content.str(), plain.out);
  std::filesystem::remove_all(folder);
}

// Two tasks written by hand, each with a closed-form motion:
//  - a 2 kg slider on a horizontal guide, held by a spring of 50 N/m and free length 1 m from the
//    ground point (-1, 0), released 0.3 m out of balance: y = 0.3 cos(5 t), since
//    omega = sqrt(50 / 2) = 5 rad/s;
//  - a free 2 kg brick without gravity, pushed from the origin along X by the formula kf*t with
//    kf = 3 from the constants file: y'' = 3 t / 2, so y = 1 + t^3 / 4.
TEST(MobrikSim, HandWrittenTasksFollowTheirClosedForms) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("mobrik-sim-hand-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "constfil") << "g = 9.81 ; gravity\nkf = 3 ; slope of the push, N/s\n";
  std::ofstream(folder / "slider.msf")
      << "Mobrik for Windows\nwith main\nftime=2.5; fprecision=1e-7; fframe=20\n"
         "with body\nobjtype=1\nwith bd_data\nr2=0.3; r3=0; mass=2; ix=0.1\n"
         "with body\nobjtype=8\nwith bd_data\nbd1=0; bd2=1; angle1=0; angle2=0\n"
         "with body\nobjtype=4\nwith bd_data\nbd1=0; rp1x=-1; bd2=1; cz=50; l0=1\nwith end\n";
  std::ofstream(folder / "push.msf")
      << "Mobrik for Windows\nwith main\nftime=2; fprecision=1e-7; grav=false\n"
         "with body\nobjtype=1\nwith bd_data\nr2=1; mass=2; ix=0.1\n"
         "with body\nobjtype=16\nwith bd_data\nbd1=0; bd2=1\nwith force\nformule=kf*t\n"
         "with end\n";
  struct Case {
    const char* task;
    std::function<double(double)> y;
  };
  const Case cases[] = {{"slider.msf", [](double t) { return 0.3 * std::cos(5 * t); }},
                        {"push.msf", [](double t) { return 1 + t * t * t / 4; }}};
  for (const Case& c : cases) {
    std::ostringstream out, err;
    setenv("MOBRIK_DATA_DIR", folder.c_str(), 1);
    const std::vector<std::string> args{(folder / c.task).string()};
    ASSERT_EQ(RunSimCommand(args, out, err), kSimOk) << c.task << ": " << err.str();
    EXPECT_EQ(err.str(), "") << c.task;
    const auto table = columns(out.str());
    const auto& t = table.at("t");
    ASSERT_GT(t.size(), 40u) << c.task;
    for (std::size_t i = 0; i < t.size(); ++i) {
      EXPECT_NEAR(table.at("y1")[i], c.y(t[i]), 1e-5) << c.task << " at t=" << t[i];
      EXPECT_NEAR(table.at("z1")[i], 0.0, 1e-9) << c.task;
    }
  }
  std::filesystem::remove_all(folder);
}

TEST(MobrikSim, HelpGoesToTheStandardOutput) {
  const Outcome run = sim({"--help"});
  EXPECT_EQ(run.status, kSimOk);
  EXPECT_NE(run.out.find("usage: mobrik-sim TASK.msf"), std::string::npos);
}

}  // namespace
}  // namespace mobrik
