// The fitting database window.
#include "ui/fitting_database_dialog.h"

#include "ui/copy_targets.h"
#include "ui/message_service.h"
#include "ui/text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace druck {
namespace {

// Creates one of the three selection lists and gives it the object name under which it can be
// found with findChild, as with the other named widgets below.
QListWidget* list(const char* name, QWidget* parent) {
  auto* widget = new QListWidget(parent);
  widget->setObjectName(name);
  return widget;
}

}  // namespace

// Builds the whole window once: three lists side by side for manufacturer, fitting and diameter, a
// read-only coefficient field, the specification checkbox row, the buttons and a hidden pump
// section; the fitting files are read only later, at the first run.
TZetaDatenbank::TZetaDatenbank(MessageService& messages, std::filesystem::path folder,
                               QWidget* parent)
    : QDialog(parent), m_messages(messages), m_folder(std::move(folder)) {
  setObjectName("ZetaDatenbank");
  setWindowTitle("Database resistance coefficients of fittings");
  auto* layout = new QVBoxLayout(this);

  auto* grid = new QGridLayout;
  m_makers = list("HerstellerListe", this);
  m_fittings = list("ArmaturListe", this);
  m_diameters = list("DurchmesserListe", this);
  // Widths come from the font metrics of sample texts plus 40 pixels, so each list fits its
  // expected longest entry at any font size.
  const QFontMetrics metrics = fontMetrics();
  m_makers->setMinimumWidth(metrics.horizontalAdvance("Generic check valves") + 40);
  m_fittings->setMinimumWidth(metrics.horizontalAdvance("Tilting disc check valve, 5 degree") + 40);
  m_diameters->setFixedWidth(metrics.horizontalAdvance("Diameter:") + 40);
  // Captions and lists pair by index: grid column i holds caption i in row 0 above list i in row
  // 1, and setBuddy ties each caption to its list.
  const char* captions[] = {"Manufacturer of fitting:", "Specification of fitting:", "Diameter:"};
  QListWidget* lists[] = {m_makers, m_fittings, m_diameters};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(captions[i], this);
    label->setBuddy(lists[i]);
    grid->addWidget(label, 0, i);
    grid->addWidget(lists[i], 1, i);
  }
  // Only the fitting column grows when the window is widened.
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);

  auto* coefficientRow = new QHBoxLayout;
  auto* coefficientLabel = new QLabel("Resistance coefficient:", this);
  m_coefficient = new QLineEdit(this);
  m_coefficient->setObjectName("ZetaEdit");
  m_coefficient->setReadOnly(true);
  // Ten zeros wide: room for a coefficient of about ten characters.
  m_coefficient->setFixedWidth(metrics.horizontalAdvance("0000000000"));
  coefficientLabel->setBuddy(m_coefficient);
  coefficientRow->addStretch();
  coefficientRow->addWidget(coefficientLabel);
  coefficientRow->addWidget(m_coefficient);
  layout->addLayout(coefficientRow);

  // Beside every target but the pump design: whether maker and fitting become the user's text.
  m_specificationSection = new QWidget(this);
  auto* specification = new QHBoxLayout(m_specificationSection);
  specification->setContentsMargins(0, 0, 0, 0);
  specification->addWidget(new QLabel("\"Copy to element window\":", m_specificationSection));
  m_withSpecification = new QCheckBox(
      "Input manufacturer of fitting and specification of fitting in field specification (user)",
      m_specificationSection);
  m_withSpecification->setObjectName("SpezifikationBox");
  // Checked by default, so a copy carries maker and specification unless the user clears the box.
  m_withSpecification->setChecked(true);
  specification->addWidget(m_withSpecification);
  specification->addStretch();
  layout->addWidget(m_specificationSection);

  auto* buttons = new QHBoxLayout;
  m_copy = new QPushButton("Copy to &element window", this);
  m_copy->setObjectName("CopyBtn");
  // Default button, so Enter copies as long as the button is enabled.
  m_copy->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelBtn");
  buttons->addStretch();
  buttons->addWidget(m_copy);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // For the quick pump design: which of its three element lines take the fitting.
  m_pumpSection = new QWidget(this);
  m_pumpSection->setObjectName("PumpSection");
  auto* pump = new QVBoxLayout(m_pumpSection);
  pump->setContentsMargins(0, 0, 0, 0);
  m_pumpHeading = new QLabel("Quick pump selection", m_pumpSection);
  QFont bold = m_pumpHeading->font();
  bold.setBold(true);
  m_pumpHeading->setFont(bold);
  pump->addWidget(m_pumpHeading);
  auto* numbers = new QHBoxLayout;
  numbers->addWidget(new QLabel("Take as element:", m_pumpSection));
  for (int i = 0; i < 3; ++i) {
    auto* box = new QCheckBox(QString("Number %1").arg(i + 1), m_pumpSection);
    box->setObjectName(QString("Nummer%1").arg(i + 1));
    numbers->addWidget(box);
    m_numbers[static_cast<std::size_t>(i)] = box;
  }
  numbers->addStretch();
  pump->addLayout(numbers);
  layout->addWidget(m_pumpSection);
  // Hidden until run shows it for a pump target.
  m_pumpSection->hide();

  // Selections chain: a maker row loads its file, the first fitting fills the diameter list, the
  // first diameter fills the coefficient; a double click on a diameter copies at once.
  connect(m_makers, &QListWidget::currentRowChanged, this, &TZetaDatenbank::MakerClick);
  connect(m_fittings, &QListWidget::currentRowChanged, this, &TZetaDatenbank::FittingClick);
  connect(m_diameters, &QListWidget::currentRowChanged, this, &TZetaDatenbank::DiameterClick);
  connect(m_diameters, &QListWidget::itemDoubleClicked, this, &TZetaDatenbank::CopyClick);
  connect(m_copy, &QPushButton::clicked, this, &TZetaDatenbank::CopyClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Stays disabled until DiameterClick finds a valid diameter.
  m_copy->setEnabled(false);
  // Height of 24 text lines, width as the layout asks.
  resize(sizeHint().width(), metrics.height() * 24);
}

