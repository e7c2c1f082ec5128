// The About box.
#include "ui/about_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/program_icon.h"

namespace voltari {

// The dialog parents every widget it creates to itself or to a layout installed on it, so nothing
// here needs deleting by hand.
TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutBox");
  setWindowTitle("About Voltari");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 18, 20, 14);
  auto* top = new QHBoxLayout;
  top->setSpacing(18);
  auto* icon = new QLabel(this);
  icon->setObjectName("ProgramIcon");
  icon->setPixmap(programIconPixmap(64));
  icon->setAlignment(Qt::AlignTop);
  top->addWidget(icon);
  auto* texts = new QVBoxLayout;
  ProgramName = new QLabel("Voltari", this);
  ProgramName->setObjectName("ProgramName");
  QFont title = ProgramName->font();
  title.setBold(true);
  // The title is the label's default font made bold and 8 points larger.
  title.setPointSize(title.pointSize() + 8);
  ProgramName->setFont(title);
  ProgramName->setStyleSheet("color: #1d5b2a;");
  texts->addWidget(ProgramName);
  Information = new QLabel(
      "DC circuit drill and practice, version 1.0\n"
      "Twelve circuit-analysis exercises and three troubleshooting exercises\n"
      "Scores out of 100 (120 for troubleshooting), certificates and grade files",
      this);
  Information->setObjectName("Information");
  texts->addWidget(Information);
  top->addLayout(texts);
  layout->addLayout(top);
  layout->addSpacing(12);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  ContinueButton = new QPushButton("&Continue", this);
  ContinueButton->setObjectName("ContinueButton");
  // As the default button, Continue is what Enter presses.
  ContinueButton->setDefault(true);
  buttons->addWidget(ContinueButton);
  layout->addLayout(buttons);
  // SetFixedSize ties the dialog to its layout's size hint, so the user cannot resize it and the
  // longest information line sets its width.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Continue only accepts the dialog; what follows is left to the code that opened it.
  connect(ContinueButton, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace voltari
