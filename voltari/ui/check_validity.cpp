// The certificate validity check window.
#include "ui/check_validity.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "grades/certificate_check.h"
#include "grades/cp1252.h"
#include "ui/window_placement.h"

namespace voltari {
namespace {

// The checker works on Windows-1252 bytes, the encoding the certificate captions are kept in, so
// each field's UTF-8 text is converted back before the comparison.
std::string bytes(const QLineEdit* field) { return cp1252FromUtf8(field->text().toStdString()); }

QLineEdit* field(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMinimumWidth(260);
  return edit;
}

// Digits only, and a field emptied by the user reads "0".  The 0 stays selected, so the number
// typed next replaces it instead of gaining a leading 0 (which changes the value of an ID).
void digitsOnly(QLineEdit* edit) {
  // The pattern accepts an empty string, so the user can still clear the field; the handler below
  // then turns that empty field into "0".
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
  // textEdited fires only for the user's own edits, not for setText, so writing "0" here does not
  // run this handler again.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    if (text.isEmpty()) {
      edit->setText("0");
      edit->selectAll();
    }
  });
}

}  // namespace

// Modal, so the user cannot work in the program's other windows while the check is open.
TCheckValidity::TCheckValidity(QWidget* parent) : QDialog(parent) {
  setObjectName("CheckValidity");
  setWindowTitle("Check Certificate Validity");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* instructions = new QLabel(
      "Type the data exactly as printed on the certificate: the topic title, the name, the ID, "
      "the whole date/time, the score number, the time on task as hh:mm:ss (without "
      "\"Time on task:\") and the letters of the validity code.  Then choose \"Evaluate "
      "Validity\".",
      this);
  instructions->setWordWrap(true);
  instructions->setFixedWidth(420);
  layout->addWidget(instructions);

  auto* form = new QFormLayout;
  TopicTitle = field("TopicTitle", this);
  Name = field("Name", this);
  UserID = field("UserID", this);
  DateTime = field("DateTime", this);
  Score = field("Score", this);
  TimeOnTask = field("TimeOnTask", this);
  ValidityCode = field("ValidityCode", this);
  digitsOnly(UserID);
  digitsOnly(Score);
  // Placeholders only show the expected format; text() does not return them, so an untouched field
  // is checked as empty.
  DateTime->setPlaceholderText("Mon. 05-Jun-2000 14:03:09");
  TimeOnTask->setPlaceholderText("00:12:34");
  form->addRow("Topic Title:", TopicTitle);
  form->addRow("Name:", Name);
  form->addRow("User ID:", UserID);
  form->addRow("Date/Time:", DateTime);
  form->addRow("Exercise score:", Score);
  form->addRow("Time on task:", TimeOnTask);
  form->addRow("Validity code:", ValidityCode);
  layout->addLayout(form);

  MessageLine = new QLabel(this);
  MessageLine->setObjectName("MessageLine");
  MessageLine->setStyleSheet("color: #c00000");
  VerdictLine = new QLabel(this);
  VerdictLine->setObjectName("VerdictLine");
  QFont verdictFont = VerdictLine->font();
  verdictFont.setBold(true);
  verdictFont.setPointSize(verdictFont.pointSize() + 2);
  VerdictLine->setFont(verdictFont);
  VerdictLine->setAlignment(Qt::AlignCenter);
  layout->addWidget(MessageLine);
  layout->addWidget(VerdictLine);

  auto* buttons = new QHBoxLayout;
  EvaluateButton = new QPushButton("Evaluate Validity", this);
  EvaluateButton->setObjectName("EvaluateButton");
  EvaluateButton->setDefault(true);
  ExitButton = new QPushButton("Exit Validity Check", this);
  ExitButton->setObjectName("ExitButton");
  buttons->addWidget(EvaluateButton);
  buttons->addStretch();
  buttons->addWidget(ExitButton);
  layout->addLayout(buttons);
  // The dialog keeps the size of its layout's hint; the 420 px instruction label mostly sets its
  // width.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(EvaluateButton, &QPushButton::clicked, this, &TCheckValidity::EvaluateButtonClick);
  connect(ExitButton, &QPushButton::clicked, this, &QDialog::accept);
}

// The base handler runs first, then the dialog is placed; because this happens on every showing,
// it returns to the lower right even after being moved.
void TCheckValidity::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  placeAtLowerRight(this);
}

void TCheckValidity::EvaluateButtonClick() {
  const CertificateVerdict verdict =
      evaluateCertificate({bytes(TopicTitle), bytes(Name), bytes(UserID), bytes(DateTime),
                           bytes(Score), bytes(TimeOnTask), bytes(ValidityCode)});
  QStringList errors;
  for (const std::string& error : verdict.entryErrors) errors << QString::fromStdString(error);
  // All entry errors share one line, three spaces apart; with no errors the line is cleared, so
  // earlier messages never linger.
  MessageLine->setText(errors.join("   "));
  VerdictLine->setText(QString::fromStdString(verdict.verdict));
  // Green only when the verdict is exactly kValidVerdict; any other text is shown in red.
  VerdictLine->setStyleSheet(verdict.verdict == kValidVerdict ? "color: #1d5b2a" : "color: #c00000");
}

}  // namespace voltari
