// The parameter dialogs and "Coordinates of point".
#include "ui/parameter_forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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

namespace {

// Builds a parameter dialog for one element from the field list that DialogFields gives for its
// kind, with one widget per field. m_widgets keeps the same indexes as m_fields, so one index
// links a field, its widget and its text from texts(). ApplyDialogFields writes those texts into
// the element on Apply, or into a clone to preview the moment of inertia. Number edits are checked
// as focus leaves them, through the application-wide focusChanged signal; m_checking keeps the
// refocus after a message from triggering another check. CreateParametersForm picks the dialog
// class from the element's kind code, and TPointCoordinatesForm is a separate two-edit dialog.
QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TParametersForm::TParametersForm(TMechanism& task, int number, TUserDialogs& dialogs,
                                 LessonGateFunction gate, QWidget* parent)
    : QDialog(parent),
      m_task(task),
      m_number(number),
      m_dialogs(dialogs),
      m_gate(std::move(gate)) {
  const TMechanicObject& element = *task.Element(number);
  setWindowTitle(Text(DialogTitle(task, number)));
  SetHelpContext(this, help::kParameterDialogs);
  m_fields = DialogFields(element.KindCode());

  auto* grid = new QGridLayout;
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    const TDialogField& field = m_fields[i];
    const int row = static_cast<int>(i);
    const QString name = QString::fromLatin1(field.key.data(), static_cast<int>(field.key.size()));
    QWidget* widget = nullptr;
    switch (field.kind) {
      case DialogFieldKind::Number: {
        auto* edit = new QLineEdit(text(FieldText(element, field)));
        edit->setMinimumWidth(140);
        widget = edit;
        // Only bricks and wheels recompute the inertia as numbers are typed.
        if (element.KindCode() == kBrickKind || element.KindCode() == kWheelKind) {
          connect(edit, &QLineEdit::textChanged, this, [this] { updateInertia(); });
        }
        break;
      }
      case DialogFieldKind::Shown:
        // A Shown field becomes m_inertia, a label that updateInertia rewrites.
        m_inertia = new QLabel(text(FieldText(element, field)));
        widget = m_inertia;
        break;
      case DialogFieldKind::Check: {
        auto* box = new QCheckBox(Text(field.label));
        // A field text of "1" means checked, and any other text means unchecked.
        box->setChecked(FieldText(element, field) == "1");
        // A check box carries its own caption and spans the label and unit columns. continue skips
        // the common label code, but the box is still pushed so that the indexes stay aligned.
        grid->addWidget(box, row, 1, 1, 2);
        box->setObjectName(name);
        m_widgets.push_back(box);
        continue;
      }
      case DialogFieldKind::Choice: {
        auto* list = new QComboBox;
        for (const LocalText& choice : field.choices) list->addItem(Text(choice));
        // Index 1 stands for "1", and index 0 stands for any other text.
        list->setCurrentIndex(FieldText(element, field) == "1" ? 1 : 0);
        // updateInertia returns at once for kinds that have no inertia label.
        connect(list, &QComboBox::currentIndexChanged, this, [this] { updateInertia(); });
        widget = list;
        break;
      }
    }
    widget->setObjectName(name);
    grid->addWidget(new QLabel(Text(field.label)), row, 0);
    grid->addWidget(widget, row, 1);
    grid->addWidget(new QLabel(Text(field.unit)), row, 2);
    m_widgets.push_back(widget);
  }

  m_apply = new QPushButton(Text(InterfaceText(TextId::ButtonApplyAmp)));
  m_cancel = new QPushButton(Text(InterfaceText(TextId::ButtonCancelAmp)));
  m_apply->setObjectName("ApplyButton");
  m_cancel->setObjectName("CancelButton");
  m_apply->setDefault(true);
  connect(m_apply, &QPushButton::clicked, this, &TParametersForm::ApplyClick);
  connect(m_cancel, &QPushButton::clicked, this, &TParametersForm::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_apply);
  buttons->addWidget(m_cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);

  // The signal is application-wide; focusChanged filters it down to this dialog's own fields.
  connect(qApp, &QApplication::focusChanged, this, &TParametersForm::focusChanged);
}

