// "Pipe Informations": pipe dimensions by standard on two pages, "DIN/ISO" (ROHRE.NFO, mm) and
// "ANSI/ASTM" (ROHREA.NFO, inches).  A material group, a pipe type, a nominal size and a class
// give the outside diameter, the wall thickness and the internal diameter; "Copy to &Element
// Window" hands the result to the target that opened the window.
#pragma once

#include "databases/pipe_tables.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace druck {

class MessageService;
class PipeDiameterTarget;

class TInfoRohr : public QDialog {
  Q_OBJECT

 public:
  // Both files are read from `folder` the first time the window is shown.
  TInfoRohr(MessageService& messages, std::filesystem::path folder, QWidget* parent = nullptr);

  // Shows the window modally for `target`; the lists keep their state from the last time.
  int run(PipeDiameterTarget& target);

  // The widgets of a page, for tests and the window itself.
  struct Page {
    PipeStandard standard = PipeStandard::Din;
    std::vector<std::string> lines;  // the whole file; empty when it could not be read
    std::vector<const PipeType*> types;
    PipeBlock block;
    PipeResult result;
    QComboBox* group = nullptr;
    QListWidget* typeList = nullptr;
    QListWidget* sizeList = nullptr;
    QLabel* classLabel = nullptr;
    QListWidget* classList = nullptr;
    std::array<QLabel*, 4> values{};  // outside diameter, wall, internal diameter twice
  };
  const Page& page(PipeStandard standard) const { return m_pages[index(standard)]; }
  QTabWidget* pages() const { return m_tabs; }
  QPushButton* copyButton() const { return m_copy; }

 private:
  static std::size_t index(PipeStandard standard) { return standard == PipeStandard::Din ? 0 : 1; }
  QWidget* createPage(Page& page);
  void firstShow();
  void GroupClick(Page& page, int index);
  void TypeClick(Page& page, int index);
  void SizeClick(Page& page, int index);
  void ClassClick(Page& page, int index);
  void showResult(Page& page);
  void updateCopy();
  Page& current();
  void CopyClick();

  MessageService& m_messages;
  std::filesystem::path m_folder;
  bool m_shown = false;
  PipeDiameterTarget* m_target = nullptr;
  std::array<Page, 2> m_pages;
  QTabWidget* m_tabs;
  QPushButton* m_copy;
};

}  // namespace druck
