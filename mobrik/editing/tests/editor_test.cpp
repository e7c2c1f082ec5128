// The placing state machine driven by synthetic events, with a host that records what the
// editor asks and answers as a test says.  The main view is the default one: origin at pixel
// (234, 140), 112 pixels per metre, so pixel (234 + 112 y, 140 - 112 z) is the plane point (y, z).
#include "editing/editor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <numbers>
#include <string>

#include "editing/edit_actions.h"
#include "editing/element_edits.h"

namespace mobrik {
namespace {

constexpr double kScale = 112.0;
double px(double y) { return 234.0 + kScale * y; }
double py(double z) { return 140.0 - kScale * z; }

class FakeHost : public TEditorHost {
 public:
  bool LessonGate(int code) override {
    codes.push_back(code);
    if (expected && *expected != code) {
      ++refusals;
      return false;
    }
    return true;
  }
  void ShowMessage(const LocalText& text, MessageIcon) override {
    messages.push_back(text.english);
  }
  bool AskYesNo(const LocalText& text) override {
    questions.push_back(text.english);
    return yes;
  }
  EditResult EditElement(int number, bool added) override {
    edited.push_back({number, added});
    if (onEdit) onEdit(number);
    return editResult;
  }
  void ShowJointMenu(int joint) override { menus.push_back(joint); }
  std::optional<PlanePoint> AskPoint(const PlanePoint&) override { return typedPoint; }
  void AutoAssemble() override { ++assemblies; }
  void ElementsChanged(bool modified) override {
    ++changes;
    if (modified) ++modifications;
  }
  void EditStateChanged() override {}
  Language InterfaceLanguage() const override { return language; }

  std::optional<int> expected;  // a lesson step expecting this code
  int refusals = 0;
  std::vector<int> codes;
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  bool yes = true;
  std::vector<std::pair<int, bool>> edited;
  std::function<void(int)> onEdit;
  EditResult editResult = EditResult::Applied;
  std::vector<int> menus;
  std::optional<PlanePoint> typedPoint;
  int assemblies = 0;
  int changes = 0;
  int modifications = 0;
  Language language = Language::English;
};

class EditorTest : public ::testing::Test {
 protected:
  void click(double y, double z) {
    editor.MouseMove(px(y), py(z));
    editor.LeftPress(px(y), py(z));
  }
  // A body of `kind` put down at (y, z).
  int placeBody(int kind, double y, double z) {
    EXPECT_TRUE(editor.AddElement(kind));
    EXPECT_EQ(editor.Mode(), EditMode::PlaceBody);
    click(y, z);
    return task.ElementCount();
  }
  // A connector from the point (y1, z1) of what is there to (y2, z2); the bodies are chosen by
  // clicking at their centres.
  int connect(int kind, double b1y, double b1z, double y1, double z1, double b2y, double b2z,
              double y2, double z2) {
    EXPECT_TRUE(editor.AddElement(kind));
    click(b1y, b1z);
    click(y1, z1);
    if (kind == kTranslationalHingeKind) click(y1 + 1.0, z1);
    click(b2y, b2z);
    click(y2, z2);
    if (kind == kTranslationalHingeKind) click(y2 + 1.0, z2);
    return task.ElementCount();
  }

