// The parameter dialogs' fields and checks, and the formula editor's checks, without windows.
#include "editing/parameter_fields.h"

#include <gtest/gtest.h>

#include <numbers>

namespace mobrik {
namespace {

// The texts of a dialog as it opens, with some fields typed over.
std::vector<std::string> Texts(const TMechanicObject& element,
                               const std::vector<TDialogField>& fields,
                               std::initializer_list<std::pair<std::string_view, std::string>> typed) {
  // Builds one string per field in the dialog's order: it starts from FieldText of the element and
  // replaces it with any typed pair whose key matches. If a key is typed twice, the later pair
  // wins, and keys that match no field are ignored.
  std::vector<std::string> texts;
  for (const TDialogField& field : fields) {
    std::string text = FieldText(element, field);
    for (const auto& [key, value] : typed) {
      if (key == field.key) text = value;
    }
    texts.push_back(text);
  }
  return texts;
}

// Returns the position of the first field with that key, or -1 when no field has it. The result is
// compared with problem->index, so a misspelt key would expect -1.
int IndexOf(const std::vector<TDialogField>& fields, std::string_view key) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].key == key) return static_cast<int>(i);
  }
  return -1;
}

TEST(ParameterFields, BrickInertiaFollowsTheConfirmedValues) {
  TBrick brick;
  EXPECT_DOUBLE_EQ(brick.ix, 1.0 / 24.0);  // m (a^2 + b^2) / 12 with the defaults
  const auto fields = DialogFields(kBrickKind);
  // A nullopt result means every text was accepted. The inertia checked afterwards shows that ix
  // is recomputed from the stored a, b and mass rather than kept from before.
  EXPECT_EQ(ApplyDialogFields(brick, fields, Texts(brick, fields, {{"a", "2"}, {"b", "1"}, {"mass", "3"}})),
            std::nullopt);
  EXPECT_EQ(brick.a, 2.0);
  EXPECT_EQ(brick.b, 1.0);
  EXPECT_EQ(brick.mass, 3.0);
  EXPECT_DOUBLE_EQ(brick.ix, 1.25);  // 3 (4 + 1) / 12
}

