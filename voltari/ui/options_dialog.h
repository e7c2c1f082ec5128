// "Score Recording and Other Options ": switches certificate printing, grade storage and the
// wallpaper for the rest of the run; every click applies at once.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

namespace voltari {

class ProgramContext;

class TScoreOptionForm : public QDialog {
  Q_OBJECT

 public:
  explicit TScoreOptionForm(ProgramContext& context, QWidget* parent = nullptr);

  QCheckBox* CertificateBox = nullptr;
  QCheckBox* StorageBox = nullptr;
  QCheckBox* WallpaperBox = nullptr;
  QLabel* CertificateStatus = nullptr;
  QLabel* StorageStatus = nullptr;
  QLabel* WallpaperStatus = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CertificateBoxClick();
  void StorageBoxClick();
  void WallpaperBoxClick();
  // The status captions when the dialog opens or the program starts (with a leading blank).
  void showStoredState();

  ProgramContext& m_context;
};

}  // namespace voltari