  TMechanism task;
  FakeHost host;
  TEditor editor{task, host};
};

TEST_F(EditorTest, ABodyFollowsTheMouseAndIsPutDownByAClick) {
  ASSERT_TRUE(editor.AddElement(kPendulumKind));
  EXPECT_EQ(editor.StatusText().english, "Choose the placement of the body");
  EXPECT_EQ(editor.StatusText().russian, "Выберите положение тела");
  EXPECT_TRUE(editor.DrawsPlacing());
  editor.MouseMove(px(0.5), py(-0.25));
  EXPECT_DOUBLE_EQ(task.Element(1)->r2, 0.5);
  EXPECT_DOUBLE_EQ(task.Element(1)->r3, -0.25);
  editor.LeftPress(px(1.0), py(2.0));
  EXPECT_EQ(editor.Mode(), EditMode::Idle);
  EXPECT_TRUE(editor.StatusText().english.empty());
  EXPECT_DOUBLE_EQ(task.Element(1)->r2, 1.0);
  EXPECT_DOUBLE_EQ(task.Element(1)->r3, 2.0);
  EXPECT_EQ(task.Element(1)->locx, 346);
  EXPECT_EQ(task.Element(1)->locy, -84);
  EXPECT_EQ(host.codes, (std::vector<int>{action::kAddPendulum, action::kBodyPlaced}));
  EXPECT_EQ(host.assemblies, 1);
  EXPECT_TRUE(host.edited.empty());  // a body's dialog does not open by itself
}

// The pendulum of a first lesson: a pendulum, a rotational joint from the ground to it, and an
// analytic torque in that joint.
TEST_F(EditorTest, PendulumOnARotationalJointWithATorque) {
  const int pendulum = placeBody(kPendulumKind, 0.0, -0.5);
  ASSERT_TRUE(editor.AddElement(kRotateHingeKind));
  EXPECT_EQ(editor.StatusText().english, "Choose the first body");
  EXPECT_FALSE(editor.DrawsPlacing());
  click(2.0, 2.0);  // empty space: the ground
  EXPECT_EQ(editor.Mode(), EditMode::FirstPoint);
  EXPECT_EQ(editor.StatusText().english, "Choose body-fixed point (F4-exactly)");
  click(0.0, 0.0);
  EXPECT_EQ(editor.Mode(), EditMode::SecondBody);
  EXPECT_EQ(editor.StatusText().english, "Choose the second body");
  ASSERT_TRUE(editor.AnchorPoint());
  EXPECT_DOUBLE_EQ(editor.AnchorPoint()->y, 0.0);
  click(0.0, -0.5);  // the pendulum
  EXPECT_EQ(editor.Mode(), EditMode::SecondPoint);
  click(0.0, 0.0);
  EXPECT_EQ(editor.Mode(), EditMode::Idle);

  const auto* joint = task.ElementAs<TRotateHinge>(2);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->bd1, 0);
  EXPECT_EQ(joint->bd2, pendulum);
  EXPECT_DOUBLE_EQ(joint->rp1x, 0.0);
  EXPECT_DOUBLE_EQ(joint->rp1y, 0.0);
  EXPECT_DOUBLE_EQ(joint->rp2x, 0.0);
  EXPECT_DOUBLE_EQ(joint->rp2y, 0.5);  // half a metre above the pendulum's centre
  ASSERT_EQ(host.edited.size(), 1u);
  EXPECT_EQ(host.edited[0], std::make_pair(2, true));
  EXPECT_EQ(host.assemblies, 2);

  ASSERT_TRUE(editor.AddElement(kAnaliticTorqueKind));
  EXPECT_EQ(editor.StatusText().english, "Choose the rotational hinge");
  click(0.05, 0.05);
  EXPECT_EQ(editor.Mode(), EditMode::Idle);
  const auto* torque = task.ElementAs<TAnaliticTorque>(3);
  ASSERT_NE(torque, nullptr);
  EXPECT_EQ(torque->torqueowner, 2);
  EXPECT_EQ(torque->element.remark, "analytic torque 1");
  EXPECT_EQ(task.TorqueCount(2), 1);
  EXPECT_EQ(host.edited.back(), std::make_pair(3, true));
  EXPECT_EQ(host.codes,
            (std::vector<int>{2, 11, 4, 50, 51, 52, 80, 6, 102}));

