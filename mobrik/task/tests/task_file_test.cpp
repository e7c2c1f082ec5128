// Task files: the statement syntax, every element kind, round trips of generated tasks, and a
// table of malformed files that are each reported and repaired.
#include "task/task_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "model/element_fields.h"
#include "task_generator.h"

namespace mobrik {
namespace {

// The same π the quarter turn in the pendulum file is written with, so comparisons with it can be
// exact.
constexpr double kPi = 3.141592653589793;

// Every readable task begins with this exact header line; tests pass only the body.
std::string file(const std::string& body) { return "Mobrik for Windows\n" + body; }

// Reads from text in memory, so the tests need no files on disk.
TaskFileReport read(const std::string& text, TMechanism& task) { return ReadTaskText(text, task); }

TEST(ReadTask, HeaderAndEndOnlyIsAnEmptyTask) {
  TMechanism task;
  // The brick makes the task non-empty, so an element count of 0 afterwards shows that reading
  // clears the task before it fills it.
  task.AddElement(std::make_unique<TBrick>());  // the reader starts from an empty task
  const TaskFileReport report = read(file("with end\n"), task);
  EXPECT_FALSE(report.failure);
  EXPECT_FALSE(report.incorrectData);
  EXPECT_EQ(task.ElementCount(), 0);
  EXPECT_TRUE(task.options.fdelay2real);  // no key: a read task runs in real time
}

TEST(ReadTask, WrongHeaderOrMissingFileReadsNothing) {
  TMechanism task;
  task.AddElement(std::make_unique<TBrick>());
  // A lower-case header, an empty text and a trailing blank are all refused: the header must match
  // exactly.
  for (const std::string& text : {std::string("mobrik for windows\nwith end\n"), std::string(""),
                                   std::string("Mobrik for Windows \nwith end\n")}) {
    const TaskFileReport report = read(text, task);
    ASSERT_TRUE(report.failure);
    EXPECT_EQ(report.failure->english, "Incorrect save file!");
    EXPECT_EQ(report.failure->russian, "Испорченный заголовок файла!");
  }
  // A refused header leaves the task as it was: the brick added above is still its only element.
  EXPECT_EQ(task.ElementCount(), 1);

  const TaskFileReport missing = ReadTask("/nonexistent/task.msf", task);
  ASSERT_TRUE(missing.failure);
  // The message carries the path in angle brackets.
  EXPECT_EQ(missing.failure->english, "Can not open file! </nonexistent/task.msf>");
}

// A pendulum on a rotational joint with a graph torque, written by hand with comments, several
// statements per line, Windows line ends and blanks around keys and values.
const char* kPendulumFile =
    "Mobrik for Windows\r\n"
    "with main\r\n"
    "ftime = 5; fframe=50 ;fprecision=1e-5; grav=yes; prompt=true\r\n"
    "$ grav is off: only 'true' is true ; fautorun=true\r\n"  // the comment ends at ';'
    "$ a comment without its semicolon hides the rest of the line fautorun=false\r\n"
    "centerx0=300;coefscale0=80\r\n"
    "with body\r\n"
    "objtype=3\r\n"
    "with bd_data\r\n"
    "r2=0.5; r3=-1; mass=2; ix=0.5; ang=-1.5707963267948966; l=1.2; rb=0.15; rs=0.05\r\n"
    "with body\r\n"
    "objtype=7\r\n"
    "with bd_data\r\n"
    "general=1; bd1=0; bd2=1; rp1x=0.5; rp1y=0.2; rp2x=-0.6; rp2y=0; v0_=1.5; visualkoef=2\r\n"
    "with body\r\n"
    "objtype=25\r\n"
    "with bd_data\r\n"
    "torqueowner=2\r\n"
    "with force\r\n"
    "remark=my_torque; x_real=0.5; y_pixls=25; fconnecttype=polygon; argument=_t_\r\n"
    "x_pixls=30; npt=4\r\n"
    "0 0\r\n"
    "1 1\r\n"
    "2\t4\r\n"
    " 3 9 \r\n"
    "with graphwindow\r\n"
    "minx=0; maxx=6; miny=-2; maxy=2; nr1=1; typ_o1=8; ang_int1=1; color1=255; variable=0\r\n"
    "with end\r\n";

// Checks the statement syntax of the hand-written file: values after a comment closed by ';' are
// read, values after an unclosed comment are not, and blanks, tabs and CRLF line ends are
// accepted.
TEST(ReadTask, HandWrittenPendulum) {
  TMechanism task;
  const TaskFileReport report = read(kPendulumFile, task);
  EXPECT_FALSE(report.failure);
  EXPECT_FALSE(report.incorrectData) << (report.details.empty() ? "" : report.details[0]);
  ASSERT_EQ(task.ElementCount(), 3);
  EXPECT_EQ(task.options.ftime, 5.0);
  EXPECT_EQ(task.options.fframe, 50.0);
  EXPECT_EQ(task.options.fprecision, 1e-5);
  // grav=yes reads as false: only the word "true" turns a flag on.
  EXPECT_FALSE(task.options.grav);
  // fautorun=true follows a comment closed by ';', so it is read; the fautorun=false later on is
  // inside an unclosed comment and ignored.
  EXPECT_TRUE(task.options.fautorun);
  EXPECT_EQ(task.mainView.centerx0, 300);

  const TPendulum* pendulum = task.ElementAs<TPendulum>(1);
  ASSERT_NE(pendulum, nullptr);
  EXPECT_EQ(pendulum->mass, 2.0);
  EXPECT_EQ(pendulum->ix, 0.5);
  EXPECT_EQ(pendulum->ang, -kPi / 2);
  EXPECT_EQ(pendulum->l, 1.2);
  // The expected 40 pixels matches r2=0.5 times coefscale0=80, added to centerx0=300.
  EXPECT_EQ(pendulum->locx, 300 + 40);  // recomputed from the position and the main view

  const TRotateHinge* hinge = task.ElementAs<TRotateHinge>(2);
  ASSERT_NE(hinge, nullptr);
  EXPECT_TRUE(hinge->general);
  EXPECT_EQ(hinge->bd2, 1);
  EXPECT_EQ(hinge->rp1x, 0.5);
  EXPECT_EQ(hinge->rp2x, -0.6);
  EXPECT_EQ(hinge->v0_, 1.5);
  // The torque's torqueowner=2 attaches it to the hinge, element 2.
  EXPECT_EQ(task.TorqueCount(2), 1);

  const TGraphicTorque* torque = task.ElementAs<TGraphicTorque>(3);
  ASSERT_NE(torque, nullptr);
  // The underscore written in the file reads back as a blank.
  EXPECT_EQ(torque->element.remark, "my torque");
  EXPECT_EQ(torque->element.connection, GraphConnection::Polygon);
  EXPECT_EQ(torque->element.argument, GraphArgument::T);
  EXPECT_EQ(torque->element.x_real, 0.5);
  EXPECT_EQ(torque->element.x_pixls, 30);
  // The tab-separated and blank-padded point lines give the same points as the plain ones.
  EXPECT_EQ(torque->element.Points(),
            (std::vector<TGraphicElement::Point>{{0, 0}, {1, 1}, {2, 4}, {3, 9}}));

  ASSERT_EQ(task.graphWindows.size(), 1u);
  EXPECT_EQ(task.graphWindows[0].maxx, 6.0);
  // The default range is taken from the range read from the file.
  EXPECT_EQ(task.graphWindows[0].defaultMaxx, 6.0);
  EXPECT_EQ(task.graphWindows[0].variable1.typ_o, 8);
  EXPECT_EQ(task.graphWindows[0].variable1.color, 255);
}

TEST(ReadTask, ElementsPublishTheirDimensions) {
  TMechanism task;
  // Both constants start at 1; reading the file must overwrite them.
  task.Constants() = ParseConstants("lpend=1\nkoef=1\n");
  read(kPendulumFile, task);
  // The expected values match the pendulum's l=1.2 and the hinge's visualkoef=2.
  EXPECT_EQ(task.Constants().Lookup("lpend"), 1.2);
  EXPECT_EQ(task.Constants().Lookup("koef"), 2.0);
}

TEST(ReadTask, ForwardReferencesAndOlderJointCodes) {
  TMechanism task;
  const TaskFileReport report = read(file(
      "with body\nobjtype=5\nwith bd_data\nbd1=2;bd2=3\n"
      "with body\nobjtype=1\nwith body\nobjtype=2\nwith end\n"), task);
  EXPECT_FALSE(report.incorrectData);
  const TRotateHinge* hinge = task.ElementAs<TRotateHinge>(1);
  ASSERT_NE(hinge, nullptr);
  EXPECT_EQ(hinge->bd1, 2);
  EXPECT_EQ(hinge->bd2, 3);
}

TEST(ReadTask, RussianRemarkInWindows1251) {
  TMechanism task;
  // "Тяга_вверх" (thrust up) in Windows-1251.
  const TaskFileReport report = read(
      file("with body\nobjtype=16\nwith force\nremark=\xD2\xFF\xE3\xE0_\xE2\xE2\xE5\xF0\xF5;"
           "formule=2*x\nwith end\n"),
      task);
  EXPECT_FALSE(report.incorrectData);
  const TAnaliticForce* force = task.ElementAs<TAnaliticForce>(1);
  ASSERT_NE(force, nullptr);
  // The underscore becomes a blank here too, and the bytes are converted to the text the element
  // holds.
  EXPECT_EQ(force->element.remark, "Тяга вверх");
  EXPECT_EQ(force->element.formula, "2*x");
  // Writing restores the same bytes, with the blank written back as an underscore.
  EXPECT_NE(WriteTaskText(task).find("remark=\xD2\xFF\xE3\xE0_\xE2\xE2\xE5\xF0\xF5\n"),
            std::string::npos);
}

// A formula typed with a decimal comma (where the comma is the separator) is stored with the
// point, and a file written that way reads with the point, so it runs the same everywhere.
TEST(TaskFile, FormulasAreStoredWithADecimalPoint) {
  TMechanism task;
  const TaskFileReport report =
      read(file("with body\nobjtype=16\nwith force\nformule=0,5*t+1,25e-1\nwith end\n"), task);
  EXPECT_FALSE(report.incorrectData);
  const auto* read = task.ElementAs<TAnaliticForce>(1);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->element.formula, "0.5*t+1.25e-1");
  // With 2 as the first argument, 0.5*2+0.125 gives 1.125, so the converted formula evaluates as
  // numbers with a decimal point.
  EXPECT_EQ(read->element.ForceValue(2.0, 0.0, 0.0, nullptr), 1.125);

