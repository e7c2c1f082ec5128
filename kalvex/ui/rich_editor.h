// The text page's editor: a tool bar (import, export, print, undo, clipboard, font name and size,
// bold, italic, underline, alignment, bullets), the ruler with the indent markers, the formatted
// text itself and a status bar with the caret's line and column and the modified mark.  It knows
// nothing of pages or dialogs: import, export and print are asked of its owner by signals.
#pragma once

#include <QTextEdit>
#include <QWidget>

#include "richtext/rtf.h"
#include "ui/rich_text_document.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QPrinter;
class QSpinBox;
class QStatusBar;
class QToolBar;

namespace kalvex {

class TRuler;

// The editing area: files dropped on it are handed to the editor's owner instead of being
// inserted, and the clipboard carries RTF beside the usual forms; what is pasted keeps only what
// a text page can store, so that the page looks as it will after saving.
class TRichTextEdit : public QTextEdit {
  Q_OBJECT

 public:
  explicit TRichTextEdit(QWidget* parent = nullptr);

 signals:
  void fileDropped(const QString& path);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

// The first local file of dropped data, or an empty text.
QString droppedFile(const QMimeData* data);

class TRichEditor : public QWidget {
  Q_OBJECT

 public:
  explicit TRichEditor(QWidget* parent = nullptr);

  TRichTextEdit* editor() const { return m_editor; }
  TRuler* ruler() const { return m_ruler; }

  RichDocument content() const;
  // Shows a document afresh: no undo history, not modified; no paragraphs is an empty page.
  void setContent(const RichDocument& content);
  bool isEmpty() const;
  bool isModified() const;
  void setModified(bool modified);

  // The format new text takes in an empty page.
  RichCharFormat defaultFormat() const;

  // Prints the document on a printer already set up; `jobTitle` names the print job.  A PDF file
  // is written with the safe-write helper (FileWriteError when it fails).
  void print(QPrinter& printer, const QString& jobTitle) const;

  // The caret's place as the status bar shows it ("Line:   1   Col:   1").
  QString positionText() const;

 signals:
  void importRequested();
  void exportRequested();
  void printRequested();
  void fileDropped(const QString& path);
  void modificationChanged(bool modified);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QAction* addAction(QToolBar* bar, const QString& name, const QString& hint, QIcon icon);
  void mergeFormat(const QTextCharFormat& format);
  void setBullets(bool on);
  void applyIndents(const ParagraphIndents& indents);
  void updateFormatControls();
  void updatePosition();
  void updateRuler();
  void updatePaste();

  TRichTextEdit* m_editor = nullptr;
  TRuler* m_ruler = nullptr;
  QStatusBar* m_statusBar = nullptr;
  QLabel* m_position = nullptr;
  QLabel* m_modified = nullptr;
  QComboBox* m_fontName = nullptr;
  QSpinBox* m_fontSize = nullptr;
  QAction *m_undo = nullptr, *m_cut = nullptr, *m_copy = nullptr, *m_paste = nullptr;
  QAction *m_bold = nullptr, *m_italic = nullptr, *m_underline = nullptr;
  QAction *m_left = nullptr, *m_center = nullptr, *m_right = nullptr, *m_bullets = nullptr;
  bool m_updating = false;  // controls are being set from the text, not by the user
};

}  // namespace kalvex
