// The task object: numbering of elements and bodies, torques of a joint and their remarks.
#include "model/mechanism.h"

#include <gtest/gtest.h>

namespace mobrik {
namespace {

// ground-anchored list: 1 brick, 2 joint, 3 disk, 4 spring, 5 pendulum
TMechanism mixedTask() {
  // Elements are numbered from 1 in the order they are added, so the numbers match the list in the
  // comment above.
  TMechanism task;
  task.AddElement(std::make_unique<TBrick>());
  task.AddElement(std::make_unique<TRotateHinge>());
  task.AddElement(std::make_unique<TWheel>());
  task.AddElement(std::make_unique<TSpring>());
  task.AddElement(std::make_unique<TPendulum>());
  return task;
}

// BodyNumber counts bodies only: brick 1, disk 2, pendulum 3. A joint, a spring, 0 or a number
// past the end (6) gives 0. BodyElement maps back the other way and gives 0 for a body that does
// not exist.
TEST(TMechanism, BodiesAreNumberedAmongBodiesOnly) {
  const TMechanism task = mixedTask();
  EXPECT_EQ(task.ElementCount(), 5);
  EXPECT_EQ(task.BodyCount(), 3);
  const int bodyOfElement[] = {0, 1, 0, 2, 0, 3, 0};
  for (int number = 0; number <= 6; ++number) {
    EXPECT_EQ(task.BodyNumber(number), bodyOfElement[number]) << number;
  }
  EXPECT_EQ(task.BodyElement(1), 1);
  EXPECT_EQ(task.BodyElement(2), 3);
  EXPECT_EQ(task.BodyElement(3), 5);
  EXPECT_EQ(task.BodyElement(4), 0);
  EXPECT_EQ(task.Element(0), nullptr);
  EXPECT_EQ(task.Element(6), nullptr);
  // ElementAs yields nullptr when the element at that number is not of the requested type; number
  // 3 is the disk.
  EXPECT_NE(task.ElementAs<TSpring>(4), nullptr);
  EXPECT_EQ(task.ElementAs<TSpring>(3), nullptr);
}

TEST(TMechanism, TorqueRemarksMustDifferWithinAJoint) {
  TMechanism task = mixedTask();
  task.AddElement(std::make_unique<TRotateHinge>());  // 6
  auto first = std::make_unique<TAnaliticTorque>();
  // torqueowner holds the element number of the joint; elements 2 and 6 are the two rotational
  // joints.
  first->torqueowner = 2;
  first->element.remark = "motor";
  task.AddElement(std::move(first));
  auto second = std::make_unique<TAnaliticTorque>();
  second->torqueowner = 2;
  TAnaliticTorque& secondRef = *second;
  task.AddElement(std::move(second));
  auto elsewhere = std::make_unique<TAnaliticTorque>();
  elsewhere->torqueowner = 6;
  elsewhere->element.remark = "brake";
  TAnaliticTorque& elsewhereRef = *elsewhere;
  task.AddElement(std::move(elsewhere));

  // TorqueCount counts the torques whose torqueowner equals the number, so the brick (1) has none.
  EXPECT_EQ(task.TorqueCount(2), 2);
  EXPECT_EQ(task.TorqueCount(6), 1);
  EXPECT_EQ(task.TorqueCount(1), 0);

  // A remark is refused only when another torque of the same joint already uses it. The torque
  // being checked is left out of the comparison, and an empty optional means the remark is
  // accepted.
  const auto refused = task.CheckTorqueRemark(secondRef, "motor");
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->english,
            "The torque with like remark active in that joint alredy! Change the remark!");
  EXPECT_FALSE(task.CheckTorqueRemark(secondRef, "brake"));  // used in another joint only
  EXPECT_FALSE(task.CheckTorqueRemark(elsewhereRef, "brake"));  // its own remark
  EXPECT_FALSE(task.CheckTorqueRemark(elsewhereRef, "motor"));
}

// Clear empties the elements and graph windows and resets the options to their defaults, but the
// named constants survive it.
TEST(TMechanism, ClearKeepsTheNamedConstants) {
  TMechanism task = mixedTask();
  task.Constants().Add("g", 9.81);
  task.options.ftime = 3.0;
  task.graphWindows.emplace_back();
  task.Clear();
  EXPECT_EQ(task.ElementCount(), 0);
  EXPECT_TRUE(task.graphWindows.empty());
  EXPECT_EQ(task.options, TaskOptions{});
  EXPECT_EQ(task.Constants().Lookup("g"), 9.81);
}

// The task's PublishConstants forwards the call to each element. Here the pendulum writes its l
// under lpend and the spring writes its rspr, into entries the table already holds.
TEST(TMechanism, PublishConstantsOfEveryElement) {
  TMechanism task = mixedTask();
  task.Constants() = ParseConstants("lpend=0\nrspr=0\n");
  task.ElementAs<TPendulum>(5)->l = 2.5;
  task.ElementAs<TSpring>(4)->rspr = 0.4;
  task.PublishConstants();
  EXPECT_EQ(task.Constants().Lookup("lpend"), 2.5);
  EXPECT_EQ(task.Constants().Lookup("rspr"), 0.4);
}

}  // namespace
}  // namespace mobrik
