// The text page: formatted notes kept in a project.  Its page data is the RTF document itself;
// it imports and exports RTF and plain-text files, prints, and imports a file dropped on it.  The
// page counts as modified exactly when the editor's text changed since the page last stored or
// loaded it.
#pragma once

#include <QString>

#include <optional>
#include <string>

#include "ui/worksheet_form.h"

namespace kalvex {

class TRichEditor;

class TRichEditForm : public TWorksheetForm {
  Q_OBJECT

 public:
  explicit TRichEditForm(TUserDialogs& dialogs);

  void pageStore() override;
  bool pageQueryModified() const override;

  TRichEditor* editor() const { return m_editor; }
  // The file last imported or exported, "Untitled" before either.
  const QString& fileName() const { return m_fileName; }

  // The commands of the tool bar's first three buttons.
  void importFile();
  void exportFile();
  void exportFileAs();
  void printPage();
  // Imports a file chosen or dropped, after asking whether to replace a page that holds text.
  void importFrom(const QString& path);

 protected:
  PageContent collectInputs() const override;
  void applyInputs(const PageContent& content) override;

 private:
  void writeFile(const QString& path);
  void showFile(const QString& path);
  QString dialogFolder() const;

  TRichEditor* m_editor = nullptr;
  QString m_fileName;
  // Page data the reader refused, stored back unchanged until the user writes a new text.
  std::optional<std::string> m_unreadable;
  // The current file was imported with content the page could not keep: writing the page back
  // over it asks for a name first.
  bool m_fileLostContent = false;
};

}  // namespace kalvex