  auto force = std::make_unique<TAnaliticForce>();
  force->element.formula = "2,5 * x";
  task.AddElement(std::move(force));
  const std::string text = WriteTaskText(task);
  EXPECT_NE(text.find("formule=2.5*x\n"), std::string::npos) << text;
  // No comma appears anywhere in the written text, so the formula set in memory with a comma was
  // converted on writing too.
  EXPECT_EQ(text.find(','), std::string::npos) << text;
}

TEST(TaskFile, GeneratedTasksSurviveAWriteAndARead) {
  // 200 seeds of the generator give 200 different tasks that must each survive a round trip.
  for (unsigned seed = 1; seed <= 200; ++seed) {
    TMechanism task;
    testing::GenerateTask(seed, task);
    const std::string written = WriteTaskText(task);
    TMechanism back;
    const TaskFileReport report = read(written, back);
    ASSERT_FALSE(report.incorrectData) << "seed " << seed << ": " << report.details.front();
    // Every value is written, so equal texts mean equal tasks.
    ASSERT_EQ(WriteTaskText(back), written) << "seed " << seed;
    ASSERT_EQ(back.ElementCount(), task.ElementCount());
    for (int n = 1; n <= task.ElementCount(); ++n) {
      EXPECT_EQ(back.Element(n)->KindCode(), task.Element(n)->KindCode());
      EXPECT_EQ(back.Element(n)->r2, task.Element(n)->r2);
      // Only elements that are bodies have an inertia to compare.
      if (const TBody* body = task.Body(n)) {
        EXPECT_EQ(back.Body(n)->ix, body->ix);
      }
    }
    EXPECT_EQ(back.options, task.options);
    EXPECT_EQ(back.graphWindows, task.graphWindows);
    EXPECT_EQ(back.animWindows, task.animWindows);
  }
}

// Every field of every kind's table is written and read back: each gets a value other than its
// default (inside its dialog range), and the task read from the file holds it.
TEST(TaskFile, EveryFieldOfEveryKindSurvivesAWriteAndARead) {
  // Every kind with a field table is covered, and the fields are filled from that same table, so a
  // field added to a table is tested without changing this test.
  const int kinds[] = {kBrickKind,        kWheelKind,         kPendulumKind,
                       kSpringKind,       kRotateHingeKind,   kTranslationalHingeKind,
                       kGraphicForceKind, kAnaliticForceKind, kAnaliticTorqueKind,
                       kGraphicTorqueKind};
  for (int kind : kinds) {
    TMechanism task;
    // Elements 1 and 2 give the element under test a valid body to reference and a joint to own a
    // torque, so the read does not repair those references away.
    task.AddElement(CreateElement(kBrickKind));        // 1: a body to join
    task.AddElement(CreateElement(kRotateHingeKind));  // 2: a joint for a torque
    std::unique_ptr<TMechanicObject> element = CreateElement(kind);
    int changed = 0;
    for (const TElementField& field : ElementFields(kind)) {
      switch (field.type) {
        case FieldType::Real: {
          const ValueRange range = StoredRange(field);
          const bool bounded = field.check == FieldCheck::Clamp || field.check == FieldCheck::Wrap;
          // A clamped or wrapped field gets a value 30% into its stored range (plus a small offset
          // to move off round values), so the read does not change it; other fields get 0.7 plus a
          // step that differs per field, so no two share a value.
          field.access.set(*element, bounded ? range.min + 0.3 * (range.max - range.min) + 1e-3
                                             : 0.7 + 0.01 * ++changed);
          break;
        }
        case FieldType::Integer:
          // A Keep integer gets the top of its range, which is still valid; any other integer gets
          // 321.
          field.access.set(*element, field.check == FieldCheck::Keep ? field.range.max : 321);
          break;
        case FieldType::Reference:
          field.access.set(*element, field.key == "torqueowner" ? 2 : 1);
          break;
        // A flag is set to 1.
        case FieldType::Flag: field.access.set(*element, 1); break;
        case FieldType::Remark: field.access.setText(*element, "my remark"); break;
        case FieldType::Formula: field.access.setText(*element, "3*t+x"); break;
        case FieldType::Choice:
          // The last choice is the one furthest from a first-choice default.
          field.access.set(*element, static_cast<double>(field.choices.size() - 1));
          break;
        case FieldType::Points:
          // Four points with rising abscissas, so the read has no reason to sort or drop any of
          // them.
          ASSERT_TRUE(GraphicElementOf(*element)->SetPoints({{0, 1}, {1, 2}, {2, 0.5}, {4, -1}}));
          break;
      }
    }
    const TMechanicObject& original = *element;
    task.AddElement(std::move(element));

    TMechanism back;
    const TaskFileReport report = ReadTaskText(WriteTaskText(task), back);
    ASSERT_FALSE(report.incorrectData) << kind << ": " << report.details.front();
    // The element under test is the third one, after the brick and the hinge.
    const TMechanicObject& read = *back.Element(3);
    ASSERT_EQ(read.KindCode(), kind);
    for (const TElementField& field : ElementFields(kind)) {
      // The screen position is recomputed from the position and the view when a file is read.
      if (field.key == "locx" || field.key == "locy") continue;
      if (field.access.get != nullptr) {
        EXPECT_EQ(field.access.get(read), field.access.get(original)) << kind << " " << field.key;
        if (field.defaultValue) {
          // A field that was never written would read back as its default; this check fails for it
          // even where the default happened to be the value set.
          EXPECT_NE(field.access.get(read), *field.defaultValue) << kind << " " << field.key;
        }
      } else if (field.access.getText != nullptr) {
        EXPECT_EQ(field.access.getText(read), field.access.getText(original)) << field.key;
      }
    }
    if (const TGraphicElement* graph = GraphicElementOf(read)) {
      EXPECT_EQ(graph->Points(), GraphicElementOf(original)->Points());
    }
  }
}

TEST(TaskFile, WriteTaskReplacesTheFileAndReadsBack) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("mobrik-task-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "t.msf";
  { std::ofstream(path) << "old content"; }
  TMechanism task;
  testing::GenerateTask(7, task);
  EXPECT_FALSE(WriteTask(path, task));
  // The save leaves no NAME.tmp beside the file.
  EXPECT_FALSE(std::filesystem::exists(folder / "t.msf.tmp"));
  TMechanism back;
  EXPECT_FALSE(ReadTask(path, back).failure);
  // Equal written texts mean the file on disk holds the whole task.
  EXPECT_EQ(WriteTaskText(back), WriteTaskText(task));
  const auto failure = WriteTask(folder / "missing" / "t.msf", task);
  ASSERT_TRUE(failure);
  // The message names the file and the reason.
  EXPECT_EQ(failure->english, "Can not save file! <" + (folder / "missing" / "t.msf").string() +
                                  ">: cannot create a temporary file in " +
                                  (folder / "missing").string() + ": No such file or directory");
  // The folder is removed only if every assertion above passed.
  std::filesystem::remove_all(folder);
}

// ---- malformed files: each is reported once as "Incorrect data!", none crashes, and the value
// is repaired as stated.

struct Malformed {
  // Named in every failure message, so the failing case can be found.
  const char* what;
  // Appended after a brick, so element 1 always exists for references and body checks.
  std::string body;  // follows a brick, element 1
  // Checks the repaired values in the task that was read.
  std::function<void(const TMechanism&)> check;
};

TEST(ReadTask, MalformedFilesAreReportedAndRepaired) {
  const std::string brick = "with body\nobjtype=1\nwith bd_data\n";
  const std::string graph = "with body\nobjtype=9\nwith force\n";
  auto points = [](const TMechanism& t, int n) {
    return t.ElementAs<TGraphicForce>(n)->element.Points();
  };
  const Malformed cases[] = {
      {"negative mass", "mass=-1\n", [](const TMechanism& t) { EXPECT_EQ(t.Body(1)->mass, 1e-5); }},
      {"mass not a number", "mass=nan\n",
       [](const TMechanism& t) { EXPECT_EQ(t.Body(1)->mass, 1e-5); }},
      {"mass with garbage", "mass=2.5kg\n",
       [](const TMechanism& t) { EXPECT_EQ(t.Body(1)->mass, 2.5); }},
      {"zero inertia", "a=2;b=1;mass=3;ix=0\n",
       [](const TMechanism& t) { EXPECT_DOUBLE_EQ(t.Body(1)->ix, 1.25); }},
      {"brick too long", "a=1e9\n",
       [](const TMechanism& t) { EXPECT_EQ(t.ElementAs<TBrick>(1)->a, 100.0); }},
      {"direction below 0", "angv=-1.5707963267948966\n",
       [](const TMechanism& t) { EXPECT_DOUBLE_EQ(t.Body(1)->angv, 1.5 * kPi); }},
      {"malformed integer", "xcl=12.5\n", [](const TMechanism& t) { EXPECT_EQ(t.Element(1)->xcl, 234); }},
      {"unknown kind keeps its place",
       "with body\nobjtype=12\nwith body\nobjtype=7\nwith bd_data\nbd2=1\n",
       [](const TMechanism& t) {
         // An unknown kind still takes a place, so the joint stays element 3 and later references
         // keep their numbers.
         ASSERT_EQ(t.ElementCount(), 3);
         EXPECT_EQ(t.Element(2)->KindCode(), 12);
         EXPECT_EQ(t.ElementAs<TRotateHinge>(3)->bd2, 1);
       }},
      {"kind not a number", "with body\nobjtype=brick\n",
       [](const TMechanism& t) { EXPECT_EQ(t.ElementCount(), 2); }},
      {"body beyond the elements", "with body\nobjtype=4\nwith bd_data\nbd1=9;bd2=1\n",
       [](const TMechanism& t) {
         // Body 9 does not exist, so that end is cleared to 0 while the valid end 1 is kept.
         EXPECT_EQ(t.ElementAs<TSpring>(2)->bd1, 0);
         EXPECT_EQ(t.ElementAs<TSpring>(2)->bd2, 1);
       }},
      {"joint to a spring", "with body\nobjtype=4\nwith body\nobjtype=7\nwith bd_data\nbd1=2\n",
       [](const TMechanism& t) { EXPECT_EQ(t.ElementAs<TRotateHinge>(3)->bd1, 0); }},
      {"torque owned by a brick", "with body\nobjtype=24\nwith bd_data\ntorqueowner=1\n",
       [](const TMechanism& t) { EXPECT_EQ(t.ElementAs<TCustomTorque>(2)->torqueowner, 0); }},
      {"disk type 5", "with body\nobjtype=2\nwith bd_data\nwtype=5\n",
       [](const TMechanism& t) { EXPECT_EQ(t.ElementAs<TWheel>(2)->wtype, TWheel::kDisk); }},
      {"fframe 0", "with main\nfframe=0\n",
       [](const TMechanism& t) { EXPECT_EQ(t.options.fframe, 10.0); }},
      {"fframe negative", "with main\nfframe=-25\n",
       [](const TMechanism& t) { EXPECT_EQ(t.options.fframe, 10.0); }},
      {"fprecision 0", "with main\nfprecision=0\n",
       [](const TMechanism& t) { EXPECT_EQ(t.options.fprecision, 1e-7); }},
      {"ftime beyond its limit", "with main\nftime=1000\n",
       [](const TMechanism& t) { EXPECT_EQ(t.options.ftime, 100.0); }},
      {"frame limits upside down", "with main\nfframemin=50;fframemax=20;fframe=30\n",
       [](const TMechanism& t) {
         // Upside-down frame limits are reset to 10 and 100; the frame 30 lies between them and is
         // kept.
         EXPECT_EQ(t.options.fframemin, 10);
         EXPECT_EQ(t.options.fframemax, 100);
         EXPECT_EQ(t.options.fframe, 30.0);
       }},
      {"scale 0", "with main\ncoefscale0=0\n",
       [](const TMechanism& t) { EXPECT_EQ(t.mainView.coefscale0, 112); }},
      {"window state 7", "with animwindow\nwindowstate=7\n",
       [](const TMechanism& t) { EXPECT_EQ(t.animWindows.at(0).placement.windowstate, 0); }},
      {"negative point count", graph + "npt=-3\n",
       [&](const TMechanism& t) { EXPECT_EQ(points(t, 2).size(), 5u); }},
      {"huge point count", graph + "npt=2000000000\n0 0\n1 1\n2 4\n3 9\nwith end\n",
       [&](const TMechanism& t) { EXPECT_EQ(points(t, 2).size(), 4u); }},
      {"two points", graph + "npt=2\n0 0\n1 1\n",
       [&](const TMechanism& t) { EXPECT_EQ(points(t, 2).size(), 2u); }},
      {"points out of order", graph + "npt=4\n3 9\n0 0\n2 4\n1 1\n",
       [&](const TMechanism& t) {
         // The points are sorted by abscissa.
         EXPECT_EQ(points(t, 2), (std::vector<TGraphicElement::Point>{{0, 0}, {1, 1}, {2, 4}, {3, 9}}));
       }},
      {"repeated abscissa", graph + "npt=5\n0 0\n1 1\n1 5\n2 4\n3 9\n",
       [&](const TMechanism& t) {
         // Of the two points with abscissa 1, only the first is kept.
         EXPECT_EQ(points(t, 2), (std::vector<TGraphicElement::Point>{{0, 0}, {1, 1}, {2, 4}, {3, 9}}));
       }},
      {"a point line that is none", graph + "npt=4\n0 0\n1 one\nfconnecttype=polygon\n",
       [&](const TMechanism& t) {
         // Reading points stops at the first line that is not a pair of numbers, and that line is
         // read as a statement, so fconnecttype still takes effect.
         EXPECT_EQ(points(t, 2).size(), 1u);
         EXPECT_EQ(t.ElementAs<TGraphicForce>(2)->element.connection, GraphConnection::Polygon);
       }},
      {"unknown argument", graph + "argument=_q_\n",
       [](const TMechanism& t) {
         EXPECT_EQ(t.ElementAs<TGraphicForce>(2)->element.argument, GraphArgument::X);
       }},
      {"graph scale 0", graph + "x_real=0\n",
       [](const TMechanism& t) { EXPECT_EQ(t.ElementAs<TGraphicForce>(2)->element.x_real, 1.0); }},
      {"graph range upside down", "with graphwindow\nminx=5;maxx=1;miny=3;maxy=3\n",
       [](const TMechanism& t) {
         const GraphWindowData& w = t.graphWindows.at(0);
         EXPECT_EQ(w.minx, 0.0);
         // An empty or upside-down range is reset to 0..11 for x, and to a range ending at 1 for
         // y.
         EXPECT_EQ(w.maxx, 11.0);
         EXPECT_EQ(w.defaultMaxx, 11.0);
         EXPECT_EQ(w.maxy, 1.0);
       }},
      // Each end is a number, but the width overflows: no tick could be computed for it.
      {"graph range wider than any number", "with graphwindow\nminx=-1e308;maxx=1e308\n",
       [](const TMechanism& t) {
         EXPECT_EQ(t.graphWindows.at(0).minx, 0.0);
         EXPECT_EQ(t.graphWindows.at(0).defaultMaxx, 11.0);
       }},
      {"graph of a missing body", "with graphwindow\nnr1=7;typ_o2=11\n",
       [](const TMechanism& t) {
         // Variable 1 names a body that does not exist, and the bad type of variable 2 is cleared
         // as well.
         EXPECT_EQ(t.graphWindows.at(0).variable1.nr, 0);
         EXPECT_EQ(t.graphWindows.at(0).variable2.typ_o, 0);
       }},
      {"abscissa of an unset variable", "with graphwindow\nnr1=1;variable=2\n",
       [](const TMechanism& t) { EXPECT_EQ(t.graphWindows.at(0).variable, 0); }},
      // A variable as abscissa has the other one plotted against it: both must be set, as the
      // graph dialog requires ("Variable 2 is not initialize!").
      {"variable 1 as abscissa, variable 2 unset", "with graphwindow\nnr1=1;variable=1\n",
       [](const TMechanism& t) { EXPECT_EQ(t.graphWindows.at(0).variable, 0); }},
      {"variable 2 as abscissa, variable 1 unset", "with graphwindow\nnr2=1;variable=2\n",
       [](const TMechanism& t) { EXPECT_EQ(t.graphWindows.at(0).variable, 0); }},
  };
  // Each case must be read without a failure, flagged as incorrect data with at least one detail,
  // and then pass its own check.
  for (const Malformed& c : cases) {
    TMechanism task;
    // The trailing line end closes a body written without one.
    const TaskFileReport report = read(file(brick + c.body + "\n"), task);
    EXPECT_FALSE(report.failure) << c.what;
    EXPECT_TRUE(report.incorrectData) << c.what;
    EXPECT_FALSE(report.details.empty()) << c.what;
    c.check(task);
  }
}

TEST(ReadTask, VariableAbscissaWithBothVariablesSet) {
  TMechanism task;
  // The valid counterpart of the abscissa cases above: both variables are set, so variable=1 is
  // kept.
  const TaskFileReport report = read(
      file("with body\nobjtype=1\nwith graphwindow\nnr1=1;typ_o1=0;nr2=1;typ_o2=2;variable=1\n"
           "with end\n"),
      task);
  EXPECT_FALSE(report.incorrectData);
  EXPECT_EQ(task.graphWindows.at(0).variable, 1);
}

TEST(ReadTask, ElementDataOutsideAnElementIsSkippedAndReported) {
  TMechanism task;
  const TaskFileReport report =
      read(file("with bd_data\nmass=3\nwith force\nremark=x\nwith body\nobjtype=1\nwith end\n"),
           task);
  EXPECT_TRUE(report.incorrectData);
  ASSERT_EQ(task.ElementCount(), 1);
  EXPECT_EQ(task.Body(1)->mass, 1.0);
}

TEST(ReadTask, FileWithoutEndStopsAtTheEndAndIsReported) {
  TMechanism task;
  // The text ends without "with end"; what was read up to there is kept, so the mass is 3.
  const TaskFileReport report = read(file("with body\nobjtype=1\nwith bd_data\nmass=3"), task);
  EXPECT_TRUE(report.incorrectData);
  ASSERT_EQ(task.ElementCount(), 1);
  EXPECT_EQ(task.Body(1)->mass, 3.0);
}

TEST(ReadTask, SectionsWithoutContentAndUnknownKeysAreQuiet) {
  TMechanism task;
  const TaskFileReport report = read(
      file("with gr_chain\nfoo=1\nwith axes\nwith grvar\nwith gr_obj\nwith main\nunknown=3;"
           "ftime=7\nwithout blanks is a key\nwith end\nwith body\nobjtype=1\n"),
      task);
  EXPECT_FALSE(report.incorrectData);
  EXPECT_EQ(task.options.ftime, 7.0);
  // Reading stops at "with end", so the body after it is not added.
  EXPECT_EQ(task.ElementCount(), 0);  // nothing after "with end" is read
}

TEST(ReadTask, IncorrectDataMessage) {
  EXPECT_EQ(IncorrectDataMessage().english, "Incorrect data!");
  EXPECT_EQ(IncorrectDataMessage().russian, "Некорректный файл исходных данных!");
}

}  // namespace
}  // namespace mobrik
