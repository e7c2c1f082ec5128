// The information page; its text is the HTML resource information.html.
#include "ui/information_form.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// The resources of a static library are linked in only when initialised by name.
static void initialiseResources() { Q_INIT_RESOURCE(ui); }

namespace voltari {

TInformationForm::TInformationForm(QWidget* parent) : QDialog(parent) {
  initialiseResources();
  setObjectName("InformationForm");
  setWindowTitle("Program Information");
  setModal(true);
  resize(620, 460);
  auto* layout = new QVBoxLayout(this);
  Text = new QTextBrowser(this);
  Text->setObjectName("InformationText");
  Text->setOpenLinks(false);
  QFile page(":/voltari/information.html");
  if (page.open(QIODevice::ReadOnly)) Text->setHtml(QString::fromUtf8(page.readAll()));
  layout->addWidget(Text);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* close = new QPushButton("&Close", this);
  close->setObjectName("CloseButton");
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(close);
  layout->addLayout(buttons);
}

}  // namespace voltari