  // A second one, graphic, in Russian.
  host.language = Language::Russian;
  ASSERT_TRUE(editor.AddElement(kGraphicTorqueKind));
  click(0.0, 0.0);
  EXPECT_EQ(task.ElementAs<TGraphicTorque>(4)->element.remark, "графический момент 2");
}

TEST_F(EditorTest, SecondPointOnATurnedBodyIsInItsFrame) {
  const int brick = placeBody(kBrickKind, 1.0, 1.0);
  task.Body(brick)->ang = std::numbers::pi / 2.0;  // its own y axis points up
  ASSERT_TRUE(editor.AddElement(kSpringKind));
  click(-1.0, 0.0);
  click(-1.0, 0.0);
  click(1.0, 1.0);
  click(1.0, 1.5);  // half a metre along the brick's own y axis
  const auto* spring = task.ElementAs<TSpring>(2);
  EXPECT_NEAR(spring->rp2x, 0.5, 1e-12);
  EXPECT_NEAR(spring->rp2y, 0.0, 1e-12);
  // The spring is shown and picked in the middle of its ends.
  const PlanePoint middle = ElementPlanePoint(task, 2);
  EXPECT_NEAR(middle.y, 0.0, 1e-12);
  EXPECT_NEAR(middle.z, 0.75, 1e-12);
  EXPECT_EQ(host.codes.back(), action::kSpringSecondPoint);
}

TEST_F(EditorTest, TranslationalJointTakesTheGuideDirectionInEachBodysFrame) {
  const int slider = placeBody(kBrickKind, 2.0, 0.0);
  task.Body(slider)->ang = std::numbers::pi / 6.0;
  ASSERT_TRUE(editor.AddElement(kTranslationalHingeKind));
  click(-2.0, 1.0);  // ground
  EXPECT_EQ(editor.StatusText().english, "Choose body-fixed point");
  EXPECT_FALSE(editor.KeyPress(EditKey::F4));  // no typed point for this kind
  click(0.0, 0.0);
  EXPECT_EQ(editor.Mode(), EditMode::FirstDirection);
  EXPECT_EQ(editor.StatusText().english, "Choose direction relative to the body");
  click(1.0, 1.0);  // 45 degrees
  click(2.0, 0.0);
  click(2.0, 0.0);
  EXPECT_EQ(editor.Mode(), EditMode::SecondDirection);
  click(3.0, 1.0);
  const auto* joint = task.ElementAs<TTranslationalHinge>(2);
  EXPECT_NEAR(joint->angle1, std::numbers::pi / 4.0, 1e-12);
  EXPECT_NEAR(joint->angle2, std::numbers::pi / 4.0 - std::numbers::pi / 6.0, 1e-12);
  EXPECT_EQ(host.codes, (std::vector<int>{1, 11, 5, 50, 51, 85, 52, 81, 85}));
  EXPECT_EQ(host.edited.back(), std::make_pair(2, true));
}

TEST_F(EditorTest, ChoosingTheFirstBodyAgainIsRefused) {
  placeBody(kBrickKind, 0.0, 0.0);
  ASSERT_TRUE(editor.AddElement(kRotateHingeKind));
  click(0.0, 0.0);
  click(0.2, 0.0);
  click(0.0, 0.0);
  EXPECT_EQ(editor.Mode(), EditMode::SecondBody);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0],
            "This body has been already assinged as first! Please, choose another body or "
            "cancel adding a new object by the right mouse button!");
  click(3.0, 3.0);  // the ground will do
  EXPECT_EQ(editor.Mode(), EditMode::SecondPoint);
}

TEST_F(EditorTest, TheGroundTwiceIsRefusedToo) {
  ASSERT_TRUE(editor.AddElement(kSpringKind));
  click(0.0, 0.0);
  click(0.0, 0.0);
  click(1.0, 1.0);
  EXPECT_EQ(editor.Mode(), EditMode::SecondBody);
  EXPECT_EQ(host.messages.size(), 1u);
}

