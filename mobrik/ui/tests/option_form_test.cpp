// The options dialog "Parameters": the sliders with their hints, the limit edits checked as the
// focus leaves them, Apply and Default, the check boxes, the language, OK and Cancel.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include "ui/option_form.h"
#include "ui/tests/ui_test_support.h"

using namespace mobrik;

namespace {

// Looks up a named descendant of type T and stops the whole run with qFatal when there is none, so
// every caller can dereference the result; a misspelt widget name ends the run at once instead of
// crashing later.
template <typename T>
T* child(QWidget& parent, const char* name) {
  auto* found = parent.findChild<T*>(name);
  if (found == nullptr) qFatal("no child %s", name);
  return found;
}

}  // namespace

// Each slot gets a fresh TAnsweringDialogs from init, and cleanup destroys both objects. The form
// is built from *dialogs, so cleanup destroys it before the dialogs it was given.
class OptionFormTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAnsweringDialogs> dialogs;
  // Each openDialog call replaces this, which destroys the dialog opened before it.
  std::unique_ptr<TOptionForm> form;

  // The defaults are the default TaskOptions, auto assembly off and English. The wait for an
  // active window matters because the limit checks run when real focus leaves an edit. A failing
  // QVERIFY here only returns from this helper; the failure is still recorded.
  void openDialog(const TaskOptions& options = TaskOptions(), bool autoAssembly = false,
                  Language language = Language::English) {
    form = std::make_unique<TOptionForm>(options, autoAssembly, language, *dialogs);
    form->show();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }

  // Widgets are looked up on every call rather than kept, so after openDialog has replaced the
  // form the lookup finds the new dialog's widget.
  QSlider* slider(const char* name) { return child<QSlider>(*form, name); }
  QLineEdit* edit(const char* name) { return child<QLineEdit>(*form, name); }

  // Types into a limit edit and leaves it for the next one.
  void typeAndLeave(const char* name, const QString& text, const char* next) {
    edit(name)->setFocus();
    edit(name)->setText(text);
    edit(next)->setFocus();
  }

 private slots:
  void init() { dialogs = std::make_unique<TAnsweringDialogs>(); }
  void cleanup() {
    // The form goes first, while the dialogs it was built with still exist.
    form.reset();
    dialogs.reset();
  }

  // The accuracy slider's position p is 10^-p: opening at 1e-4 puts it at 4, position 7 gives
  // 1e-7; the hints follow the sliders.
  void slidersAndTheirHints() {
    openDialog();
    QCOMPARE(form->windowTitle(), QString("Parameters"));
    auto* pages = child<QTabWidget>(*form, "OptionPages");
    QCOMPARE(pages->tabText(0), QString("Integrator parameters"));
    QCOMPARE(pages->tabText(1), QString("Miscellaneous"));
    // The default accuracy of 1e-4 opens the slider at position 4, inside its range of 2 to 7.
    QCOMPARE(slider("AccuracySlider")->value(), 4);
    QCOMPARE(slider("AccuracySlider")->minimum(), 2);
    QCOMPARE(slider("AccuracySlider")->maximum(), 7);
    QCOMPARE(slider("AccuracySlider")->toolTip(), QString("Precision=1E-4"));
    QCOMPARE(slider("TimeSlider")->toolTip(), QString("Animation time=10sec"));
    QCOMPARE(slider("FrameSlider")->toolTip(), QString("25 frame per sec"));
    QCOMPARE(slider("TimeSlider")->maximum(), 100);
    QCOMPARE(slider("FrameSlider")->minimum(), 10);

    slider("AccuracySlider")->setValue(7);
    slider("TimeSlider")->setValue(30);
    QCOMPARE(slider("AccuracySlider")->toolTip(), QString("Precision=1E-7"));
    QCOMPARE(child<QLabel>(*form, "TimeSliderValue")->text(), QString("30 s"));
    // options() is read back from the sliders: position 7 gives 1e-7, time 30 gives 30.0, and the
    // untouched frame slider still gives 25.
    QCOMPARE(form->options().fprecision, 1e-7);
    QCOMPARE(form->options().ftime, 30.0);
    QCOMPARE(form->options().fframe, 25.0);
  }

  // Each limit edit is checked as the focus leaves it; the message's edit takes the focus back.
  void limitEditsCheckedOnLeaving() {
    openDialog();
    // AdvancedButton shows the limits panel, which holds the four limit edits.
    child<QPushButton>(*form, "AdvancedButton")->click();
    QVERIFY(form->limitsShown());
    QCOMPARE(edit("TimeMinEdit")->text(), QString("0"));
    QCOMPARE(edit("FrameMaxEdit")->text(), QString("100"));

    // Each row pairs a wrong text with the one warning that leaving its edit must bring.
    const struct {
      const char* edit;
      const char* text;
      const char* message;
    } cases[] = {
        {"FrameMinEdit", "5", "Parameter cannot be less 10!"},
        {"TimeMinEdit", "-1", "Parameter cannot be less zero!"},
        {"TimeMaxEdit", "0", "Maximum value cannot be less minimum value!"},
        {"FrameMaxEdit", "ten", "Error! Incorrect symbol!"},
    };
    for (const auto& c : cases) {
      dialogs->messages.clear();
      const QString before = edit(c.edit)->text();
      // Leaving must go to a different edit. TimeMinEdit therefore leaves for TimeMaxEdit, and
      // every other edit leaves for TimeMinEdit.
      typeAndLeave(c.edit, c.text,
                   c.edit == QString("TimeMinEdit") ? "TimeMaxEdit" : "TimeMinEdit");
      // QTRY waits for checks queued on the event loop. Joining all the texts makes an extra or
      // repeated message fail the comparison.
      QTRY_COMPARE(dialogs->texts().join("|"), QString(c.message));
      QCOMPARE(dialogs->messages[0].icon, MessageIcon::Warning);
      QTRY_COMPARE(QApplication::focusWidget(), edit(c.edit));
      // Restoring the old text keeps the following rows independent. The minimum is back at 0
      // before the "0" row, so a maximum equal to the minimum is refused.
      edit(c.edit)->setText(before);
    }
    // Leaving for Cancel or Default is no reason for a message.
    dialogs->messages.clear();
    edit("FrameMinEdit")->setFocus();
    edit("FrameMinEdit")->setText("5");
    // Focus going to Default after a wrong value must bring no warning; the 20 ms wait lets any
    // queued check run first.
    child<QPushButton>(*form, "DefaultLimitsButton")->setFocus();
    QTest::qWait(20);
    QVERIFY(dialogs->messages.empty());
  }

  // Apply sets the sliders' limits and returns to them; Default puts back 0, 100, 10, 100.
  void applyAndDefaultLimits() {
    TaskOptions options;
    options.ftime = 50.0;
    // A time of 50 s is chosen so that Apply's new maximum of 20 has to clamp it.
    openDialog(options);
    child<QPushButton>(*form, "AdvancedButton")->click();
    edit("TimeMinEdit")->setText("5");
    edit("TimeMaxEdit")->setText("20");
    edit("FrameMinEdit")->setText("30");
    edit("FrameMaxEdit")->setText("60");
    child<QPushButton>(*form, "ApplyLimitsButton")->click();
    QVERIFY(dialogs->messages.empty());
    QVERIFY(!form->limitsShown());
    QCOMPARE(slider("TimeSlider")->minimum(), 5);
    QCOMPARE(slider("TimeSlider")->maximum(), 20);
    QCOMPARE(slider("TimeSlider")->value(), 20);  // 50 s lies beyond the new maximum
    // The frame of 25 lies below the new minimum of 30, so the slider rises to 30.
    QCOMPARE(slider("FrameSlider")->value(), 30);
    const TaskOptions after = form->options();
    QCOMPARE(after.ftime, 20.0);
    QCOMPARE(after.fframe, 30.0);
    QCOMPARE(after.ftimemin, 5);
    QCOMPARE(after.fframemax, 60);

    child<QPushButton>(*form, "AdvancedButton")->click();
    // Default is checked only through the edit texts; the sliders keep their applied limits, as
    // the last check shows.
    child<QPushButton>(*form, "DefaultLimitsButton")->click();
    QCOMPARE(edit("TimeMinEdit")->text() + " " + edit("TimeMaxEdit")->text() + " " +
                 edit("FrameMinEdit")->text() + " " + edit("FrameMaxEdit")->text(),
             QString("0 100 10 100"));
    // A time maximum equal to the minimum is refused by Apply too, and the panel stays.
    edit("TimeMaxEdit")->setText("0");
    child<QPushButton>(*form, "ApplyLimitsButton")->click();
    QCOMPARE(dialogs->texts(), QStringList{"Maximum value cannot be less minimum value!"});
    QVERIFY(form->limitsShown());
    // The refused Apply leaves the earlier maximum of 20 on the slider.
    QCOMPARE(slider("TimeSlider")->maximum(), 20);
  }

  // grav and prompt start true and every box is clicked once, so those two end false and the other
  // three end true.
  void checkBoxesLanguageOkAndCancel() {
    TaskOptions options;
    options.grav = true;
    options.prompt = true;
    openDialog(options, false, Language::English);
    QVERIFY(child<QWidget>(*form, "LanguageGroup")->isEnabled());
    QVERIFY(child<QRadioButton>(*form, "EnglishRadio")->isChecked());
    child<QCheckBox>(*form, "GravityCheck")->click();
    child<QCheckBox>(*form, "PromptCheck")->click();
    child<QCheckBox>(*form, "AutorunCheck")->click();
    child<QCheckBox>(*form, "DelayCheck")->click();
    child<QCheckBox>(*form, "AutoAssemblyCheck")->click();
    child<QRadioButton>(*form, "RussianRadio")->click();
    const TaskOptions after = form->options();
    QVERIFY(!after.grav);
    QVERIFY(!after.prompt);
    QVERIFY(after.fautorun);
    QVERIFY(after.fdelay2real);
    QVERIFY(form->autoAssembly());
    QCOMPARE(form->language(), Language::Russian);
    child<QPushButton>(*form, "OkButton")->click();
    QCOMPARE(form->result(), int(QDialog::Accepted));

    // The second opening starts from Russian and auto assembly on, so the form must show both as
    // checked.
    openDialog(options, true, Language::Russian);
    QVERIFY(child<QRadioButton>(*form, "RussianRadio")->isChecked());
    QVERIFY(child<QCheckBox>(*form, "AutoAssemblyCheck")->isChecked());
    child<QPushButton>(*form, "CancelButton")->click();
    QCOMPARE(form->result(), int(QDialog::Rejected));
  }

  // OK with the limits panel shown applies the limits typed; a wrong one keeps the dialog open.
  void okAppliesTypedLimits() {
    openDialog();
    child<QPushButton>(*form, "AdvancedButton")->click();
    // OK with the panel open checks the typed limits first; 5 is below the floor of 10, so the
    // dialog stays open.
    edit("FrameMinEdit")->setText("5");
    child<QPushButton>(*form, "OkButton")->click();
    QCOMPARE(dialogs->texts(), QStringList{"Parameter cannot be less 10!"});
    QVERIFY(form->isVisible());
    edit("FrameMinEdit")->setText("40");
    child<QPushButton>(*form, "OkButton")->click();
    QVERIFY(!form->isVisible());
    QCOMPARE(form->options().fframemin, 40);
    // The frame value follows the new minimum: 25 is below 40, so it rises to 40.
    QCOMPARE(form->options().fframe, 40.0);
  }
};

QTEST_MAIN(OptionFormTest)
#include "option_form_test.moc"
