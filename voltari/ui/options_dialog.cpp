// The options dialog.
#include "ui/options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/program_context.h"

namespace voltari {
namespace {

// Word wrap lets a long explanation break within the width of its group instead of widening the
// dialog; the group is the parent, so the group owns the label.
QLabel* explanation(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

// The caption starts empty. showStoredState and the click handlers set its text later, so only the
// bold navy style is fixed here.
QLabel* status(QWidget* parent) {
  auto* label = new QLabel(parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->setStyleSheet("color: navy");
  return label;
}

}  // namespace

// Three groups are stacked, each holding a check box, its explanation and its status caption, with
// a Continue button under them that only accepts. The boxes start from the settings, and the
// handlers are connected only afterwards. setChecked does not emit clicked in any case, so the
// initial state never runs a handler.
TScoreOptionForm::TScoreOptionForm(ProgramContext& context, QWidget* parent)
    : QDialog(parent), m_context(context) {
  setObjectName("ScoreOptionForm");
  setWindowTitle("Score Recording and Other Options ");
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  // The lambda takes the member pointers by reference, so each call fills in a box and a status
  // field. The status label's object name is the box's name plus "Status", for example
  // "StorageBoxStatus".
  auto addGroup = [&](QCheckBox*& box, QLabel*& statusLabel, const QString& caption,
                      const QString& text, const char* name) {
    auto* group = new QGroupBox(this);
    auto* groupLayout = new QVBoxLayout(group);
    box = new QCheckBox(caption, group);
    box->setObjectName(name);
    statusLabel = status(group);
    statusLabel->setObjectName(QString(name) + "Status");
    groupLayout->addWidget(box);
    groupLayout->addWidget(explanation(text, group));
    groupLayout->addWidget(statusLabel);
    layout->addWidget(group);
  };
  addGroup(CertificateBox, CertificateStatus, "Print Certificates.",
           "After a graded exercise the student's certificate is shown with the score, the "
           "student's name and ID and a validity code, ready to print.",
           "CertificateBox");
  addGroup(StorageBox, StorageStatus, "Store scores on disk.",
           "After a graded exercise the score is added to the student's grade file in the grade "
           "folder (line 4 of options.ini).",
           "StorageBox");
  addGroup(WallpaperBox, WallpaperStatus, "Display wallpaper.",
           "Covers the screen behind the program with the chips.bmp picture.", "WallpaperBox");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* continueButton = new QPushButton("&Continue", this);
  continueButton->setObjectName("ContinueButton");
  connect(continueButton, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(continueButton);
  layout->addLayout(buttons);

  CertificateBox->setChecked(m_context.settings.certificatesOn);
  StorageBox->setChecked(m_context.settings.gradeStorageOn);
  WallpaperBox->setChecked(m_context.settings.wallpaperShown);
  // The captions are drawn only after the boxes hold their initial state, so they match it.
  showStoredState();
  connect(CertificateBox, &QCheckBox::clicked, this, &TScoreOptionForm::CertificateBoxClick);
  connect(StorageBox, &QCheckBox::clicked, this, &TScoreOptionForm::StorageBoxClick);
  connect(WallpaperBox, &QCheckBox::clicked, this, &TScoreOptionForm::WallpaperBoxClick);
}

// Each time the dialog is shown, the certificate and storage settings are copied from the boxes,
// not the other way round. The wallpaper setting is left alone. The captions are then redrawn with
// their leading blank.
void TScoreOptionForm::showEvent(QShowEvent* event) {
  m_context.settings.certificatesOn = CertificateBox->isChecked();
  m_context.settings.gradeStorageOn = StorageBox->isChecked();
  showStoredState();
  QDialog::showEvent(event);
}

// The status texts set here begin with a blank. The certificate and storage click handlers write
// theirs without it, while the wallpaper handler keeps it.
void TScoreOptionForm::showStoredState() {
  CertificateStatus->setText(CertificateBox->isChecked() ? " Certificate printing enabled"
                                                         : " Certificate printing off");
  StorageStatus->setText(StorageBox->isChecked() ? " Diskette storage enabled"
                                                 : " Diskette storage off");
  WallpaperStatus->setText(WallpaperBox->isChecked() ? " Wallpaper displayed."
                                                     : " Wallpaper not displayed.");
}

// The setting changes on the click itself, so nothing is held back until Continue.
void TScoreOptionForm::CertificateBoxClick() {
  m_context.settings.certificatesOn = CertificateBox->isChecked();
  CertificateStatus->setText(m_context.settings.certificatesOn ? "Certificate printing enabled"
                                                               : "Certificate printing off");
}

void TScoreOptionForm::StorageBoxClick() {
  m_context.settings.gradeStorageOn = StorageBox->isChecked();
  StorageStatus->setText(m_context.settings.gradeStorageOn ? "Diskette storage enabled"
                                                           : "Diskette storage off");
}

void TScoreOptionForm::WallpaperBoxClick() {
  // The change goes through the context, not straight to the setting, because the context also
  // creates, shows or hides the wallpaper window.
  m_context.setWallpaperShown(WallpaperBox->isChecked());
  WallpaperStatus->setText(WallpaperBox->isChecked() ? " Wallpaper displayed."
                                                     : " Wallpaper not displayed.");
  // The wallpaper goes behind everything; the dialog stays in front of it.
  raise();
  // raise alone would leave keyboard focus with the wallpaper; activateWindow gives the dialog the
  // keyboard back.
  activateWindow();
}

}  // namespace voltari