// The right button (and Esc) in every mode of an addition removes the element being added.
TEST_F(EditorTest, CancellingInEveryModeRemovesTheNewElement) {
  placeBody(kBrickKind, 0.0, 0.0);
  placeBody(kBrickKind, 2.0, 0.0);
  struct Case {
    int kind;
    int clicks;  // clicks before cancelling
    EditMode mode;
    bool escape;
  };
  const Case cases[] = {
      {kRotateHingeKind, 0, EditMode::FirstBody, false},
      {kRotateHingeKind, 1, EditMode::FirstPoint, true},
      {kRotateHingeKind, 2, EditMode::SecondBody, false},
      {kRotateHingeKind, 3, EditMode::SecondPoint, true},
      {kTranslationalHingeKind, 2, EditMode::FirstDirection, false},
      {kTranslationalHingeKind, 5, EditMode::SecondDirection, false},
      {kAnaliticTorqueKind, 0, EditMode::TorqueJoint, false},
      {kBrickKind, 0, EditMode::PlaceBody, true},
      {kWheelKind, 0, EditMode::PlaceBody, false},
  };
  // Clicks: the first body, a point, (a direction,) the second body, a point.
  const double clicks[][2] = {{0, 0}, {0.1, 0}, {0.5, 0.5}, {2, 0}, {2.1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 100 + c.clicks);
    ASSERT_TRUE(editor.AddElement(c.kind));
    ASSERT_EQ(task.ElementCount(), 3);
    int done = 0;
    for (const auto& at : clicks) {
      if (done == c.clicks) break;
      if (c.kind != kTranslationalHingeKind && &at == &clicks[2]) continue;
      click(at[0], at[1]);
      ++done;
    }
    EXPECT_EQ(editor.Mode(), c.mode);
    if (c.escape) {
      EXPECT_TRUE(editor.KeyPress(EditKey::Escape));
    } else {
      editor.RightPress(px(5), py(5));
    }
    EXPECT_EQ(editor.Mode(), EditMode::Idle);
    EXPECT_EQ(task.ElementCount(), 2);
    EXPECT_EQ(editor.Placing(), 0);
  }
  EXPECT_TRUE(host.edited.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(EditorTest, ATorqueClickedBesideEveryJointIsNotAdded) {
  placeBody(kPendulumKind, 0.0, 0.0);
  ASSERT_TRUE(editor.AddElement(kGraphicTorqueKind));
  click(0.0, 0.0);  // a body, not a rotational joint
  EXPECT_EQ(editor.Mode(), EditMode::Idle);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "Rotational joint was not choosed! Torque was not added!");
  EXPECT_EQ(task.ElementCount(), 1);
  EXPECT_TRUE(host.edited.empty());
}

TEST_F(EditorTest, TypedPointWithF4AndItsCancel) {
  const int brick = placeBody(kBrickKind, 1.0, 0.0);
  ASSERT_TRUE(editor.AddElement(kRotateHingeKind));
  click(1.0, 0.0);
  host.typedPoint = PlanePoint{0.25, -0.125};
  EXPECT_TRUE(editor.KeyPress(EditKey::F4));
  EXPECT_EQ(editor.Mode(), EditMode::SecondBody);
  const auto* joint = task.ElementAs<TRotateHinge>(2);
  EXPECT_EQ(joint->bd1, brick);
  EXPECT_EQ(joint->rp1x, 0.25);
  EXPECT_EQ(joint->rp1y, -0.125);
  EXPECT_EQ(host.codes.back(), action::kPointTyped);
  click(3.0, 3.0);
  host.typedPoint.reset();  // Cancel in the dialog abandons the addition
  EXPECT_TRUE(editor.KeyPress(EditKey::F4));
  EXPECT_EQ(editor.Mode(), EditMode::Idle);
  EXPECT_EQ(task.ElementCount(), 1);
}

TEST_F(EditorTest, DeletingAsksWhenThePromptIsOn) {
  placeBody(kBrickKind, 0.0, 0.0);
  placeBody(kWheelKind, 1.0, 0.0);
  host.yes = false;
  editor.RightDoubleClick(px(0.0), py(0.0));
  EXPECT_EQ(host.questions, std::vector<std::string>{"Do you really want to delete this element?"});
  EXPECT_EQ(task.ElementCount(), 2);
  host.yes = true;
  editor.MouseMove(px(1.0), py(0.0));
  EXPECT_EQ(editor.Active(), 2);
  EXPECT_TRUE(editor.KeyPress(EditKey::Delete));
  EXPECT_EQ(task.ElementCount(), 1);
  EXPECT_EQ(host.questions.size(), 2u);
  EXPECT_EQ(host.codes.back(), action::kDeleteElement);

  task.options.prompt = false;
  editor.RightDoubleClick(px(0.0), py(0.0));
  EXPECT_EQ(task.ElementCount(), 0);
  EXPECT_EQ(host.questions.size(), 2u);
}

// Deleting a body takes the joints, springs and forces attached to it, and the torques of those
// joints, after one confirmation; the other elements' references follow their new numbers.
TEST_F(EditorTest, DeletingABodyRemovesWhatIsAttachedToIt) {
  const int a = placeBody(kBrickKind, 0.0, 0.0);    // 1
  const int b = placeBody(kBrickKind, 2.0, 0.0);    // 2
  const int c = placeBody(kPendulumKind, 4.0, 0.0); // 3
  connect(kRotateHingeKind, 0, 0, 1, 0, 2, 0, 1, 0);     // 4: a-b
  connect(kSpringKind, 2, 0, 2, 0, 4, 0, 4, 0);          // 5: b-c
  connect(kRotateHingeKind, 4, 0, 4, 0, 9, 9, 4, 0);     // 6: c-ground
  ASSERT_TRUE(editor.AddElement(kAnaliticTorqueKind));   // 7: in joint 4
  click(1.0, 0.0);
  ASSERT_TRUE(editor.AddElement(kAnaliticTorqueKind));   // 8: in joint 6
  click(4.0, 0.0);
  ASSERT_EQ(task.ElementCount(), 8);
  ASSERT_EQ(task.ElementAs<TCustomTorque>(8)->torqueowner, 6);
  task.graphWindows.resize(1);
  task.graphWindows[0].variable1.nr = 3;  // the pendulum
  task.graphWindows[0].variable2.nr = 1;

  host.questions.clear();
  editor.RightDoubleClick(px(0.0), py(0.0));  // brick a
  EXPECT_EQ(host.questions.size(), 1u);
  // Left: b, c, the spring, the joint c-ground and its torque.
  ASSERT_EQ(task.ElementCount(), 5);
  EXPECT_EQ(task.Element(1)->KindCode(), kBrickKind);
  EXPECT_EQ(task.Element(2)->KindCode(), kPendulumKind);
  const auto* spring = task.ElementAs<TSpring>(3);
  ASSERT_NE(spring, nullptr);
  EXPECT_EQ(spring->bd1, 1);
  EXPECT_EQ(spring->bd2, 2);
  const auto* joint = task.ElementAs<TRotateHinge>(4);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->bd1, 2);
  EXPECT_EQ(task.ElementAs<TCustomTorque>(5)->torqueowner, 4);
  EXPECT_EQ(task.graphWindows[0].variable1.nr, 2);
  EXPECT_EQ(task.graphWindows[0].variable2.nr, 0);
  (void)a, (void)b, (void)c;

  // Deleting the joint takes its torque.
  task.options.prompt = false;
  editor.DeleteElement(4);
  EXPECT_EQ(task.ElementCount(), 3);
  EXPECT_NE(task.ElementAs<TSpring>(3), nullptr);
}