// Each refusal names the field, and nothing at all is stored.
TEST(ParameterFields, RefusedTextsStoreNothing) {
  // Each case types one bad text into one field of a freshly created element of that kind and
  // expects the English message for that field.
  const struct {
    int kind;
    std::string_view key;
    std::string text;
    std::string message;
  } cases[] = {
      {kBrickKind, "mass", "0", "Error! Possible range is [1E-5,1000000]!"},
      {kBrickKind, "a", "abc", "Error! Incorrect symbol!"},
      {kBrickKind, "b", "", "Error! Incorrect symbol!"},
      {kBrickKind, "b", "1e", "Error! Incorrect symbol!"},
      {kBrickKind, "b", "inf", "Error! Incorrect symbol!"},
      {kBrickKind, "b", "-nan", "Error! Incorrect symbol!"},
      {kBrickKind, "b", "0x10", "Error! Incorrect symbol!"},
      {kBrickKind, "a", "100.5", "Error! Possible range is [1E-5,100]!"},
      {kBrickKind, "angv", "361", "Error! Possible range is [0,360]!"},
      {kBrickKind, "v0", "-1", "Error! Possible range is [0,1000000]!"},
      {kBrickKind, "r2", "2e6", "Error! Possible range is [-1000000,1000000]!"},
      {kPendulumKind, "ix", "0", "Error! Possible range is [1E-5,1000000]!"},
      {kPendulumKind, "rb", "-0.1", "Error! Possible range is [0,100]!"},
      {kWheelKind, "b", "2e6", "Error! Possible range is [1E-5,1000000]!"},
      {kRotateHingeKind, "visualkoef", "0.001", "Error! Possible range is [0.01,100]!"},
      {kTranslationalHingeKind, "h2", "0.05", "Error! Possible range is [0.1,100]!"},
      {kSpringKind, "cz", "1e7", "Error! Possible range is [1E-5,1000000]!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.text);
    std::unique_ptr<TMechanicObject> element = CreateElement(c.kind);
    // The clone is taken before any text is applied. Every readable field is later compared with
    // it, so a partly stored dialog would be caught.
    const std::unique_ptr<TMechanicObject> before = element->Clone();
    const auto fields = DialogFields(c.kind);
    // A good value typed in the first field must not be stored either.
    std::vector<std::string> texts = Texts(*element, fields, {{c.key, c.text}});
    // Putting "7" in the first field places a value before the refused one. Because nothing may
    // change afterwards, all texts must be checked before any is stored.
    if (fields[0].key != c.key) texts[0] = "7";
    const auto problem = ApplyDialogFields(*element, fields, texts);
    ASSERT_TRUE(problem);
    // The index is a position in fields, so the refusal must point at the bad field and not at the
    // first one typed over.
    EXPECT_EQ(problem->index, IndexOf(fields, c.key));
    EXPECT_EQ(problem->message.english, c.message);
    // Fields without a getter cannot be read and are left out of the comparison.
    for (const TElementField& field : ElementFields(c.kind)) {
      if (field.access.get != nullptr) {
        EXPECT_EQ(field.access.get(*element), field.access.get(*before)) << field.key;
      }
    }
  }
  // The Russian range message writes its bounds the same way GeneralNumberText does: 1e-5 as
  // "1E-5" and 1e6 as "1000000".
  EXPECT_EQ(RangeMessage({1e-5, 1e6}).russian,
            "Ошибка! Значение должно лежать в диапазоне от [1E-5] до [1000000]!");
}

TEST(ParameterFields, BoundsBlanksAndTheDecimalComma) {
  TSpring spring;
  const auto fields = DialogFields(kSpringKind);
  // Surrounding blanks are accepted and "0,75" is read as 0.75. " 1e-5 " is the lower bound of
  // cz's range [1E-5,1000000], so a bound itself is allowed.
  EXPECT_EQ(ApplyDialogFields(spring, fields,
                              Texts(spring, fields, {{"cz", " 1e-5 "}, {"l0", "0,75"}, {"rspr", "100"}})),
            std::nullopt);
  EXPECT_EQ(spring.cz, 1e-5);
  EXPECT_EQ(spring.l0, 0.75);
  EXPECT_EQ(spring.rspr, 100.0);
}

TEST(ParameterFields, UnitsOfTheDialogs) {
  TWheel wheel;
  const auto fields = DialogFields(kWheelKind);
  // Angles are typed in degrees and stored in radians: 90 becomes pi/2 and 180 becomes pi. wtype
  // "1" chooses the ring, whose ix is 2 (0.25 + 0.25) / 2 = 0.5.
  EXPECT_EQ(ApplyDialogFields(wheel, fields,
                              Texts(wheel, fields, {{"ang", "90"}, {"angv", "180"}, {"wtype", "1"},
                                                    {"a", "0.5"}, {"b", "0.5"}, {"mass", "2"}})),
            std::nullopt);
  EXPECT_DOUBLE_EQ(wheel.ang, std::numbers::pi / 2.0);
  EXPECT_DOUBLE_EQ(wheel.angv, std::numbers::pi);
  EXPECT_EQ(wheel.wtype, TWheel::kRing);
  EXPECT_DOUBLE_EQ(wheel.ix, 0.5);  // a thin ring m (a^2 + b^2) / 2
  // FieldText converts back to degrees, so the stored pi/2 shows as "90".
  EXPECT_EQ(FieldText(wheel, fields[IndexOf(fields, "ang")]), "90");
  EXPECT_EQ(FieldText(wheel, fields[IndexOf(fields, "wtype")]), "1");

  // The joint's drawing coefficient is shown and typed as the radius it gives (0.05 m per unit).
  TRotateHinge joint;
  const auto jointFields = DialogFields(kRotateHingeKind);
  // "0.05" means a coefficient of 1 at 0.05 m per unit. Typing 0.1 therefore stores 0.1 / 0.05 =
  // 2.
  EXPECT_EQ(FieldText(joint, jointFields[IndexOf(jointFields, "visualkoef")]), "0.05");
  EXPECT_EQ(ApplyDialogFields(joint, jointFields,
                              Texts(joint, jointFields, {{"visualkoef", "0.1"}, {"general", "1"},
                                                         {"v0_", "-2.5"}})),
            std::nullopt);
  EXPECT_DOUBLE_EQ(joint.visualkoef, 2.0);
  // A typed "1" turns the flag on, and v0_ takes a negative value unchanged.
  EXPECT_TRUE(joint.general);
  EXPECT_EQ(joint.v0_, -2.5);

  // A pendulum keeps the moment of inertia typed.
  TPendulum pendulum;
  const auto pendulumFields = DialogFields(kPendulumKind);
  EXPECT_EQ(ApplyDialogFields(pendulum, pendulumFields,
                              Texts(pendulum, pendulumFields, {{"ix", "0.3"}, {"mass", "5"}})),
            std::nullopt);
  // Unlike the brick and the wheel, the pendulum keeps the typed 0.3 instead of deriving ix from
  // its mass of 5.
  EXPECT_EQ(pendulum.ix, 0.3);
}

TEST(ParameterFields, GeneralNumberText) {
  const struct {
    double value;
    std::string text;
  } cases[] = {{1e-5, "1E-5"}, {1e-4, "0.0001"}, {1.5e-7, "1.5E-7"}, {1e6, "1000000"},
               {0.1, "0.1"}, {-2.5, "-2.5"}, {360, "360"}, {1e14, "100000000000000"},
               {1e15, "1E15"}, {1.0 / 3.0, "0.333333333333333"}, {0.0, "0"},
               {123456789012345678.0, "1.23456789012346E17"}};
  // Plain decimals are used from 1e-4 up to 1e14. Outside that range the text uses a capital E
  // with no plus sign or padding. At most 15 significant digits are kept, so
  // 1.23456789012345678e17 rounds to 1.23456789012346E17.
  for (const auto& c : cases) EXPECT_EQ(GeneralNumberText(c.value), c.text) << c.value;
}

TEST(ParameterFields, TitlesCountBodiesOnly) {
  TMechanism task;
  task.AddElement(std::make_unique<TSpring>());
  task.AddElement(std::make_unique<TBrick>());
  task.AddElement(std::make_unique<TRotateHinge>());
  task.AddElement(std::make_unique<TWheel>());
  // Only bodies are numbered: the spring and the joint are skipped, so element 2 is body 1 and
  // element 4 is body 2.
  EXPECT_EQ(DialogTitle(task, 1).english, "Spring parameters");
  EXPECT_EQ(DialogTitle(task, 2).english, "Brick parameters (body 1)");
  EXPECT_EQ(DialogTitle(task, 3).english, "Parameters of rotational joint");
  EXPECT_EQ(DialogTitle(task, 4).english, "Disk parameters (body 2)");
  EXPECT_EQ(DialogTitle(task, 4).russian, "Параметры диска (тело 2)");
}

TEST(ParameterFields, ABodyTooFarToShowGoesBackToTheOrigin) {
  TBrick brick;
  ViewSettings view;
  view.coefscale0 = view.coefscaley0 = 2000;
  brick.r2 = 1e4;  // 10 km at 2000 pixels per metre
  // At 2000 pixels per metre, 1e4 m is 2e7 pixels from the origin. The call returns a message and
  // moves r2 to 0, while at 1 m it returns nothing and leaves r2 alone.
  const auto message = ResetImpossiblePosition(brick, view);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->english, "Impossible initial position of mass center of body!");
  EXPECT_EQ(brick.r2, 0.0);
  brick.r2 = 1.0;
  EXPECT_FALSE(ResetImpossiblePosition(brick, view));
  EXPECT_EQ(brick.r2, 1.0);
}

