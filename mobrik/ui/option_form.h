// The options dialog "Parameters".  Page "Integrator parameters": sliders for the time, the
// accuracy and the frame rate (their hints and a label show the value), "Advanced" swapping the
// sliders for the four limit edits (each checked when the focus leaves it; "Apply" sets the
// sliders' limits, "Default" puts back 0, 100, 10, 100), and the check boxes auto-assembly,
// gravity and delay to real time.  Page "Miscellaneous": prompt on deletion, apply autorun, and
// the interface language.  OK takes the controls (with the limit edits when they are shown);
// Cancel and the close button leave everything as it was.
#pragma once

#include <QDialog>
#include <QList>

#include "formula/local_text.h"
#include "language/interface_texts.h"
#include "task/options_form.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QStackedWidget;

namespace mobrik {

class TUserDialogs;

class TOptionForm : public QDialog {
  Q_OBJECT

 public:
  TOptionForm(const TaskOptions& options, bool autoAssembly, Language language,
              TUserDialogs& dialogs, QWidget* parent = nullptr);

  // The controls as they stand, and what they make of the task's options.
  OptionsForm form() const;
  TaskOptions options() const;
  bool autoAssembly() const;
  Language language() const;

  // "Advanced", and the limit panel's "Apply" (false, after the message, when an edit is wrong)
  // and "Default".
  void AdvancedClick();
  bool ApplyLimitsClick();
  void DefaultLimitsClick();
  bool limitsShown() const;

  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct SliderRow {
    QSlider* slider;
    QLabel* min;
    QLabel* max;
    QLabel* value;
  };
  SliderRow addSlider(class QGridLayout* grid, int row, TextId caption, const char* name);
  void setLimits(const OptionLimits& limits);
  void showHints();
  void changeEvent(QEvent* event) override;
  LimitTexts limitTexts() const;
  // The message of a wrong limit edit, which then takes the focus back.
  void refuseLimitEdit(int edit, const LocalText& problem);

  TaskOptions m_options;
  OptionsForm m_shown;
  TUserDialogs& m_dialogs;
  OptionLimits m_limits;
  QWidget* m_integratorPage;
  QStackedWidget* m_integratorPanels;
  SliderRow m_time, m_accuracy, m_frames;
  QLineEdit* m_limitEdits[4];
  QCheckBox* m_autoAssembly;
  QCheckBox* m_gravity;
  QCheckBox* m_delay;
  QCheckBox* m_prompt;
  QCheckBox* m_autorun;
  QRadioButton* m_russian;
  QRadioButton* m_english;
  // Buttons that check the limit edits themselves, or need not: leaving an edit for one of them
  // is no reason for a message.
  QList<QAbstractButton*> m_buttonsBeyondChecks;
  bool m_checking = false;        // a limit message is being shown
  bool m_messagePending = false;  // a limit message is queued
};

}  // namespace mobrik