TEST_F(EditorTest, UndoRestoresADeletedElementAndRedoDeletesItAgain) {
  placeBody(kBrickKind, 0.0, 0.0);
  placeBody(kBrickKind, 2.0, 0.0);
  connect(kSpringKind, 0, 0, 0, 0, 2, 0, 2, 0);
  static_cast<TSpring*>(task.Element(3))->cz = 123.0;
  editor.RightDoubleClick(px(0.0), py(0.0));
  ASSERT_EQ(task.ElementCount(), 1);
  ASSERT_TRUE(editor.CanUndo());
  editor.Undo();
  ASSERT_EQ(task.ElementCount(), 3);
  EXPECT_EQ(task.ElementAs<TSpring>(3)->cz, 123.0);
  EXPECT_EQ(task.ElementAs<TSpring>(3)->bd1, 1);
  ASSERT_TRUE(editor.CanRedo());
  editor.Redo();
  EXPECT_EQ(task.ElementCount(), 1);
  // Undo back to the empty task, step by step: the delete, the spring, two bricks.
  for (int i = 0; i < 4; ++i) editor.Undo();
  EXPECT_EQ(task.ElementCount(), 0);
  EXPECT_FALSE(editor.CanUndo());
  for (int i = 0; i < 3; ++i) editor.Redo();
  EXPECT_EQ(task.ElementCount(), 3);
  // A new step forgets what could be redone.
  placeBody(kBrickKind, 5.0, 5.0);
  EXPECT_FALSE(editor.CanRedo());
}

