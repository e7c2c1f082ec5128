// The action codes that commands of the main window report to the lesson gate before they act.
// A lesson step names the one code it expects; during a lesson any other command is refused with
// the lesson's false-operation message and does nothing.  Outside a lesson every command acts.
//
// Codes 1-10, 60-71, 90, 101, 120-133 are the commands' own.  The mouse steps of placing and
// connecting elements (11, 50-52, 80-85, 102, 103) are assigned here, one per step of the
// placing state machine (editor.h), so a lesson script can walk through an addition click by
// click.  A placement that reaches the same state by another way reports the same code.
//
// Placing a new element, step by step (modes of the state machine in brackets):
//
//   body        add (1-3) -> placed by a left click [2]: 11
//   rotational  add (4) -> first body or ground [4]: 50 -> point on it [6]: 51
//   joint          -> second body [5]: 52 -> point on it [7]: 80 (the joint is complete)
//   translational  add (5) -> 50 -> 51 -> guide direction on the first body [8]: 85
//   joint          -> 52 -> point on the second body [7]: 81 -> guide direction on it [9]: 85
//   spring      add (10) -> 50 -> 51 -> 52 -> second point [7]: 82
//   analytic    add (8) -> 50 -> 51 -> 52 -> second point [7]: 83
//   force
//   graphic     add (9) -> 50 -> 51 -> 52 -> second point [7]: 84
//   force
//   torque      add (6 analytic, 7 graphic) -> its rotational joint chosen [10]: 102
//
// A point typed in the dialog "Coordinates of point" (F4 in modes 6 and 7, not offered for a
// translational joint) reports 103 instead of the click's 51 or 80-84.  Moving a body reports 11
// when it is put down.  Right button or Esc cancelling an addition, and a click in mode 10 that
// misses every rotational joint (which ends the addition), report kNeverExpected: a lesson never
// expects it, so they are refused during a lesson and act outside one.
#pragma once

namespace mobrik::action {

// Adding an element (menu, tool bar).
inline constexpr int kAddBrick = 1;
inline constexpr int kAddPendulum = 2;
inline constexpr int kAddDisk = 3;
inline constexpr int kAddRotationalJoint = 4;
inline constexpr int kAddTranslationalJoint = 5;
inline constexpr int kAddAnaliticTorque = 6;
inline constexpr int kAddGraphicTorque = 7;
inline constexpr int kAddAnaliticForce = 8;
inline constexpr int kAddGraphicForce = 9;
inline constexpr int kAddSpring = 10;

// The mouse steps of placing (see the table above).
inline constexpr int kBodyPlaced = 11;
inline constexpr int kFirstBodyChosen = 50;
inline constexpr int kFirstPointChosen = 51;
inline constexpr int kSecondBodyChosen = 52;
inline constexpr int kRotationalJointSecondPoint = 80;
inline constexpr int kTranslationalJointSecondPoint = 81;
inline constexpr int kSpringSecondPoint = 82;
inline constexpr int kAnaliticForceSecondPoint = 83;
inline constexpr int kGraphicForceSecondPoint = 84;
inline constexpr int kGuideDirectionChosen = 85;
inline constexpr int kTorqueJointChosen = 102;
inline constexpr int kPointTyped = 103;

// Other commands of the main window and its dialogs.
inline constexpr int kOpenTask = 60;
inline constexpr int kNewAnimationWindow = 70;
inline constexpr int kNewGraphWindow = 71;
inline constexpr int kAnimate = 90;
inline constexpr int kDeleteElement = 101;           // right double-click, Delete, context menu
inline constexpr int kEditPendulum = 120;            // double-click, Enter, "Change parameters"
inline constexpr int kEditRotationalJoint = 121;     // the same on a rotational joint
inline constexpr int kGraphVariables = 130;
inline constexpr int kConfirmDialog = 131;           // "&Apply" or the formula editor's "&Yes"
inline constexpr int kCancelDialog = 133;            // "&Cancel", or the formula editor's "&Delete"

// Reported by steps no lesson may take (see above).  Lesson lines need a non-zero code, so no
// step ever expects it.
inline constexpr int kNeverExpected = 0;

// The add command of an element kind (ElementKind), 0 for none.
int AddCodeOf(int kindCode);
// The code of choosing the second point of a connector kind in mode 7.
int SecondPointCodeOf(int kindCode);

}  // namespace mobrik::action