// Shows the modal window for one target and returns exec's result, Accepted after a copy; a
// non-empty pumpSectionHeading selects the pump layout with its three number boxes instead of the
// specification box, and m_target is set only during exec, so CopyClick outside a run returns
// without acting.
int TZetaDatenbank::run(FittingTarget& target) {
  m_target = &target;
  const QString heading = target.pumpSectionHeading();
  const bool pump = !heading.isEmpty();
  m_pumpHeading->setText(heading);
  m_pumpSection->setVisible(pump);
  m_specificationSection->setVisible(!pump);
  // Files are looked up at the first run only; later runs keep the lists and selection as they
  // were.
  if (!m_shown) firstShow();
  const int result = exec();
  m_target = nullptr;
  return result;
}

// Fills the maker list with one row per file stem, blocked so that adding rows does not start a
// load for each; if there is no file or the first fails to load, the error appears and no maker
// row becomes current.
void TZetaDatenbank::firstShow() {
  m_shown = true;
  m_files = FindFittingFiles(m_folder);
  {
    const QSignalBlocker blocker(m_makers);
    for (const auto& file : m_files) m_makers->addItem(QString::fromStdString(file.stem().string()));
  }
  if (m_files.empty() || !loadFile(0)) {
    m_messages.inform(this, Message{std::string(kFittingFirstShowWarning), MessageIcon::Error,
                                    Field::None});
    return;
  }
  // Blocked because loadFile(0) has already filled the fitting list; the signal would make
  // MakerClick load the same file again.
  const QSignalBlocker blocker(m_makers);
  m_makers->setCurrentRow(0);
}

// Returns false for an out-of-range index or a file that fails to load, leaving m_file and the
// lists unchanged; the explicit FittingClick also covers a file without fittings, where the row
// stays -1, no signal comes, and the old diameters must still be cleared.
bool TZetaDatenbank::loadFile(int index) {
  if (index < 0 || index >= static_cast<int>(m_files.size())) return false;
  std::optional<FittingFile> file = LoadFittingFile(m_files[static_cast<std::size_t>(index)]);
  if (!file) return false;
  m_file = std::move(*file);
  {
    const QSignalBlocker blocker(m_fittings);
    m_fittings->clear();
    for (const Fitting& fitting : m_file.fittings) {
      m_fittings->addItem(QString::fromStdString(fitting.specification));
    }
  }
  m_fittings->setCurrentRow(m_file.fittings.empty() ? -1 : 0);
  FittingClick(m_fittings->currentRow());
  return true;
}

// A negative index comes when the list has no current row and is ignored; after a failed load the
// previous file stays shown.
void TZetaDatenbank::MakerClick(int index) {
  if (index < 0) return;
  if (!loadFile(index)) {
    m_messages.inform(this,
                      Message{std::string(kFittingFileWarning), MessageIcon::Error, Field::None});
  }
}

// Null when no row is current or the row lies outside m_file's fittings, so callers need no bounds
// check of their own.
const Fitting* TZetaDatenbank::currentFitting() const {
  const int row = m_fittings->currentRow();
  if (row < 0 || row >= static_cast<int>(m_file.fittings.size())) return nullptr;
  return &m_file.fittings[static_cast<std::size_t>(row)];
}

// Ignores its argument and reads the current row; the diameters are refilled blocked, then
// DiameterClick runs once explicitly with row 0, or -1 when the fitting has no pairs.
void TZetaDatenbank::FittingClick(int) {
  const Fitting* fitting = currentFitting();
  {
    const QSignalBlocker blocker(m_diameters);
    m_diameters->clear();
    if (fitting != nullptr) {
      for (const FittingPair& pair : fitting->pairs) {
        m_diameters->addItem(QString::fromStdString(pair.diameter));
      }
    }
    m_diameters->setCurrentRow(m_diameters->count() > 0 ? 0 : -1);
  }
  DiameterClick(m_diameters->currentRow());
}

// Enables copying only when index names a pair of the current fitting; for example index 2 of a
// fitting with two pairs clears the field and disables the button.
void TZetaDatenbank::DiameterClick(int index) {
  const Fitting* fitting = currentFitting();
  const bool chosen =
      fitting != nullptr && index >= 0 && index < static_cast<int>(fitting->pairs.size());
  m_coefficient->setText(
      chosen ? QString::fromStdString(fitting->pairs[static_cast<std::size_t>(index)].coefficient)
             : QString());
  m_copy->setEnabled(chosen);
}

// Reached from both the button and a double click, so it rechecks target, fitting and row before
// building the choice from the file's maker and the current pair; both checkbox groups are read
// whichever section is visible.
void TZetaDatenbank::CopyClick() {
  const Fitting* fitting = currentFitting();
  const int index = m_diameters->currentRow();
  if (m_target == nullptr || fitting == nullptr || index < 0 ||
      index >= static_cast<int>(fitting->pairs.size())) {
    return;
  }
  FittingChoice choice;
  choice.maker = m_file.maker;
  choice.specification = fitting->specification;
  choice.diameter = fitting->pairs[static_cast<std::size_t>(index)].diameter;
  choice.coefficient = fitting->pairs[static_cast<std::size_t>(index)].coefficient;
  choice.withSpecification = m_withSpecification->isChecked();
  for (std::size_t i = 0; i < 3; ++i) choice.numbers[i] = m_numbers[i]->isChecked();
  m_target->takeFitting(choice);
  accept();
}

}  // namespace druck