QWidget* TParametersForm::fieldWidget(std::string_view key) const {
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    // A linear search is used; a key that matches no field gives nullptr.
    if (m_fields[i].key == key) return m_widgets[i];
  }
  return nullptr;
}

QLineEdit* TParametersForm::edit(std::string_view key) const {
  return qobject_cast<QLineEdit*>(fieldWidget(key));
}

QString TParametersForm::shownInertia() const {
  return m_inertia != nullptr ? m_inertia->text() : QString();
}

std::vector<std::string> TParametersForm::texts() const {
  std::vector<std::string> all;
  for (QWidget* widget : m_widgets) {
    // Each widget yields one string, in m_widgets order: its text for an edit, "1" or "0" for a
    // box or a list, and an empty string for a shown label.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      all.push_back(edit->text().toStdString());
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
      all.push_back(box->isChecked() ? "1" : "0");
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
      all.push_back(list->currentIndex() == 1 ? "1" : "0");
    } else {
      all.emplace_back();
    }
  }
  return all;
}

// The moment of inertia the values typed so far would give (shown while typing; the element
// gets it on Apply).
void TParametersForm::updateInertia() {
  if (m_inertia == nullptr) return;
  const std::unique_ptr<TMechanicObject> trial = m_task.Element(m_number)->Clone();
  // The clone takes the texts, so the element itself is untouched. The label changes only when
  // every text is accepted; otherwise the last value stays shown.
  if (!ApplyDialogFields(*trial, m_fields, texts())) {
    m_inertia->setText(text(GeneralNumberText(static_cast<TBody&>(*trial).ix)));
  }
}

void TParametersForm::refuse(int index, const LocalText& message) {
  // m_checking stays set while the message box and the refocus move the focus, so focusChanged
  // ignores those moves. A field that is not an edit gets only the message.
  m_checking = true;
  m_dialogs.message(this, Text(message), MessageIcon::Error);
  if (auto* edit = qobject_cast<QLineEdit*>(m_widgets[static_cast<std::size_t>(index)])) {
    edit->setFocus();
    edit->selectAll();
  }
  m_checking = false;
}

bool TParametersForm::checkField(int index) {
  const TDialogField& field = m_fields[static_cast<std::size_t>(index)];
  auto* edit = qobject_cast<QLineEdit*>(m_widgets[static_cast<std::size_t>(index)]);
  // Fields other than number edits always pass.
  if (field.kind != DialogFieldKind::Number || edit == nullptr) return true;
  const NumberCheck check = CheckNumberText(
      edit->text().toStdString(), DialogRange(m_task.Element(m_number)->KindCode(), field));
  if (!check.problem) return true;
  refuse(index, *check.problem);
  return false;
}

void TParametersForm::focusChanged(QWidget* old, QWidget* now) {
  // Nothing is checked while a message is up, while the dialog is hidden, or when focus came from
  // no widget.
  if (m_checking || !isVisible() || old == nullptr) return;
  // Leaving for Cancel, or for another window, is no reason to check.
  if (now == nullptr || now == m_cancel || now->window() != this) return;
  // Only the field that lost the focus is checked; leaving any other widget checks nothing.
  for (std::size_t i = 0; i < m_widgets.size(); ++i) {
    if (m_widgets[i] == old) {
      checkField(static_cast<int>(i));
      return;
    }
  }
}

void TParametersForm::ApplyClick() {
  // The gate, when set, can veto the confirmation, and then nothing is applied.
  if (m_gate && !m_gate(action::kConfirmDialog)) return;
  TMechanicObject& element = *m_task.Element(m_number);
  // All fields are applied at once; on a problem, the field at problem->index gets the message and
  // the focus.
  if (std::optional<FieldProblem> problem = ApplyDialogFields(element, m_fields, texts())) {
    refuse(problem->index, problem->message);
    return;
  }
  if (auto* body = dynamic_cast<TBody*>(&element)) {
    // An impossible body position is reset, with a warning, and the dialog still closes.
    if (std::optional<LocalText> moved = ResetImpossiblePosition(*body, m_task.mainView)) {
      m_dialogs.message(this, Text(*moved), MessageIcon::Warning);
    }
  }
  // The element's screen position is refreshed against the main view before the dialog closes.
  element.UpdateScreenPosition(m_task.mainView);
  accept();
}

