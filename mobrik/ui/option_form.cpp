// The options dialog.
#include "ui/option_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/help_window.h"
#include "ui/language.h"
#include "ui/user_dialogs.h"

namespace mobrik {
namespace {

// A control with its caption from the text table.
template <typename Control>
Control* captioned(Control* control, TextId text, const char* property = "text") {
  // Builds the options dialog from a copy of the task options and their form values (m_shown), and
  // turns the controls back into options on demand. The integrator page stacks two panels: the
  // sliders at index 0 and the limit edits at index 1. AdvancedClick switches to index 1;
  // ApplyLimitsClick validates the edits and switches back. m_limits holds the applied limits,
  // which setLimits mirrors into the slider ranges, range labels and edit texts. Each limit edit
  // is validated as focus leaves it, through eventFilter, with the message deferred by a zero-time
  // timer and guarded by m_checking and m_messagePending. accept applies limits still pending in
  // the edits first.
  Caption(control, property, text);
  return control;
}

// The order is time min, time max, frame min, frame max. It matches the index of m_limitEdits, the
// values arrays in setLimits and DefaultLimitsClick, and the LimitEdit values.
const char* const kLimitEditNames[4] = {"TimeMinEdit", "TimeMaxEdit", "FrameMinEdit",
                                        "FrameMaxEdit"};

}  // namespace

// m_limits reads m_shown.limits, so it relies on m_shown being declared, and thus initialised,
// before m_limits.
TOptionForm::TOptionForm(const TaskOptions& options, bool autoAssembly, Language language,
                         TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      m_options(options),
      m_shown(FormOfOptions(options)),
      m_dialogs(dialogs),
      m_limits(m_shown.limits) {
  setObjectName("OptionForm");
  Caption(this, "windowTitle", TextId::OptionsTitle);
  SetHelpContext(this, help::kOptions);

  // Page "Integrator parameters": the sliders or the limits, then the check boxes.
  auto* integrator = new QWidget(this);
  m_integratorPage = integrator;
  m_integratorPanels = new QStackedWidget(integrator);

  auto* sliders = new QWidget(m_integratorPanels);
  auto* grid = new QGridLayout(sliders);
  m_time = addSlider(grid, 0, TextId::LabelTime, "TimeSlider");
  m_accuracy = addSlider(grid, 1, TextId::LabelAccuracy, "AccuracySlider");
  m_frames = addSlider(grid, 2, TextId::LabelFrames, "FrameSlider");
  auto* advanced = captioned(new QPushButton(sliders), TextId::ButtonAdvanced);
  advanced->setObjectName("AdvancedButton");
  // A focused panel button does not become the button Enter presses, so OK stays the default.
  advanced->setAutoDefault(false);
  connect(advanced, &QPushButton::clicked, this, &TOptionForm::AdvancedClick);
  grid->addWidget(advanced, 3, 0, 1, 5, Qt::AlignLeft);
  grid->setColumnStretch(2, 1);
  m_integratorPanels->addWidget(sliders);

  auto* limits = captioned(new QGroupBox(m_integratorPanels), TextId::LimitsTitle, "title");
  auto* limitGrid = new QGridLayout(limits);
  for (int i = 0; i < 4; ++i) {
    m_limitEdits[i] = new QLineEdit(limits);
    m_limitEdits[i]->setObjectName(kLimitEditNames[i]);
    m_limitEdits[i]->setMaximumWidth(80);
    // The dialog sees each edit's focus events in eventFilter, which checks the edit being left.
    m_limitEdits[i]->installEventFilter(this);
    // Index i goes to row i / 2 and column (i % 2) × 2: time on row 0, frames on row 1, minimum in
    // column 0 and maximum in column 2, with the caption between them in column 1.
    limitGrid->addWidget(m_limitEdits[i], i / 2, (i % 2) * 2);
  }
  limitGrid->addWidget(captioned(new QLabel(limits), TextId::LabelTimeLimits), 0, 1, Qt::AlignCenter);
  limitGrid->addWidget(captioned(new QLabel(limits), TextId::LabelFrameLimits), 1, 1, Qt::AlignCenter);
  auto* applyLimits = captioned(new QPushButton(limits), TextId::ButtonApplyLimits);
  applyLimits->setObjectName("ApplyLimitsButton");
  applyLimits->setAutoDefault(false);
  connect(applyLimits, &QPushButton::clicked, this, [this] { ApplyLimitsClick(); });
  auto* defaultLimits = captioned(new QPushButton(limits), TextId::ButtonDefaultLimits);
  defaultLimits->setObjectName("DefaultLimitsButton");
  defaultLimits->setAutoDefault(false);
  connect(defaultLimits, &QPushButton::clicked, this, &TOptionForm::DefaultLimitsClick);
  // Apply and Default check or replace the edits themselves, so leaving an edit for either of them
  // raises no message.
  m_buttonsBeyondChecks << applyLimits << defaultLimits;
  auto* limitButtons = new QHBoxLayout;
  limitButtons->addWidget(applyLimits);
  limitButtons->addWidget(defaultLimits);
  limitButtons->addStretch(1);
  limitGrid->addLayout(limitButtons, 2, 0, 1, 3);
  limitGrid->setColumnStretch(3, 1);
  m_integratorPanels->addWidget(limits);

  m_autoAssembly = captioned(new QCheckBox(integrator), TextId::CheckAutoAssembly);
  m_autoAssembly->setObjectName("AutoAssemblyCheck");
  m_autoAssembly->setChecked(autoAssembly);
  m_gravity = captioned(new QCheckBox(integrator), TextId::CheckGravity);
  m_gravity->setObjectName("GravityCheck");
  m_gravity->setChecked(m_shown.gravity);
  m_delay = captioned(new QCheckBox(integrator), TextId::CheckDelayToRealTime);
  m_delay->setObjectName("DelayCheck");
  m_delay->setChecked(m_shown.delayToRealTime);
  auto* integratorLayout = new QVBoxLayout(integrator);
  integratorLayout->addWidget(m_integratorPanels);
  integratorLayout->addWidget(m_autoAssembly);
  integratorLayout->addWidget(m_gravity);
  integratorLayout->addWidget(m_delay);
  integratorLayout->addStretch(1);

  // Page "Miscellaneous".
  auto* miscellaneous = new QWidget(this);
  m_prompt = captioned(new QCheckBox(miscellaneous), TextId::CheckPromptOnDeletion);
  m_prompt->setObjectName("PromptCheck");
  m_prompt->setChecked(m_shown.promptOnDeletion);
  auto* save = captioned(new QGroupBox(miscellaneous), TextId::GroupSaveOptions, "title");
  m_autorun = captioned(new QCheckBox(save), TextId::CheckApplyAutorun);
  m_autorun->setObjectName("AutorunCheck");
  m_autorun->setChecked(m_shown.autorun);
  (new QVBoxLayout(save))->addWidget(m_autorun);
  auto* languages = captioned(new QGroupBox(miscellaneous), TextId::GroupLanguage, "title");
  languages->setObjectName("LanguageGroup");
  m_russian = captioned(new QRadioButton(languages), TextId::LanguageRussian);
  m_russian->setObjectName("RussianRadio");
  m_english = captioned(new QRadioButton(languages), TextId::LanguageEnglish);
  m_english->setObjectName("EnglishRadio");
  (language == Language::Russian ? m_russian : m_english)->setChecked(true);
  auto* languageLayout = new QVBoxLayout(languages);
  languageLayout->addWidget(m_russian);
  languageLayout->addWidget(m_english);
  auto* miscellaneousLayout = new QVBoxLayout(miscellaneous);
  miscellaneousLayout->addWidget(m_prompt);
  miscellaneousLayout->addWidget(save);
  miscellaneousLayout->addWidget(languages);
  miscellaneousLayout->addStretch(1);

  auto* pages = new QTabWidget(this);
  pages->setObjectName("OptionPages");
  pages->addTab(integrator, QString());
  // Tabs are added blank and then captioned by index, 0 for the integrator page and 1 for the
  // miscellaneous page.
  CaptionTab(pages, 0, InterfaceText(TextId::PageIntegrator));
  pages->addTab(miscellaneous, QString());
  CaptionTab(pages, 1, InterfaceText(TextId::PageMiscellaneous));

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok =
      captioned(buttons->addButton(QString(), QDialogButtonBox::AcceptRole), TextId::ButtonOk);
  ok->setObjectName("OkButton");
  ok->setDefault(true);
  QPushButton* cancel =
      captioned(buttons->addButton(QString(), QDialogButtonBox::RejectRole), TextId::ButtonCancel);
  cancel->setObjectName("CancelButton");
  m_buttonsBeyondChecks << ok << cancel;
  connect(buttons, &QDialogButtonBox::accepted, this, &TOptionForm::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TOptionForm::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addWidget(buttons);

  // Only the accuracy range comes from fixed constants; the time and frame ranges come from the
  // limits. The range labels show negative exponents, matching the "1E-" value label.
  m_accuracy.slider->setRange(kAccuracyMinPosition, kAccuracyMaxPosition);
  m_accuracy.min->setText("-" + QString::number(kAccuracyMinPosition));
  m_accuracy.max->setText("-" + QString::number(kAccuracyMaxPosition));
  // The ranges must be set before the values: QSlider clamps a value to its current range, which
  // would otherwise be the default 0..99.
  setLimits(m_limits);
  m_time.slider->setValue(m_shown.timePosition);
  m_accuracy.slider->setValue(m_shown.accuracyPosition);
  m_frames.slider->setValue(m_shown.framePosition);
  // showHints is connected only after the initial values are set and is then called once, so the
  // tooltips and value labels start filled.
  for (const SliderRow* row : {&m_time, &m_accuracy, &m_frames}) {
    connect(row->slider, &QSlider::valueChanged, this, &TOptionForm::showHints);
  }
  showHints();
}

TOptionForm::SliderRow TOptionForm::addSlider(QGridLayout* grid, int row, TextId caption,
                                              const char* name) {
  SliderRow controls;
  // The row's widgets are parented to the widget that owns the grid, the sliders panel.
  controls.slider = new QSlider(Qt::Horizontal, grid->parentWidget());
  controls.slider->setObjectName(name);
  controls.slider->setMinimumWidth(220);
  controls.min = new QLabel(grid->parentWidget());
  controls.max = new QLabel(grid->parentWidget());
  controls.value = new QLabel(grid->parentWidget());
  controls.value->setObjectName(QString(name) + "Value");
  controls.value->setMinimumWidth(60);
  auto* label = captioned(new QLabel(grid->parentWidget()), caption);
  label->setBuddy(controls.slider);
  grid->addWidget(label, row, 0);
  grid->addWidget(controls.min, row, 1, Qt::AlignRight);
  grid->addWidget(controls.slider, row, 2);
  grid->addWidget(controls.max, row, 3);
  grid->addWidget(controls.value, row, 4);
  return controls;
}

void TOptionForm::setLimits(const OptionLimits& limits) {
  m_limits = limits;
  // Narrowing a range can clamp the slider's value, which emits valueChanged and so refreshes the
  // hints.
  m_time.slider->setRange(limits.timeMin, limits.timeMax);
  m_time.min->setText(QString::number(limits.timeMin));
  m_time.max->setText(QString::number(limits.timeMax));
  m_frames.slider->setRange(limits.frameMin, limits.frameMax);
  m_frames.min->setText(QString::number(limits.frameMin));
  m_frames.max->setText(QString::number(limits.frameMax));
  const int values[4] = {limits.timeMin, limits.timeMax, limits.frameMin, limits.frameMax};
  for (int i = 0; i < 4; ++i) m_limitEdits[i]->setText(QString::number(values[i]));
}

void TOptionForm::changeEvent(QEvent* event) {
  // The tooltips and value labels are set by code, not through Caption, so they are rebuilt when
  // the language changes.
  if (event->type() == QEvent::LanguageChange) showHints();
  QDialog::changeEvent(event);
}

void TOptionForm::showHints() {
  const int time = m_time.slider->value();
  const int accuracy = m_accuracy.slider->value();
  const int frames = m_frames.slider->value();
  m_time.slider->setToolTip(Text(TimeHint(time)));
  m_accuracy.slider->setToolTip(Text(PrecisionHint(accuracy)));
  m_frames.slider->setToolTip(Text(FrameHint(frames)));
  m_time.value->setText(QString::number(time) + Text(TextId::UnitSecondsSuffix));
  // Position 6 shows as "1E-6".
  m_accuracy.value->setText("1E-" + QString::number(accuracy));
  m_frames.value->setText(QString::number(frames));
}

OptionsForm TOptionForm::form() const {
  OptionsForm form;
  form.timePosition = m_time.slider->value();
  form.accuracyPosition = m_accuracy.slider->value();
  form.framePosition = m_frames.slider->value();
  form.limits = m_limits;
  form.delayToRealTime = m_delay->isChecked();
  form.gravity = m_gravity->isChecked();
  form.promptOnDeletion = m_prompt->isChecked();
  form.autorun = m_autorun->isChecked();
  return form;
}

// The result combines the original options, the form values first shown and the controls as they
// stand now.
TaskOptions TOptionForm::options() const { return OptionsOfForm(m_options, m_shown, form()); }
bool TOptionForm::autoAssembly() const { return m_autoAssembly->isChecked(); }
Language TOptionForm::language() const {
  return m_russian->isChecked() ? Language::Russian : Language::English;
}

bool TOptionForm::limitsShown() const { return m_integratorPanels->currentIndex() == 1; }

void TOptionForm::AdvancedClick() {
  // Reloading the edits from m_limits discards any text left from an earlier visit that was never
  // applied.
  setLimits(m_limits);
  m_integratorPanels->setCurrentIndex(1);
  // Once the panel shows (the button that was clicked is hidden now).
  QTimer::singleShot(0, this, [this] {
    m_limitEdits[kTimeMinEdit]->setFocus();
    m_limitEdits[kTimeMinEdit]->selectAll();
  });
}

LimitTexts TOptionForm::limitTexts() const {
  LimitTexts texts;
  for (int i = 0; i < 4; ++i) texts[i] = m_limitEdits[i]->text().toStdString();
  return texts;
}

bool TOptionForm::ApplyLimitsClick() {
  // CheckLimits checks all four texts together; on a problem, check.edit names the edit that gets
  // the focus back.
  const LimitsCheck check = CheckLimits(limitTexts());
  if (check.problem) {
    refuseLimitEdit(check.edit, *check.problem);
    return false;
  }
  setLimits(check.limits);
  // The panel returns to the sliders only when the limits were accepted.
  m_integratorPanels->setCurrentIndex(0);
  return true;
}

// Only the edit texts change; the sliders' ranges follow only after Apply or OK.
void TOptionForm::DefaultLimitsClick() {
  const OptionLimits defaults;
  const int values[4] = {defaults.timeMin, defaults.timeMax, defaults.frameMin, defaults.frameMax};
  for (int i = 0; i < 4; ++i) m_limitEdits[i]->setText(QString::number(values[i]));
}

void TOptionForm::refuseLimitEdit(int edit, const LocalText& problem) {
  // The edit the focus went to is not being left when the focus comes back here.
  m_checking = true;
  m_dialogs.message(this, Text(problem), MessageIcon::Warning);
  m_limitEdits[edit]->setFocus();
  m_limitEdits[edit]->selectAll();
  // m_checking is cleared only after the message box has returned and the focus has gone back to
  // the edit.
  m_checking = false;
}

bool TOptionForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !m_checking && limitsShown()) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Leaving for "Apply" or OK (which check every edit), "Default" or "Cancel" (whatever the
    // edit holds), a message box, another window or a menu is no leaving of the edit.
    // Leaving the page (another tab) is no leaving either: OK checks the edits then.
    QWidget* next = QApplication::focusWidget();
    auto* button = qobject_cast<QAbstractButton*>(next);
    // The edit is checked only when focus moves by ordinary means to another widget on the
    // integrator page, and that widget is not one of the listed buttons.
    const bool check = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                       next != nullptr && m_integratorPage->isAncestorOf(next) &&
                       !(button != nullptr && m_buttonsBeyondChecks.contains(button));
    // The edit is checked as it is left; the message and the focus taken back follow once the
    // focus has moved.
    for (int i = 0; check && i < 4; ++i) {
      // While a message is queued, further focus-outs raise no second one.
      if (watched != m_limitEdits[i] || m_messagePending) continue;
      // CheckLimitEdit is given all four texts and the index of the edit being left.
      std::optional<LocalText> problem = CheckLimitEdit(limitTexts(), static_cast<LimitEdit>(i));
      if (!problem) continue;
      m_messagePending = true;
      QTimer::singleShot(0, this, [this, i, problem = std::move(*problem)] {
        m_messagePending = false;
        // By the time the timer fires, the dialog may have closed or the sliders may be shown
        // again; the message is then dropped.
        if (isVisible() && limitsShown()) refuseLimitEdit(i, problem);
      });
    }
  }
  // The event is always passed on and never consumed here.
  return QDialog::eventFilter(watched, event);
}

void TOptionForm::accept() {
  // Limits typed but not applied yet are applied by OK.
  if (limitsShown() && !ApplyLimitsClick()) return;
  QDialog::accept();
}

}  // namespace mobrik