// The formula editor's error-to-message table: the formula is evaluated with t = x = v = 1.
TEST(FormulaEdit, MessagesOfEachErrorCode) {
  TMechanism task;
  // kf is defined so that "10*t+kf*x-v" evaluates. y is not defined, which yields both the
  // constant message and the identifier message.
  task.Constants().Add("kf", 2.0);
  auto force = std::make_unique<TAnaliticForce>();
  const TAnaliticForce& element = *force;
  task.AddElement(std::move(force));
  const struct {
    std::string formula;
    std::vector<std::string> messages;
  } cases[] = {
      {"10*t+kf*x-v", {}},
      {"", {}},
      {"()", {"Unknown symbol!"}},
      {"2*y", {"Can not find constant: y", "Unknown identifier!"}},
      {"sin(x", {"Missing ')'!"}},
      {"sqrt(-x)", {"Incorrect function!"}},
      {"1/(x-1)", {"Incorrect function!"}},
      {"ln(x-1)", {"Incorrect function!"}},
      {"exp(1000*x)", {"Incorrect function!"}},
      {"1.2.3", {"Incorrect number value!"}},
  };
  for (const auto& c : cases) {
    // "Formula" is passed as the remark. inRemark staying false shows that each of these faults
    // lies in the formula text, while with x = 1 the sqrt, division, ln and exp cases fail on
    // domain or overflow.
    const auto problem = CheckFormulaEdit(task, element, "Formula", c.formula);
    std::vector<std::string> messages;
    if (problem) {
      for (const LocalText& message : problem->messages) messages.push_back(message.english);
      EXPECT_FALSE(problem->inRemark);
    }
    EXPECT_EQ(messages, c.messages) << c.formula;
  }
}

TEST(FormulaEdit, TheSameRemarkTwiceInAJointIsRefused) {
  TMechanism task;
  task.AddElement(std::make_unique<TRotateHinge>());
  task.AddElement(std::make_unique<TRotateHinge>());
  // The owners 1, 1 and 2 make elements 3 and 4 torques of joint 1 and element 5 a torque of joint
  // 2, all with the remark "drive".
  for (int owner : {1, 1, 2}) {
    auto torque = std::make_unique<TAnaliticTorque>();
    torque->torqueowner = owner;
    torque->element.remark = "drive";
    task.AddElement(std::move(torque));
  }
  // Element 3 keeping "drive" collides with element 4 in the same joint, so the fault is reported
  // in the remark. Renaming it to "brake" removes the clash, and element 5 passes because it is
  // alone in its joint and is not compared with itself.
  const auto problem = CheckFormulaEdit(task, *task.Element(3), "drive", "1");
  ASSERT_TRUE(problem);
  EXPECT_TRUE(problem->inRemark);
  ASSERT_EQ(problem->messages.size(), 1u);
  EXPECT_EQ(problem->messages[0].english,
            "The torque with like remark active in that joint alredy! Change the remark!");
  EXPECT_FALSE(CheckFormulaEdit(task, *task.Element(3), "brake", "1"));
  // The torque of the other joint may carry it.
  EXPECT_FALSE(CheckFormulaEdit(task, *task.Element(5), "drive", "1"));
}

}  // namespace
}  // namespace mobrik
