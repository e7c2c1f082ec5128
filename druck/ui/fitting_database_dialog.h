// "Database resistance coefficients of fittings": the fitting files of the data folder (one per
// maker), the fittings of the chosen file, the diameters of the chosen fitting and the
// coefficient of the chosen diameter.  "Copy to &element window" hands the choice to the target
// that opened the window.
#pragma once

#include "databases/fitting_database.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace druck {

class FittingTarget;
class MessageService;

class TZetaDatenbank : public QDialog {
  Q_OBJECT

 public:
  // The fitting files are looked for in `folder`, the first time the window is shown.
  TZetaDatenbank(MessageService& messages, std::filesystem::path folder,
                 QWidget* parent = nullptr);

  // Shows the window modally for `target`; the state of the lists stays from the last time.
  int run(FittingTarget& target);

  QListWidget* makerList() const { return m_makers; }
  QListWidget* fittingList() const { return m_fittings; }
  QListWidget* diameterList() const { return m_diameters; }
  QLineEdit* coefficientEdit() const { return m_coefficient; }
  QCheckBox* specificationBox() const { return m_withSpecification; }
  QWidget* pumpSection() const { return m_pumpSection; }
  QCheckBox* numberBox(int number) const { return m_numbers[static_cast<std::size_t>(number - 1)]; }
  QPushButton* copyButton() const { return m_copy; }

 private:
  void firstShow();
  bool loadFile(int index);
  void MakerClick(int index);
  void FittingClick(int index);
  void DiameterClick(int index);
  void CopyClick();
  const Fitting* currentFitting() const;

  MessageService& m_messages;
  std::filesystem::path m_folder;
  bool m_shown = false;
  std::vector<std::filesystem::path> m_files;
  FittingFile m_file;
  FittingTarget* m_target = nullptr;

  QListWidget* m_makers;
  QListWidget* m_fittings;
  QListWidget* m_diameters;
  QLineEdit* m_coefficient;
  QWidget* m_specificationSection;
  QCheckBox* m_withSpecification;
  QWidget* m_pumpSection;
  QLabel* m_pumpHeading;
  std::array<QCheckBox*, 3> m_numbers{};
  QPushButton* m_copy;
};

}  // namespace druck
