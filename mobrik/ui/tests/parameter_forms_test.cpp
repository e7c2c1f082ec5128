// The parameter dialogs, "Coordinates of point" and the formula editor, clicked as a user does:
// their titles, the checks when a field is left and on Apply, storing only good values, Cancel
// and Esc, the formula editor's messages and the lesson gate of their buttons.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "editing/edit_actions.h"
#include "ui/analitic_force_form.h"
#include "ui/parameter_forms.h"
#include "ui/tests/ui_test_support.h"

using namespace mobrik;

namespace {

// Selecting all makes keyClicks replace the whole text instead of appending to it. Real key events
// are sent, so the form sees typing as a user would. A null edit fails only this helper.
void retype(QLineEdit* edit, const QString& text) {
  QVERIFY(edit != nullptr);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

}  // namespace

// One TMechanism, one message recorder and one gate are shared by every slot, and init resets
// them. Each form is given the gate, which logs every code it is asked about and answers with
// gateOpen.
class ParameterFormsTest : public QObject {
  Q_OBJECT

  TMechanism task;
  TAnsweringDialogs dialogs;
  std::vector<int> gateCodes;
  bool gateOpen = true;
  // The lambda captures this, so it always reads the current gateOpen and appends to this object's
  // gateCodes in call order.
  LessonGateFunction gate = [this](int code) {
    gateCodes.push_back(code);
    return gateOpen;
  };

 private slots:
  // Clear and then SetElements({}) leave an empty task, so element indexes in each slot start at
  // 1.
  void init() {
    task.Clear();
    task.SetElements({});
    dialogs.messages.clear();
    gateCodes.clear();
    gateOpen = true;
  }

  // The brick of the Part's example: a = 2, b = 1, m = 3 gives a moment of inertia of 1.25,
  // shown while typing and stored on Apply.
  void brickInertiaFromTheTypedValues() {
    task.AddElement(std::make_unique<TSpring>());
    task.AddElement(std::make_unique<TBrick>());
    // The spring is element 1 and the brick element 2, yet the title calls the brick body 1.
    auto form = CreateParametersForm(task, 2, dialogs, gate);
    QCOMPARE(form->windowTitle(), QString("Brick parameters (body 1)"));
    QVERIFY(qobject_cast<TBrickParametersForm*>(form.get()) != nullptr);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->shownInertia(), QString("0.0416666666666667"));
    retype(form->edit("a"), "2");
    retype(form->edit("b"), "1");
    retype(form->edit("mass"), "3");
    // The values fit m(a²+b²)/12: 3·(2²+1²)/12 = 1.25. The hint is updated while typing, before
    // anything is stored.
    QCOMPARE(form->shownInertia(), QString("1.25"));
    QCOMPARE(task.ElementAs<TBrick>(2)->a, 0.5);  // nothing stored yet
    QTest::mouseClick(form->applyButton(), Qt::LeftButton);
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QVERIFY(dialogs.messages.empty());
    const auto* brick = task.ElementAs<TBrick>(2);
    QCOMPARE(brick->a, 2.0);
    QCOMPARE(brick->mass, 3.0);
    QCOMPARE(brick->ix, 1.25);
    // Apply asked the gate exactly once, with kConfirmDialog.
    QCOMPARE(gateCodes, std::vector<int>{action::kConfirmDialog});
  }

  // Leaving a field with a wrong text says why and gives it the focus back; Apply refuses to
  // store anything while one field is wrong.
  void wrongTextsAreRefused() {
    task.AddElement(std::make_unique<TBrick>());
    auto form = CreateParametersForm(task, 1, dialogs, gate);
    form->show();
    // The form must be the active window, or setFocus moves no real focus and no field is left.
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    retype(form->edit("a"), "abc");
    form->edit("b")->setFocus();  // leaving "a"
    QCOMPARE(dialogs.texts(), QStringList{"Error! Incorrect symbol!"});
    QCOMPARE(dialogs.messages[0].icon, MessageIcon::Error);
    // After the warning the wrong field has the focus again.
    QCOMPARE(QApplication::focusWidget(), form->edit("a"));
    // Leaving for Cancel does not check.
    dialogs.messages.clear();
    form->cancelButton()->setFocus();
    QVERIFY(dialogs.messages.empty());

    retype(form->edit("a"), "1.5");
    // A mass of 0 is outside [1E-5, 1000000], so leaving the field warns even though a has a good
    // value.
    retype(form->edit("mass"), "0");
    form->edit("b")->setFocus();
    QCOMPARE(dialogs.texts(), QStringList{"Error! Possible range is [1E-5,1000000]!"});
    dialogs.messages.clear();
    // Apply checks every field again, repeats the warning and focuses the wrong field. It stores
    // nothing, not even the good 1.5 in a.
    form->ApplyClick();
    QCOMPARE(dialogs.texts(), QStringList{"Error! Possible range is [1E-5,1000000]!"});
    QCOMPARE(QApplication::focusWidget(), form->edit("mass"));
    QVERIFY(form->isVisible());
    QCOMPARE(task.ElementAs<TBrick>(1)->a, 0.5);
    QCOMPARE(task.ElementAs<TBrick>(1)->mass, 1.0);

    QTest::keyClick(form.get(), Qt::Key_Escape);
    QCOMPARE(form->result(), int(QDialog::Rejected));
    QVERIFY(!form->isVisible());
    QCOMPARE(task.ElementAs<TBrick>(1)->a, 0.5);
    // The refused Apply still asked the gate with kConfirmDialog, and Esc asks with kCancelDialog.
    QCOMPARE(gateCodes, (std::vector<int>{action::kConfirmDialog, action::kCancelDialog}));
  }