TEST_F(EditorTest, ChangedParametersAreAnUndoStepUnchangedOnesAreNot) {
  placeBody(kBrickKind, 0.0, 0.0);
  editor.EditElement(1);  // applied without change
  editor.Undo();          // undoes the placing, not the empty edit
  EXPECT_EQ(task.ElementCount(), 0);
  editor.Redo();
  host.onEdit = [&](int number) { static_cast<TBrick*>(task.Element(number))->a = 2.0; };
  editor.EditElement(1);
  EXPECT_EQ(task.ElementAs<TBrick>(1)->a, 2.0);
  editor.Undo();
  EXPECT_EQ(task.ElementAs<TBrick>(1)->a, 0.5);
  host.onEdit = nullptr;
  host.editResult = EditResult::Cancelled;
  editor.EditElement(1);
  editor.Undo();
  EXPECT_EQ(task.ElementCount(), 0);
}

TEST_F(EditorTest, DeleteAnsweredByTheEditorOfANewElement) {
  placeBody(kBrickKind, 1.0, 0.0);
  host.editResult = EditResult::Delete;
  host.yes = false;  // "Do you really want to delete this element?" No: the force stays
  connect(kAnaliticForceKind, 0, 0, 0, 0, 1, 0, 1, 0);
  EXPECT_EQ(task.ElementCount(), 2);
  editor.Undo();
  EXPECT_EQ(task.ElementCount(), 1);

  host.yes = true;
  connect(kAnaliticForceKind, 0, 0, 0, 0, 1, 0, 1, 0);
  EXPECT_EQ(task.ElementCount(), 1);
  editor.Undo();  // the brick's placing: the deleted force left no step
  EXPECT_EQ(task.ElementCount(), 0);
}

TEST_F(EditorTest, MovingABodyAndPuttingItBack) {
  placeBody(kBrickKind, 0.0, 0.0);
  ASSERT_TRUE(editor.MoveBody(1));
  editor.MouseMove(px(1.0), py(1.0));
  EXPECT_EQ(task.Element(1)->r2, 1.0);
  EXPECT_TRUE(editor.KeyPress(EditKey::Escape));
  EXPECT_EQ(task.ElementCount(), 1);
  EXPECT_EQ(task.Element(1)->r2, 0.0);
  EXPECT_EQ(task.Element(1)->r3, 0.0);

  ASSERT_TRUE(editor.MoveBody(1));
  click(-1.0, 0.5);
  EXPECT_EQ(task.Element(1)->r2, -1.0);
  EXPECT_EQ(host.codes.back(), action::kBodyPlaced);
  editor.Undo();
  EXPECT_EQ(task.Element(1)->r2, 0.0);
  EXPECT_FALSE(editor.MoveBody(2));
}

TEST_F(EditorTest, DoubleClickEditsButNotRightAfterPlacing) {
  placeBody(kPendulumKind, 0.0, 0.0);
  // The second press of a double-click that put the body down.
  editor.LeftDoubleClick(px(0.0), py(0.0));
  EXPECT_TRUE(host.edited.empty());
  editor.LeftPress(px(0.0), py(0.0));
  editor.LeftDoubleClick(px(0.0), py(0.0));
  ASSERT_EQ(host.edited.size(), 1u);
  EXPECT_EQ(host.edited[0], std::make_pair(1, false));
  EXPECT_EQ(host.codes.back(), action::kEditPendulum);
  EXPECT_TRUE(editor.KeyPress(EditKey::Enter));
  EXPECT_EQ(host.edited.size(), 2u);
}

