// The help: HTML pages shipped in the data folder ("help/index.html" and one page per subject),
// shown in a help window with contents, back and forward.  F1 in any window of the program opens
// the page of that window.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace druck {

class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  // `folder` holds the pages.
  explicit THelpWindow(const QString& folder, QWidget* parent = nullptr);

  // Shows `page` ("table.html" or "table.html#short"); "" shows the contents.  When a modal
  // dialog is open, the help comes above it and keeps the input until it is closed.
  void showPage(const QString& page);

  QTextBrowser* browser() const { return m_browser; }
  QString folder() const { return m_folder; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString m_folder;
  QTextBrowser* m_browser;
};

// The page that explains the window `window` (by its object name); the contents for windows
// without a page of their own.
QString HelpPageFor(const QWidget* window);

// Catches F1 everywhere in the program (modal dialogs included) and opens the page of the
// active window in `help`.
class HelpKey : public QObject {
 public:
  explicit HelpKey(THelpWindow& help, QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  THelpWindow& m_help;
};

}  // namespace druck