  // These forms are never shown; ApplyClick stores the values directly.
  void jointAndDiskDialogs() {
    task.AddElement(std::make_unique<TRotateHinge>());
    task.AddElement(std::make_unique<TWheel>());
    auto joint = CreateParametersForm(task, 1, dialogs, gate);
    QCOMPARE(joint->windowTitle(), QString("Parameters of rotational joint"));
    QCOMPARE(joint->edit("visualkoef")->text(), QString("0.05"));
    retype(joint->edit("visualkoef"), "0.2");
    qobject_cast<QCheckBox*>(joint->fieldWidget("general"))->setChecked(true);
    joint->ApplyClick();
    // The typed 0.2 is stored as 4.0, not as typed.
    QCOMPARE(task.ElementAs<TRotateHinge>(1)->visualkoef, 4.0);
    QVERIFY(task.ElementAs<TRotateHinge>(1)->general);

    auto disk = CreateParametersForm(task, 2, dialogs, gate);
    QCOMPARE(disk->windowTitle(), QString("Disk parameters (body 1)"));
    auto* type = qobject_cast<QComboBox*>(disk->fieldWidget("wtype"));
    QCOMPARE(type->itemText(1), QString("Ring"));
    type->setCurrentIndex(1);
    retype(disk->edit("a"), "0.5");
    retype(disk->edit("b"), "0.5");
    retype(disk->edit("mass"), "2");
    retype(disk->edit("ang"), "30");
    // With the Ring type, a mass of 2 and a = b = 0.5, the hint shows 0.5.
    QCOMPARE(disk->shownInertia(), QString("0.5"));
    disk->ApplyClick();
    QCOMPARE(task.ElementAs<TWheel>(2)->wtype, TWheel::kRing);
    QCOMPARE(task.ElementAs<TWheel>(2)->ix, 0.5);
    // The angle is typed as 30 and stored as about 0.5236, which is π/6. It is compared within
    // 1e-15 rather than exactly.
    QVERIFY(std::abs(task.ElementAs<TWheel>(2)->ang - 0.5235987755982988) < 1e-15);
    QVERIFY(dialogs.messages.empty());
  }

  // During a lesson that expects something else, Apply and Cancel do nothing.
  void theLessonGateHoldsTheButtons() {
    task.AddElement(std::make_unique<TSpring>());
    auto form = CreateParametersForm(task, 1, dialogs, gate);
    form->show();
    // While the gate is closed, ApplyClick and reject both leave the form open, and the spring
    // keeps cz = 50.
    gateOpen = false;
    retype(form->edit("cz"), "10");
    form->ApplyClick();
    form->reject();
    QVERIFY(form->isVisible());
    QCOMPARE(task.ElementAs<TSpring>(1)->cz, 50.0);
    gateOpen = true;
    // The typed 10 is still in the edit, so Apply stores it once the gate opens.
    form->ApplyClick();
    QCOMPARE(task.ElementAs<TSpring>(1)->cz, 10.0);
  }

  void aBodyTooFarAwayComesBackToTheOrigin() {
    task.AddElement(std::make_unique<TPendulum>());
    // Both view scales are set to 2000 before r2 = 10000 is typed.
    task.mainView.coefscale0 = task.mainView.coefscaley0 = 2000;
    auto form = CreateParametersForm(task, 1, dialogs, gate);
    retype(form->edit("r2"), "10000");
    form->ApplyClick();
    QCOMPARE(dialogs.texts(), QStringList{"Impossible initial position of mass center of body!"});
    // After the refusal r2 goes back to 0, and under these scales locx becomes 234.
    QCOMPARE(task.Element(1)->r2, 0.0);
    QCOMPARE(task.Element(1)->locx, 234);
  }

