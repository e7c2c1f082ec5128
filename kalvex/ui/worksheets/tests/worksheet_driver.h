// Drives a worksheet window as a user does, for the worksheet tests: a project with one page of
// the kind under test, its window opened through the page, typing into fields, clicking options,
// closing and reopening, and the tools that read a printed PDF.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "project/page_data.h"
#include "project/project.h"
#include "ui/screen_metrics.h"
#include "ui/tests/scripted_dialogs.h"
#include "ui/worksheets/register_worksheets.h"

template <typename Form>
class WorksheetDriver {
 public:
  WorksheetDriver(const char* className, const char* title) : m_project(m_screen) {
    kalvex::registerWorksheets(m_project, dialogs);
    m_project.setOpen(true);
    m_page = &m_project.addPage(className, title);
  }
  ~WorksheetDriver() {
    m_project.empty();
    settle();
  }

  static void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  kalvex::TProjectPage& page() { return *m_page; }
  Form* form() const { return dynamic_cast<Form*>(m_page->window()); }

  // Opens the page's window and waits until it is on the screen.
  bool open() {
    m_page->openWindow();
    return form() != nullptr && QTest::qWaitForWindowExposed(form());
  }
  // Closes the window (storing its inputs in the page) and opens it again.
  bool reopen() {
    if (!form()->close()) return false;
    settle();
    if (m_page->window() != nullptr) return false;
    return open();
  }
  // Stores page data of the kind's layout and opens the window on it.
  bool openWith(const kalvex::PageContent& content) {
    m_page->closeWindow();
    settle();
    m_page->storeData(kalvex::writePageData(kalvex::pageLayout(m_page->className()), content));
    return open();
  }

  template <typename T>
  T* child(const char* name) const {
    T* widget = form()->template findChild<T*>(name);
    if (widget == nullptr) qFatal("no control %s", name);
    return widget;
  }
  QLineEdit* field(const char* name) const { return child<QLineEdit>(name); }
  QString label(const char* name) const { return child<QLabel>(name)->text(); }

  // Replaces a field's text by typing, as a user does (an empty text deletes it).
  void type(const char* name, const QString& text) {
    QLineEdit* edit = field(name);
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(edit, Qt::Key_Delete);
    } else {
      QTest::keyClicks(edit, text);
    }
  }
  // Types and presses Enter.
  void enter(const char* name, const QString& text) {
    type(name, text);
    QTest::keyClick(field(name), Qt::Key_Return);
  }
  // A click on the round mark of an option (a short caption leaves the middle of the button
  // empty).
  void clickOption(const char* name) {
    QRadioButton* button = child<QRadioButton>(name);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }

  // The standard output of a tool such as pdftotext.
  static QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
  }
  // The number of pictures in a PDF file (pdfimages -list prints two heading lines).
  static int pdfImageCount(const QString& pdf) {
    const QStringList lines = run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    return static_cast<int>(lines.size()) - 2;
  }

  ScriptedDialogs dialogs;

 private:
  kalvex::TQtScreenMetrics m_screen;
  kalvex::TProject m_project;
  kalvex::TProjectPage* m_page = nullptr;
};
