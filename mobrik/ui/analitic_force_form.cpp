// The formula editor of analytic forces and torques.
#include "ui/analitic_force_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/edit_actions.h"
#include "ui/help_window.h"
#include "ui/user_dialogs.h"

namespace mobrik {

// The form keeps only the task and the element's number, never a pointer to the element; every
// read and write goes through law(), which looks the element up again by that number.
TAnaliticForceForm::TAnaliticForceForm(TMechanism& task, int number, TUserDialogs& dialogs,
                                       LessonGateFunction gate, QWidget* parent)
    : QDialog(parent),
      m_task(task),
      m_number(number),
      m_dialogs(dialogs),
      m_gate(std::move(gate)) {
  setWindowTitle(Text(InterfaceText(TextId::FormulaTitle)));
  SetHelpContext(this, help::kFormulaEditor);
  // Both fields start from what the element holds now; because only YesClick stores the formula,
  // the element still holds the opening formula when reject copies it back.
  m_remark = new QLineEdit(QString::fromStdString(law().remark));
  m_remark->setObjectName("EditRemark");
  m_formula = new QLineEdit(QString::fromStdString(law().formula));
  m_formula->setObjectName("EditFormule");
  m_formula->setMinimumWidth(320);
  // The remark is written into the element on every edit, so it is already in place before "&Yes"
  // and stays after Esc.
  connect(m_remark, &QLineEdit::textEdited, this,
          [this](const QString& remark) { law().remark = remark.toStdString(); });

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(Text(InterfaceText(TextId::LabelRemark))), 0, 0);
  grid->addWidget(m_remark, 0, 1);
  // One form serves forces and torques; only the label of the formula row depends on whether the
  // element is a TCustomTorque.
  const bool torque = dynamic_cast<TCustomTorque*>(task.Element(number)) != nullptr;
  grid->addWidget(new QLabel(torque ? Text(InterfaceText(TextId::FormulaTorque))
                                    : Text(InterfaceText(TextId::FormulaForce))),
                  1, 0);
  grid->addWidget(m_formula, 1, 1);

  m_yes = new QPushButton(Text(InterfaceText(TextId::ButtonYes)));
  m_yes->setObjectName("YesButton");
  m_yes->setDefault(true);
  m_delete = new QPushButton(Text(InterfaceText(TextId::ButtonDelete)));
  m_delete->setObjectName("DeleteButton");
  m_delete->setToolTip(Text(InterfaceText(TextId::HintDeleteForceElement)));
  // Without auto-default, Enter still presses "&Yes" while "&Delete" has the focus.
  m_delete->setAutoDefault(false);
  connect(m_yes, &QPushButton::clicked, this, &TAnaliticForceForm::YesClick);
  connect(m_delete, &QPushButton::clicked, this, &TAnaliticForceForm::DeleteClick);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_yes);
  buttons->addWidget(m_delete);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(new QLabel(Text(InterfaceText(TextId::FormulaVariables))));
  layout->addLayout(buttons);
  m_formula->setFocus();
}

// The element must exist and be analytic; EditElement in the edit controller opens this form only
// after AnaliticElementOf found one.
TAnaliticElement& TAnaliticForceForm::law() const {
  return *AnaliticElementOf(*m_task.Element(m_number));
}

void TAnaliticForceForm::YesClick() {
  // A refused gate leaves the dialog open with nothing stored.
  if (m_gate && !m_gate(action::kConfirmDialog)) return;
  const std::string formula = m_formula->text().toStdString();
  // The check sees the remark already in the element and the formula as typed; each message is
  // shown in turn, then the focus goes to the field at fault and the dialog stays open.
  if (std::optional<FormulaProblem> problem =
          CheckFormulaEdit(m_task, *m_task.Element(m_number), law().remark, formula)) {
    for (const LocalText& message : problem->messages) {
      m_dialogs.message(this, Text(message), MessageIcon::Warning);
    }
    QLineEdit* field = problem->inRemark ? m_remark : m_formula;
    field->setFocus();
    return;
  }
  // Only the normalized formula is stored, and only after the check passed.
  law().formula = NormalizedFormula(formula);
  m_result = EditResult::Applied;
  accept();
}

void TAnaliticForceForm::DeleteClick() {
  // Delete passes the gate under the cancel code; the element itself is removed by whoever reads
  // result().
  if (m_gate && !m_gate(action::kCancelDialog)) return;
  m_result = EditResult::Delete;
  accept();
}

void TAnaliticForceForm::reject() {
  // The formula was never stored; the remark typed stays, as it changed at once.
  m_formula->setText(QString::fromStdString(law().formula));
  // Applied rather than a cancel result, since the remark typed has already changed the element.
  m_result = EditResult::Applied;
  QDialog::reject();
}

}  // namespace mobrik