void TParametersForm::reject() {
  // Escape and the close button also reach reject, so they are gated in the same way as Cancel.
  if (m_gate && !m_gate(action::kCancelDialog)) return;
  QDialog::reject();
}

std::unique_ptr<TParametersForm> CreateParametersForm(TMechanism& task, int number,
                                                      TUserDialogs& dialogs,
                                                      LessonGateFunction gate, QWidget* parent) {
  const TMechanicObject* element = task.Element(number);
  // A missing element, like a kind not listed below, gives nullptr.
  if (element == nullptr) return nullptr;
  const int kind = element->KindCode();
  // Rotate hinges are picked out by a predicate on the code before the switch over single kinds.
  if (IsRotateHingeCode(kind)) {
    return std::make_unique<TRotateHingeParForm>(task, number, dialogs, gate, parent);
  }
  switch (kind) {
    case kBrickKind:
      return std::make_unique<TBrickParametersForm>(task, number, dialogs, gate, parent);
    case kWheelKind:
      return std::make_unique<TWheelParametersForm>(task, number, dialogs, gate, parent);
    case kPendulumKind:
      return std::make_unique<TPendulumParametersForm>(task, number, dialogs, gate, parent);
    case kTranslationalHingeKind:
      return std::make_unique<TTranslationalHingeParForm>(task, number, dialogs, gate, parent);
    case kSpringKind:
      return std::make_unique<TSpringParametersForm>(task, number, dialogs, gate, parent);
    default:
      return nullptr;
  }
}

TPointCoordinatesForm::TPointCoordinatesForm(const PlanePoint& start, TUserDialogs& dialogs,
                                             QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_point(start) {
  setWindowTitle(Text(InterfaceText(TextId::CoordinatesOfPoint)));
  SetHelpContext(this, help::kParameterDialogs);
  auto* grid = new QGridLayout;
  const LocalText labels[2] = {{"X", "X"}, {"Y", "Y"}};
  // The first edit shows start.y as X and the second shows start.z as Y.
  const double values[2] = {start.y, start.z};
  for (int i = 0; i < 2; ++i) {
    m_edits[i] = new QLineEdit(text(GeneralNumberText(values[i])));
    m_edits[i]->setObjectName(i == 0 ? "EditX" : "EditY");
    grid->addWidget(new QLabel(Text(labels[i])), i, 0);
    grid->addWidget(m_edits[i], i, 1);
    grid->addWidget(new QLabel(Text(InterfaceText(TextId::UnitMetre))), i, 2);
  }
  auto* ok = new QPushButton(Text(InterfaceText(TextId::ButtonApplyAmp)));
  auto* cancel = new QPushButton(Text(InterfaceText(TextId::ButtonCancelAmp)));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &TPointCoordinatesForm::accept);
  connect(cancel, &QPushButton::clicked, this, &TPointCoordinatesForm::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(Text(InterfaceText(TextId::PointInBodyFrame))));
  layout->addLayout(grid);
  layout->addLayout(buttons);
}

void TPointCoordinatesForm::accept() {
  double values[2] = {0.0, 0.0};
  // The edits are checked in order. The first refused edit shows the error and gets the focus
  // back, and the dialog stays open with m_point unchanged.
  for (int i = 0; i < 2; ++i) {
    const NumberCheck check =
        CheckNumberText(m_edits[i]->text().toStdString(), TMechanicObject::kPositionRange);
    if (check.problem) {
      m_dialogs.message(this, Text(*check.problem), MessageIcon::Error);
      m_edits[i]->setFocus();
      m_edits[i]->selectAll();
      return;
    }
    values[i] = check.value;
  }
  // m_point changes only when both values pass the position range.
  m_point = {values[0], values[1]};
  QDialog::accept();
}

}  // namespace mobrik
