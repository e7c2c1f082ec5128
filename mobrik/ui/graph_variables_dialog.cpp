// The graph variables dialog.
#include "ui/graph_variables_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "formula/real_text.h"
#include "graph/graph_window.h"
#include "ui/graph_window.h"
#include "ui/help_window.h"
#include "ui/language.h"
#include "ui/user_dialogs.h"

namespace mobrik {

// Red, green and blue in the lowest, second and third byte.
const int kGraphPenColours[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                  0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                  0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

namespace {

// Captions for the colour lists, in kGraphPenColours' order: item i of each list shows entry i of
// that table with entry i of this one.
const TextId kColourNames[16] = {
    TextId::ColourBlack, TextId::ColourMaroon, TextId::ColourGreen,  TextId::ColourOlive,
    TextId::ColourNavy,  TextId::ColourPurple, TextId::ColourTeal,   TextId::ColourGrey,
    TextId::ColourSilver, TextId::ColourRed,   TextId::ColourLime,   TextId::ColourYellow,
    TextId::ColourBlue,  TextId::ColourFuchsia, TextId::ColourAqua,  TextId::ColourWhite};

// Creates a captioned label owned by parent.
QLabel* label(TextId text, QWidget* parent) {
  auto* label = new QLabel(parent);
  Caption(label, "text", text);
  return label;
}

// A 16×16 icon filled with the colour as GraphColour converts the stored integer.
QIcon swatch(int colour) {
  QPixmap pixmap(16, 16);
  pixmap.fill(GraphColour(colour));
  return QIcon(pixmap);
}

QString number(double value) { return QString::fromStdString(FormatReal(value)); }

}  // namespace

// Copies the window's ranges, its two variables and its abscissa choice into the controls. Nothing
// goes back to a GraphWindowData until applyTo. bodies sets the upper end of both body spin boxes.
TGrVarForm::TGrVarForm(const GraphWindowData& window, int bodies, TUserDialogs& dialogs,
                       QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_abscissa(new QButtonGroup(this)) {
  setObjectName("GrVarForm");
  Caption(this, "windowTitle", TextId::GraphVariablesTitle);
  SetHelpContext(this, help::kGraphVariables);

  auto* ranges = new QGridLayout;
  const char* names[4] = {"MinXEdit", "MaxXEdit", "MinYEdit", "MaxYEdit"};
  const TextId labels[4] = {TextId::LabelXMin, TextId::LabelXMax, TextId::LabelYMin,
                            TextId::LabelYMax};
  const double values[4] = {window.minx, window.maxx, window.miny, window.maxy};
  for (int i = 0; i < 4; ++i) {
    m_edits[i] = new QLineEdit(number(values[i]), this);
    m_edits[i]->setObjectName(names[i]);
    QLabel* caption = label(labels[i], this);
    caption->setBuddy(m_edits[i]);
    // i / 2 picks the row (X on row 0, Y on row 1), and (i % 2) * 2 picks the label column, with
    // the edit one column to its right. For example, i = 3 (MaxYEdit) puts the label at row 1,
    // column 2 and the edit at column 3.
    ranges->addWidget(caption, i / 2, (i % 2) * 2);
    ranges->addWidget(m_edits[i], i / 2, (i % 2) * 2 + 1);
  }

  auto* tabs = new QTabWidget(this);
  tabs->setObjectName("VariableTabs");
  tabs->addTab(variableTab(0, window.variable1, bodies), QString());
  CaptionTab(tabs, 0, InterfaceText(TextId::TabVariable1));
  tabs->addTab(variableTab(1, window.variable2, bodies), QString());
  CaptionTab(tabs, 1, InterfaceText(TextId::TabVariable2));

  auto* abscissa = new QWidget(this);
  auto* abscissaLayout = new QVBoxLayout(abscissa);
  const char* choiceNames[3] = {"AbscissaTime", "AbscissaVariable1", "AbscissaVariable2"};
  const TextId choices[3] = {TextId::AbscissaTime, TextId::AbscissaVariable1,
                             TextId::AbscissaVariable2};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(abscissa);
    Caption(button, "text", choices[i]);
    button->setObjectName(choiceNames[i]);
    m_abscissa->addButton(button, i);
    abscissaLayout->addWidget(button);
  }
  // A stored choice outside 0..2 falls back to button 0. Button ids equal their order, as added
  // above.
  m_abscissa->button(window.variable >= 0 && window.variable <= 2 ? window.variable : 0)
      ->setChecked(true);
  QLabel* explanation = label(TextId::AbscissaExplanation, abscissa);
  explanation->setWordWrap(true);
  abscissaLayout->addWidget(explanation);
  abscissaLayout->addStretch(1);
  tabs->addTab(abscissa, QString());
  CaptionTab(tabs, 2, InterfaceText(TextId::TabAbscissa));
  // idClicked is emitted only for clicks, so the setChecked calls here and in the checks do not
  // trigger abscissaChosen.
  connect(m_abscissa, &QButtonGroup::idClicked, this, &TGrVarForm::abscissaChosen);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Caption(buttons->button(QDialogButtonBox::Ok), "text", TextId::ButtonOk);
  Caption(buttons->button(QDialogButtonBox::Cancel), "text", TextId::ButtonCancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &TGrVarForm::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TGrVarForm::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(ranges);
  layout->addWidget(tabs);
  layout->addWidget(buttons);
}

// Builds the controls of variable `which` (0 or 1) into m_variables[which]. The suffix 1 or 2
// keeps their object names distinct.
QWidget* TGrVarForm::variableTab(int which, const GraphVariableData& variable, int bodies) {
  auto* tab = new QWidget(this);
  auto* form = new QFormLayout(tab);
  const QString suffix = QString::number(which + 1);
  VariableControls& controls = m_variables[which];

  controls.body = new QSpinBox(tab);
  controls.body->setObjectName("BodySpin" + suffix);
  controls.body->setRange(0, bodies);
  // At 0 the spin box shows the BodyNotSet caption, through specialValueText. A stored body out of
  // range is clamped: nr 7 with 5 bodies shows 5.
  controls.body->setValue(std::clamp(variable.nr, 0, bodies));
  Caption(controls.body, "specialValueText", TextId::BodyNotSet);
  form->addRow(label(TextId::LabelBody, tab), controls.body);

  controls.type = new QComboBox(tab);
  controls.type->setObjectName("TypeList" + suffix);
  for (int type = 0; type < kGraphVariableTypes; ++type)
    controls.type->addItem(QString::fromLatin1(GraphVariableName(type)));
  controls.type->setCurrentIndex(std::clamp(variable.typ_o, 0, kGraphVariableTypes - 1));
  form->addRow(label(TextId::LabelVariable, tab), controls.type);

  controls.interval = new QComboBox(tab);
  controls.interval->setObjectName("IntervalList" + suffix);
  controls.interval->addItem(QString::fromLatin1(AngleIntervalName(0)));
  controls.interval->addItem(QString::fromLatin1(AngleIntervalName(1)));
  // Any stored ang_int other than 1 shows as item 0.
  controls.interval->setCurrentIndex(variable.ang_int == 1 ? 1 : 0);
  form->addRow(label(TextId::LabelAngleRange, tab), controls.interval);
  // The lambda captures the controls by reference into the member array, so the reference stays
  // valid while the connection lives. It runs once here for the initial state, then on every type
  // change.
  const auto intervalOnlyForAngles = [&controls] {
    controls.interval->setEnabled(controls.type->currentIndex() == 8);
  };
  intervalOnlyForAngles();
  connect(controls.type, &QComboBox::currentIndexChanged, this, intervalOnlyForAngles);

  controls.colour = new QComboBox(tab);
  controls.colour->setObjectName("ColourList" + suffix);
  bool known = false;
  for (int i = 0; i < 16; ++i) {
    controls.colour->addItem(swatch(kGraphPenColours[i]), QString(), kGraphPenColours[i]);
    CaptionItem(controls.colour, i, InterfaceText(kColourNames[i]));
    known = known || kGraphPenColours[i] == variable.color;
  }
  // A colour from a task file that is none of the sixteen stays offered as it is.
  if (!known) {
    controls.colour->addItem(swatch(variable.color), QString(), variable.color);
    CaptionItem(controls.colour, 16, InterfaceText(TextId::ColourOther));
  }
  controls.colour->setCurrentIndex(controls.colour->findData(variable.color));
  form->addRow(label(TextId::LabelColour, tab), controls.colour);
  return tab;
}

// Reads the live controls into a fresh GraphVariableData, so the abscissa checks and applyTo see
// edits that have not been accepted yet. Its other fields keep their defaults.
GraphVariableData TGrVarForm::variable(int which) const {
  const VariableControls& controls = m_variables[which];
  GraphVariableData result;
  result.nr = controls.body->value();
  result.typ_o = controls.type->currentIndex();
  result.ang_int = controls.interval->currentIndex();
  result.color = controls.colour->currentData().toInt();
  return result;
}

// On a refused choice, the first abscissa button is checked again before the warning is shown.
void TGrVarForm::abscissaChosen(int abscissa) {
  if (const std::optional<LocalText> problem =
          AbscissaChoiceProblem(abscissa, variable(0), variable(1))) {
    m_abscissa->button(0)->setChecked(true);
    m_dialogs.message(this, Text(*problem), MessageIcon::Warning);
  }
}

// Range texts are checked first, and the first faulty edit is focused. The abscissa is then
// checked again. Only when both pass are the parsed numbers stored in m_ranges.
void TGrVarForm::accept() {
  const GraphRangeCheck check =
      CheckGraphRanges({m_edits[0]->text().toStdString(), m_edits[1]->text().toStdString(),
                        m_edits[2]->text().toStdString(), m_edits[3]->text().toStdString()});
  if (check.problem) {
    m_dialogs.message(this, Text(*check.problem), MessageIcon::Warning);
    m_edits[check.field]->setFocus();
    m_edits[check.field]->selectAll();
    return;
  }
  // A body set back to 0 after its variable was made the abscissa: time again, and why.
  if (const std::optional<LocalText> problem =
          AbscissaChoiceProblem(m_abscissa->checkedId(), variable(0), variable(1))) {
    m_abscissa->button(0)->setChecked(true);
    m_dialogs.message(this, Text(*problem), MessageIcon::Warning);
    return;
  }
  m_ranges[0] = check.minx;
  m_ranges[1] = check.maxx;
  m_ranges[2] = check.miny;
  m_ranges[3] = check.maxy;
  QDialog::accept();
}

// Meant for after acceptance, because only accept fills m_ranges. The X range also becomes the
// window's default; Y has no default set here. The variables and the abscissa come from the live
// controls.
void TGrVarForm::applyTo(GraphWindowData& window) const {
  window.minx = window.defaultMinx = m_ranges[0];
  window.maxx = window.defaultMaxx = m_ranges[1];
  window.miny = m_ranges[2];
  window.maxy = m_ranges[3];
  window.variable1 = variable(0);
  window.variable2 = variable(1);
  window.variable = m_abscissa->checkedId();
}

}  // namespace mobrik
