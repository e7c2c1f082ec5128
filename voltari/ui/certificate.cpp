// The certificate window, its decoration and its printing.
#include "ui/certificate.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "grades/cp1252.h"
#include "ui/error_display.h"
#include "ui/message_boxes.h"
#include "ui/printing.h"
#include "ui/program_context.h"
#include "ui/window_placement.h"

namespace voltari {
namespace {

// Used as the layout's top margin, so the captions start below y 120; paintEvent draws the title,
// subtitle and rule between y 34 and y 104, all inside this band.
constexpr int kTitleBandHeight = 120;  // room for the painted title above the captions

// Captions are held as Windows-1252 bytes and must be converted to UTF-8 first, because
// fromStdString reads its bytes as UTF-8 and would garble accented letters.
QString text(const std::string& bytes) { return QString::fromStdString(utf8FromCp1252(bytes)); }

// Every caption gets the same 13 px bold Arial font; a pixel size, unlike a point size, does not
// change with the screen's resolution, so the text fits the fixed 600 x 440 window.
QLabel* caption(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  QFont font("Arial");
  font.setPixelSize(13);
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

// A top-level window even when it has a parent, with a fixed size; the cream paper colour is
// filled in by autoFillBackground before paintEvent draws the decoration over it.
TCertificate::TCertificate(ProgramContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), m_context(context) {
  setObjectName("Certificate");
  setWindowTitle("Certificate");
  setFixedSize(600, 440);
  QPalette paper = palette();
  paper.setColor(QPalette::Window, QColor(255, 252, 240));
  paper.setColor(QPalette::WindowText, QColor(20, 30, 70));
  setPalette(paper);
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(70, kTitleBandHeight, 70, 28);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(14);
  Title = caption("Title", this);
  time_Date = caption("time_Date", this);
  User_Name = caption("User_Name", this);
  StudentID = caption("StudentID", this);
  Score = caption("Score", this);
  Time_On_Task = caption("Time_On_Task", this);
  Valid_Code = caption("Valid_Code", this);
  auto* titleLabel = caption("TopicTitleLabel", this);
  titleLabel->setText("Topic Title:");
  grid->addWidget(titleLabel, 0, 0);
  grid->addWidget(Title, 0, 1);
  // Name, ID, score, time on task and validity code span both grid columns, while the topic title
  // and date/time sit beside their own fixed labels in column 0.
  grid->addWidget(User_Name, 1, 0, 1, 2);
  grid->addWidget(StudentID, 2, 0, 1, 2);
  auto* dateLabel = caption("DateTimeLabel", this);
  dateLabel->setText("Date/Time:");
  grid->addWidget(dateLabel, 3, 0);
  grid->addWidget(time_Date, 3, 1);
  grid->addWidget(Score, 4, 0, 1, 2);
  grid->addWidget(Time_On_Task, 5, 0, 1, 2);
  grid->addWidget(Valid_Code, 6, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
  layout->addStretch();

  auto* buttons = new QHBoxLayout;
  PrintButton = new QPushButton("      Print", this);
  PrintButton->setObjectName("PrintButton");
  DoNotPrintButton = new QPushButton("Do not print", this);
  DoNotPrintButton->setObjectName("DoNotPrintButton");
  PrinterSetupButton = new QPushButton("  Printer setup", this);
  PrinterSetupButton->setObjectName("PrinterSetupButton");
  for (QPushButton* b : {PrintButton, DoNotPrintButton, PrinterSetupButton}) {
    b->setMinimumWidth(130);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(PrintButton, &QPushButton::clicked, this, &TCertificate::PrintButtonClick);
  connect(DoNotPrintButton, &QPushButton::clicked, this, &TCertificate::DoNotPrintButtonClick);
  connect(PrinterSetupButton, &QPushButton::clicked, this, &TCertificate::PrinterSetupButtonClick);
  // Captions are filled here and again in showCertificate, so a certificate built before any
  // grading shows whatever the context held then.
  fillCaptions();
}

void TCertificate::fillCaptions() {
  const CertificateCaptions& c = m_context.captions;
  Title->setText(text(c.topicTitle));
  User_Name->setText(text(c.userNameCaption()));
  StudentID->setText(text(c.studentIdCaption()));
  time_Date->setText(text(c.dateTime));
  Score->setText(text(c.scoreCaption()));
  Time_On_Task->setText(text(c.timeOnTask));
  Valid_Code->setText(text(c.validCodeCaption()));
}

// Refilling first makes each showing reflect the latest graded exercise in the shared context; the
// window is centred only after show().
void TCertificate::showCertificate() {
  fillCaptions();
  show();
  placeCentred(this);
  raise();
  activateWindow();
}

void TCertificate::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The outer frame is inset 10 px from the window edge, and the gold inner rectangle a further 9
  // px.
  const QRectF outer = QRectF(rect()).adjusted(10, 10, -10, -10);
  // A double frame with a band of small squares between, in the colours of a circuit board.
  p.setPen(QPen(QColor(29, 91, 42), 4));
  p.drawRect(outer);
  p.setPen(QPen(QColor(192, 160, 64), 2));
  p.drawRect(outer.adjusted(9, 9, -9, -9));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(192, 160, 64));
  // With the 600 px window, outer spans x 10 to 590, so squares start at x 34 and step 22 px while
  // x < 570: 34, 56, ... 562, which is 25 squares on each of the top and bottom edges.
  for (double x = outer.left() + 24; x < outer.right() - 20; x += 22) {
    p.drawRect(QRectF(x, outer.top() + 3, 6, 3));
    p.drawRect(QRectF(x, outer.bottom() - 6, 6, 3));
  }
  // Each corner gets a green dot of radius 9 with a gold dot of radius 4 inside it.
  for (QPointF corner : {outer.topLeft(), outer.topRight(), outer.bottomLeft(), outer.bottomRight()}) {
    p.setBrush(QColor(29, 91, 42));
    p.drawEllipse(corner, 9, 9);
    p.setBrush(QColor(192, 160, 64));
    p.drawEllipse(corner, 4, 4);
  }
  // The title.
  QFont title("DejaVu Serif");
  title.setPixelSize(34);
  title.setBold(true);
  p.setFont(title);
  p.setPen(QColor(29, 91, 42));
  p.drawText(QRectF(0, 34, width(), 44), Qt::AlignHCenter | Qt::AlignVCenter, "Certificate");
  QFont sub("DejaVu Serif");
  sub.setPixelSize(14);
  sub.setItalic(true);
  p.setFont(sub);
  p.setPen(QColor(20, 30, 70));
  p.drawText(QRectF(0, 78, width(), 20), Qt::AlignHCenter, "DC circuit drills completed with Voltari");
  p.setPen(QPen(QColor(192, 160, 64), 1.5));
  // A 300 px gold rule centred on the window's width, under the subtitle.
  p.drawLine(QPointF(width() / 2.0 - 150, 104), QPointF(width() / 2.0 + 150, 104));
}

void TCertificate::PrintButtonClick() {
  QPrinter& printer = m_context.printer();
  // If the user cancels the printer choice, this returns before anything changes: the buttons stay
  // visible and the certificate stays open.
  if (!printerDialogs().choosePrinter(printer, this)) return;
  // The certificate is printed as it looks, without its buttons.
  for (QPushButton* b : {PrintButton, DoNotPrintButton, PrinterSetupButton}) b->hide();
  const bool printed = printWidget(this, printer);
  // The buttons come back whether or not printing succeeded.
  for (QPushButton* b : {PrintButton, DoNotPrintButton, PrinterSetupButton}) b->show();
  // After a failed print the program-wide error is shown and the certificate stays up, so the
  // student can try again or choose not to print.
  if (!printed) {
    showProgramError(this);
    return;
  }
  backToMainMenu();
}

void TCertificate::DoNotPrintButtonClick() {
  if (askConfirmation(this, "Are you sure?",
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes) {
    backToMainMenu();
  }
}

void TCertificate::PrinterSetupButtonClick() {
  // Setup changes the printer held in the shared context, which is the same printer
  // PrintButtonClick then uses.
  printerDialogs().setUpPrinter(m_context.printer(), this);
}

// The main menu is shown before the certificate hides, so at no moment is no window visible.
void TCertificate::backToMainMenu() {
  m_context.showMainMenu();
  hide();
}

// Accepting the event lets the window close; the main menu is shown first, as in backToMainMenu.
void TCertificate::closeEvent(QCloseEvent* event) {
  // Closing the window must never leave the program without a visible window.
  m_context.showMainMenu();
  event->accept();
}

}  // namespace voltari