  void pointCoordinates() {
    TPointCoordinatesForm form({0.25, -1.0}, dialogs);
    QCOMPARE(form.windowTitle(), QString("Coordinates of point"));
    QCOMPARE(form.edit(0)->text(), QString("0.25"));
    QCOMPARE(form.edit(1)->text(), QString("-1"));
    retype(form.edit(1), "x");
    // A wrong field makes accept warn and leaves the result Rejected.
    form.accept();
    QCOMPARE(dialogs.texts(), QStringList{"Error! Incorrect symbol!"});
    QCOMPARE(form.result(), int(QDialog::Rejected));
    // A comma is accepted as the decimal mark, so "0,5" gives 0.5.
    retype(form.edit(1), "0,5");
    form.accept();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.point().z, 0.5);
  }

  // The formula editor's messages by error, "&Yes" storing a good formula, Esc keeping the old
  // one, "&Delete", and the remark changing as it is typed.
  void formulaEditor() {
    task.AddElement(std::make_unique<TAnaliticForce>());
    auto& law = task.ElementAs<TAnaliticForce>(1)->element;
    law.formula = "10";
    TAnaliticForceForm form(task, 1, dialogs, gate);
    QCOMPARE(form.windowTitle(), QString("Edit formula"));
    QCOMPARE(form.EditFormule()->text(), QString("10"));
    QCOMPARE(form.deleteButton()->toolTip(), QString("Delete force element"));
    form.show();
    // "#" names no constant, so its first message ends right after the colon.
    const struct {
      const char* formula;
      QStringList messages;
    } cases[] = {
        {"sqrt(-1)", {"Incorrect function!"}},
        {"2*(t", {"Missing ')'!"}},
        {"2*q", {"Can not find constant: q", "Unknown identifier!"}},
        {"#", {"Can not find constant: ", "Unknown identifier!"}},
        {"1..2", {"Incorrect number value!"}},
        {"*2", {"Unknown symbol!"}},
    };
    for (const auto& c : cases) {
      dialogs.messages.clear();
      retype(form.EditFormule(), c.formula);
      QTest::mouseClick(form.yesButton(), Qt::LeftButton);
      QCOMPARE(dialogs.texts(), c.messages);
      QCOMPARE(dialogs.messages[0].icon, MessageIcon::Warning);
      QVERIFY(form.isVisible());
      // Each refused formula leaves the stored "10" untouched and the editor open.
      QCOMPARE(law.formula, std::string("10"));
    }
    retype(form.remarkEdit(), "push");
    // The remark is stored as it is typed, without pressing Yes.
    QCOMPARE(law.remark, std::string("push"));
    QTest::keyClick(&form, Qt::Key_Escape);
    // Esc gives Applied. It keeps the remark but not the last wrong formula "*2".
    QCOMPARE(form.result(), EditResult::Applied);
    QCOMPARE(law.formula, std::string("10"));
    QCOMPARE(law.remark, std::string("push"));

    TAnaliticForceForm again(task, 1, dialogs, gate);
    retype(again.EditFormule(), "5*sin(t)");
    again.YesClick();
    QCOMPARE(again.result(), EditResult::Applied);
    QCOMPARE(law.formula, std::string("5*sin(t)"));

    TAnaliticForceForm third(task, 1, dialogs, gate);
    // Delete gives EditResult::Delete, and the last code asked of the gate is kCancelDialog.
    third.DeleteClick();
    QCOMPARE(third.result(), EditResult::Delete);
    QCOMPARE(gateCodes.back(), action::kCancelDialog);
  }

  void aTorqueRemarkUsedInItsJointIsRefused() {
    task.AddElement(std::make_unique<TRotateHinge>());
    for (int i = 0; i < 2; ++i) {
      auto torque = std::make_unique<TAnaliticTorque>();
      torque->torqueowner = 1;
      torque->element.remark = i == 0 ? "drive" : "brake";
      task.AddElement(std::move(torque));
    }
    // Element 3 is the "brake" torque. Both torques belong to joint 1, so renaming it to "drive"
    // collides with element 2. The warning sends the focus back to the remark and keeps the editor
    // open.
    TAnaliticForceForm form(task, 3, dialogs, gate);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    retype(form.remarkEdit(), "drive");
    form.YesClick();
    QCOMPARE(dialogs.texts(),
             QStringList{"The torque with like remark active in that joint alredy! Change the remark!"});
    QCOMPARE(QApplication::focusWidget(), form.remarkEdit());
    QVERIFY(form.isVisible());
  }
};

QTEST_MAIN(ParameterFormsTest)
#include "parameter_forms_test.moc"
