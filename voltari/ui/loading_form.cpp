// The loading window.
#include "ui/loading_form.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ui/program_icon.h"
#include "ui/window_placement.h"

namespace voltari {

// Builds a frameless splash window: a bordered box on a pale cream background with the program
// icon beside a bold "Loading program" message.
TLoadingForm::TLoadingForm(QWidget* parent)
    : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("LoadingForm");
  setWindowTitle("Voltari");
  // Without auto-fill the frame would not paint the Window colour set in the palette below.
  setAutoFillBackground(true);
  QPalette paper = palette();
  paper.setColor(QPalette::Window, QColor(255, 252, 240));
  setPalette(paper);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(2);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(18, 14, 24, 14);
  layout->setSpacing(16);
  Icon = new QLabel(this);
  Icon->setObjectName("Icon");
  Icon->setPixmap(programIconPixmap(48));
  layout->addWidget(Icon);
  Message = new QLabel("Loading program", this);
  Message->setObjectName("Message");
  QFont bold = Message->font();
  bold.setBold(true);
  // Two points above the label's default size.
  bold.setPointSize(bold.pointSize() + 2);
  Message->setFont(bold);
  layout->addWidget(Message);
  // The window takes the size its layout asks for before it is placed, so the placing works on the
  // fitted size.
  adjustSize();
  placeCentred(this);
}

}  // namespace voltari
