// What the worksheet window tests share: a project with a page of the kind under test, its window
// opened through the page, finding the window's controls by name, typing into fields and clicking
// options as a user does, closing and reopening, printing through the scripted printer dialog, and
// the tools that read a printed PDF back.  Two ways to hold it: a test class derives from
// WorksheetTest<Form> and makes the project afresh in init(), or it keeps a WorksheetDriver<Form>
// made for each test.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "project/page_data.h"
#include "project/project.h"
#include "ui/screen_metrics.h"
#include "ui/tests/scripted_dialogs.h"
#include "ui/worksheets/register_worksheets.h"

struct WorksheetTools {
  // Deletes the windows closed so far and handles the events that are queued.
  static void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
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

  // A control of a window by its name; a missing one ends the test.
  template <typename T>
  static T* control(const QWidget* within, const char* name) {
    T* widget = within->findChild<T*>(name);
    if (widget == nullptr) qFatal("no control %s", name);
    return widget;
  }
  // Replaces a field's text by typing, as a user does (an empty text deletes it).
  static void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(edit, Qt::Key_Delete);
    } else {
      QTest::keyClicks(edit, text);
    }
  }
  // A click on the round mark of an option (a short caption leaves the middle of the button
  // empty).
  static void clickMark(QRadioButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
  // A click on the window's "Print" button, the printer dialog answered with a PDF file.
  static void printThrough(ScriptedDialogs& dialogs, const QWidget* form, const QString& pdf) {
    dialogs.pdfFiles.push_back(pdf);
    QTest::mouseClick(control<QPushButton>(form, "PrintBtn"), Qt::LeftButton);
  }
};

// The base of a worksheet test class: newProject() in init() makes the scripted dialogs, the
// screen and an open project with every worksheet kind; closeProject() in cleanup() deletes the
// project and its windows and leaves the dialogs to be checked.  m_page is the page under test.
template <typename Form>
class WorksheetTest : protected WorksheetTools {
 protected:
  std::unique_ptr<ScriptedDialogs> m_dialogs;
  std::unique_ptr<kalvex::TQtScreenMetrics> m_screen;
  std::unique_ptr<kalvex::TProject> m_project;
  kalvex::TProjectPage* m_page = nullptr;

  void newProject() {
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_screen = std::make_unique<kalvex::TQtScreenMetrics>();
    m_project = std::make_unique<kalvex::TProject>(*m_screen);
    kalvex::registerWorksheets(*m_project, *m_dialogs);
    m_project->setOpen(true);
  }
  void closeProject() {
    m_page = nullptr;
    m_project.reset();
    m_screen.reset();
    settle();
  }

  // Adds a page of a kind to the project and opens its window.
  void openNewPage(const char* className, const char* title) {
    m_page = &m_project->addPage(className, title);
    openPage();
  }
  // Opens the page's window and waits until it is on the screen.
  void openPage() {
    m_page->openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form()));
  }
  // Closes the window (storing its inputs in the page) and opens it again.
  void reopen() {
    m_page->closeWindow();
    settle();
    openPage();
  }
  // Closes the window and stores page data of the kind's layout in the page.
  void storePage(const kalvex::PageContent& content) {
    m_page->closeWindow();
    settle();
    m_page->storeData(kalvex::writePageData(kalvex::pageLayout(m_page->className()), content));
  }

  Form* form() const { return dynamic_cast<Form*>(m_page->window()); }
  template <typename T>
  T* child(const char* name, QWidget* within = nullptr) const {
    return control<T>(within ? within : form(), name);
  }
  QLineEdit* field(const char* name, QWidget* within = nullptr) const {
    return child<QLineEdit>(name, within);
  }
  QString label(const char* name) const { return child<QLabel>(name)->text(); }

  void type(const char* name, const QString& text) { typeInto(field(name), text); }
  void clickOption(const char* name) {
    QRadioButton* button = child<QRadioButton>(name);
    clickMark(button);
    QVERIFY(button->isChecked());
  }
  void printTo(const QString& pdf) { printThrough(*m_dialogs, form(), pdf); }
};

// Drives one page's window for a test: made in init() with the project and the page, gone in
// cleanup() with them.
template <typename Form>
class WorksheetDriver : public WorksheetTools {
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
    return control<T>(form(), name);
  }
  QLineEdit* field(const char* name) const { return child<QLineEdit>(name); }
  QString label(const char* name) const { return child<QLabel>(name)->text(); }

  void type(const char* name, const QString& text) { typeInto(field(name), text); }
  // Types and presses Enter.
  void enter(const char* name, const QString& text) {
    type(name, text);
    QTest::keyClick(field(name), Qt::Key_Return);
  }
  void clickOption(const char* name) { clickMark(child<QRadioButton>(name)); }
  void printTo(const QString& pdf) { printThrough(dialogs, form(), pdf); }

  ScriptedDialogs dialogs;

 private:
  kalvex::TQtScreenMetrics m_screen;
  kalvex::TProject m_project;
  kalvex::TProjectPage* m_page = nullptr;
};