TEST_F(EditorTest, ARotationalJointOpensItsMenu) {
  placeBody(kBrickKind, 1.0, 1.0);
  connect(kRotateHingeKind, 0, 0, 0, 0, 1, 1, 0, 0);
  host.edited.clear();
  editor.LeftPress(px(0.0), py(0.0));
  editor.LeftDoubleClick(px(0.0), py(0.0));
  EXPECT_EQ(host.menus, std::vector<int>{2});
  EXPECT_TRUE(host.edited.empty());
  EXPECT_EQ(host.codes.back(), action::kEditRotationalJoint);
}

// During a lesson a step other than the expected one does nothing.
TEST_F(EditorTest, TheLessonGateStopsOtherCommands) {
  host.expected = action::kAnimate;
  EXPECT_FALSE(editor.AddElement(kBrickKind));
  EXPECT_EQ(task.ElementCount(), 0);
  EXPECT_EQ(host.refusals, 1);

  host.expected = action::kAddRotationalJoint;
  ASSERT_TRUE(editor.AddElement(kRotateHingeKind));
  host.expected = action::kFirstPointChosen;  // not yet: the first body comes first
  click(0.0, 0.0);
  EXPECT_EQ(editor.Mode(), EditMode::FirstBody);
  // Cancelling is no lesson step either.
  editor.RightPress(px(0.0), py(0.0));
  EXPECT_EQ(editor.Mode(), EditMode::FirstBody);
  EXPECT_EQ(task.ElementCount(), 1);
  host.expected = action::kFirstBodyChosen;
  click(0.0, 0.0);
  EXPECT_EQ(editor.Mode(), EditMode::FirstPoint);
}

TEST_F(EditorTest, SnappedPlacesAndDirections) {
  editor.SetSnapToGrid(true);
  // 112 pixels per metre: the grid is 0.1 m (11.2 pixels).
  ASSERT_TRUE(editor.AddElement(kBrickKind));
  editor.LeftPress(px(0.43), py(-0.26));
  EXPECT_DOUBLE_EQ(task.Element(1)->r2, 0.4);
  EXPECT_DOUBLE_EQ(task.Element(1)->r3, -0.3);
  ASSERT_TRUE(editor.AddElement(kTranslationalHingeKind));
  click(3.0, 3.0);
  click(0.02, 0.01);
  click(1.0, 0.1);  // 5.7 degrees: snapped to 0
  const auto* joint = task.ElementAs<TTranslationalHinge>(2);
  EXPECT_EQ(joint->rp1x, 0.0);
  EXPECT_EQ(joint->rp1y, 0.0);
  EXPECT_EQ(joint->angle1, 0.0);
}

// Element and body numbers are ints: a 300th body and a joint to it are numbered as such, and
// deleting the first body renumbers them all.
TEST_F(EditorTest, MoreThan255BodiesKeepTheirNumbers) {
  task.options.prompt = false;
  for (int i = 0; i < 300; ++i) {
    auto brick = std::make_unique<TBrick>();
    brick->r2 = 0.01 * i;
    task.AddElement(std::move(brick));
  }
  task.Element(300)->r3 = 1.0;  // apart from the others
  ASSERT_TRUE(editor.AddElement(kRotateHingeKind));
  click(0.0, -1.0);
  click(0.0, -1.0);
  click(2.99, 1.0);
  click(2.99, 1.0);
  const auto* joint = task.ElementAs<TRotateHinge>(301);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->bd2, 300);
  EXPECT_EQ(task.BodyNumber(300), 300);
  editor.DeleteElement(1);
  EXPECT_EQ(task.ElementCount(), 300);
  EXPECT_EQ(task.ElementAs<TRotateHinge>(300)->bd2, 299);
}

TEST_F(EditorTest, AddingWorksOnlyWhenIdle) {
  ASSERT_TRUE(editor.AddElement(kSpringKind));
  EXPECT_FALSE(editor.AddElement(kBrickKind));
  EXPECT_EQ(task.ElementCount(), 1);
  editor.CancelPlacing();
  EXPECT_EQ(task.ElementCount(), 0);
  EXPECT_FALSE(editor.AddElement(99));
}

}  // namespace
}  // namespace mobrik
