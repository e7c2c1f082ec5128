// The identity dialog: its checks and messages, test-mode identity, what Store and Skip (and the
// window's close button) write to the certificate and the grade file.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "scripted_message_boxes.h"
#include "ui/error_display.h"
#include "ui/get_information.h"
#include "ui/program_context.h"

using voltari::ProgramContext;
using voltari::TGet_Information;

class GetInformationTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_dir;
  std::unique_ptr<ProgramContext> m_context;
  std::unique_ptr<ScriptedMessageBoxes> m_boxes;

  // Returns the temporary directory with a trailing slash; the tests store it as the grade folder
  // and expect it to appear verbatim after "Score will be stored at  " in Label3.
  std::string folder() const { return (m_dir.path() + "/").toStdString(); }
  QString gradeFile(const QString& name) const { return m_dir.filePath(name); }

  // A graded exercise as the exercise window hands it over.
  void prepareGradedExercise() {
    // Captions the identity dialog reads when storing; the expected grade file in the Store test
    // holds these four values as its first, fourth, fifth and sixth lines.
    m_context->captions.topicTitle = "DC Series One";
    m_context->captions.dateTime = "Mon. 05-Jun-2000 14:03:09";
    m_context->captions.timeOnTask = "Time on task:  00:12:34";
    m_context->captions.scoreText = "85";
  }

  // Clears both fields before typing, so text placed there by the dialog (such as the test-mode
  // identity) does not stay in front of the keystrokes.
  void typeIdentity(TGet_Information& dialog, const QString& name, const QString& id) {
    dialog.Edit1->clear();
    dialog.Edit2->clear();
    QTest::keyClicks(dialog.Edit1, name);
    QTest::keyClicks(dialog.Edit2, id);
  }

 private slots:
  // All tests share one temporary directory, so it is emptied and recreated here; later checks
  // that no grade file exists, or that the folder holds no files, depend on starting from an empty
  // folder.
  void init() {
    QVERIFY(m_dir.isValid());
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
    m_context = std::make_unique<ProgramContext>();
    // Each test gets a new context that starts with the grade folder and the graded captions
    // already set, and new scripted message boxes with nothing asked or answered yet.
    m_context->settings.gradeFolder = folder();
    m_boxes = std::make_unique<ScriptedMessageBoxes>();
    prepareGradedExercise();
  }
  // Drops the scripted boxes and the context after each test, so answers and captions left by one
  // test cannot reach the next.
  void cleanup() {
    m_boxes.reset();
    m_context.reset();
  }

  void storeWritesTheRecordAndFillsTheCertificate() {
    TGet_Information dialog(*m_context);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QString("Request User Name"));
    QCOMPARE(dialog.Label3->text(), "Score will be stored at  " + QString::fromStdString(folder()));
    QVERIFY(dialog.BitBtn1->isVisible());
    QCOMPARE(dialog.BitBtn2->text(), QString("SKIP GRADE DISK STORAGE"));
    typeIdentity(dialog, "Mary Smith", "123456789");
    // The single scripted answer goes to the only question asked, recorded in asked below; without
    // it the new file would not be confirmed.
    m_boxes->answers = {QMessageBox::Yes};  // create a new file
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_boxes->asked, QStringList{"No file found for the entered ID code. Create a new file?"});
    // The code of this record is pinned by the validity-code tests.
    QCOMPARE(QString::fromStdString(m_context->captions.validCodeCaption()),
             QString("Validity code: YJHNMHSPUHK"));
    QCOMPARE(QString::fromStdString(m_context->captions.userNameCaption()), QString("Name:  Mary Smith"));
    QCOMPARE(QString::fromStdString(m_context->captions.studentIdCaption()), QString("User ID: 123456789"));
    // The expected file name is "g" followed by the ID with a dot after its seventh character:
    // "123456789" gives g1234567.89, while shorter IDs such as "4711" give g4711 with no dot.
    QFile file(gradeFile("g1234567.89"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One record is seven CRLF-terminated lines: title, name, ID, date, time on task, score and
    // validity code.
    QCOMPARE(file.readAll(), QByteArray("DC Series One\r\nMary Smith\r\n123456789\r\n"
                                        "Mon. 05-Jun-2000 14:03:09\r\nTime on task:  00:12:34\r\n"
                                        "85\r\nYJHNMHSPUHK\r\n"));
  }

  // The student must be able to read where the grade goes, however long the folder is.
  void aLongGradeFolderIsShownWhole() {
    m_context->settings.gradeFolder = "/home/class/records/student/section-a/2024-autumn/grades/";
    TGet_Information dialog(*m_context);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Label3->text(), "Score will be stored at  " +
                                        QString::fromStdString(m_context->settings.gradeFolder));
    // Compares the label's laid-out width with the width its text needs; the failure message shows
    // both numbers in pixels.
    const int shown = dialog.Label3->width();
    const int needed = dialog.Label3->sizeHint().width();
    QVERIFY2(shown >= needed, qPrintable(QString("%1 < %2 pixels").arg(shown).arg(needed)));
  }

  void storeWithAOneCharacterNameKeepsTheDialogOpen() {
    TGet_Information dialog(*m_context);
    dialog.show();
    typeIdentity(dialog, "M", "123");
    // Focus starts on the ID field, so the later focus check shows that the refusal moved it to
    // the name field rather than leaving it where it was.
    dialog.Edit2->setFocus();
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_boxes->asked, QStringList{"Name and ID must be at least two characters in length."});
    QCOMPARE(m_boxes->icons.first(), QMessageBox::Information);
    QCOMPARE(dialog.focusWidget(), dialog.Edit1);
    // "M" fails the two-character rule, so no g123 file may appear even though the ID alone would
    // be acceptable.
    QVERIFY(!QFile::exists(gradeFile("g123")));
  }

  // With storage off, Store and the folder label are hidden and the skip button reads "Continue";
  // pressing it writes no file and asks nothing, yet the typed ID still reaches captions.id.
  void storageOffHidesStore() {
    m_context->settings.gradeStorageOn = false;
    TGet_Information dialog(*m_context);
    dialog.show();
    QVERIFY(!dialog.BitBtn1->isVisible());
    QVERIFY(!dialog.Label3->isVisible());
    QCOMPARE(dialog.BitBtn2->text(), QString("Continue"));
    typeIdentity(dialog, "Mary Smith", "4711");
    QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(m_boxes->asked.isEmpty());
    QVERIFY(!QFile::exists(gradeFile("g4711")));
    QCOMPARE(QString::fromStdString(m_context->captions.id), QString("4711"));
  }

  void testModeFillsTheFixedIdentity() {
    m_context->settings.testMode = true;
    TGet_Information dialog(*m_context);
    // Set before show, so the check below shows that the test-mode identity is filled in when the
    // dialog appears, replacing what was there.
    dialog.Edit1->setText("Mary Smith");
    dialog.show();
    QCOMPARE(dialog.Edit1->text(), QString("TEST MODE ONLY"));
    QCOMPARE(dialog.Edit2->text(), QString("333"));
    // Typed over, the fixed identity comes back on Store: test records go to g333.
    typeIdentity(dialog, "Someone Else", "98765");
    m_boxes->answers = {QMessageBox::Yes};
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    QVERIFY(QFile::exists(gradeFile("g333")));
    QCOMPARE(QString::fromStdString(m_context->captions.name), QString("TEST MODE ONLY"));
  }

  void aFailedProbeShowsADiskDriveProblem() {
    m_context->settings.gradeFolder = "a:\\";  // no drive letters on this system
    TGet_Information dialog(*m_context);
    dialog.show();
    typeIdentity(dialog, "Mary Smith", "123");
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    // A failed probe is reported in Label4, not through a message box, and no validity code is
    // produced until Skip runs.
    QCOMPARE(dialog.Label4->text(), QString("Disk drive problem !"));
    QVERIFY(m_boxes->asked.isEmpty());
    QVERIFY(m_context->captions.validityCode.empty());
    // Skipping still works from there.
    QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!m_context->captions.validityCode.empty());
  }

  void aWriteErrorReachesTheProgramErrorAndKeepsTheDialogOpen() {
    // A folder that was never created; the check at the end expects the write to fail without the
    // dialog creating the folder.
    m_context->settings.gradeFolder = folder() + "not-made/";
    TGet_Information dialog(*m_context);
    dialog.show();
    typeIdentity(dialog, "Mary Smith", "123");
    m_boxes->answers = {QMessageBox::Yes};
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_boxes->asked.last(), QString(voltari::kProgramErrorText));
    QCOMPARE(m_boxes->icons.last(), QMessageBox::Warning);
    QVERIFY(!QDir(m_dir.filePath("not-made")).exists());
  }

  void pastedTextIsFilteredAndAnIdOfPointsIsRefused() {
    TGet_Information dialog(*m_context);
    dialog.show();
    dialog.Edit1->clear();
    dialog.Edit2->clear();
    // Carriage return, line feed, slash and tab are dropped on paste while the dots stay:
    // "Mary\r\nSmith/..\t" becomes "MarySmith..".
    QApplication::clipboard()->setText("Mary\r\nSmith/..\t");
    dialog.Edit1->setFocus();
    dialog.Edit1->paste();
    QCOMPARE(dialog.Edit1->text(), QString("MarySmith.."));
    QApplication::clipboard()->setText("12/../34");
    dialog.Edit2->setFocus();
    dialog.Edit2->paste();
    QCOMPARE(dialog.Edit2->text(), QString("12..34"));
    // "12..34" has dots among its digits, so Store refuses it with the digit-count message and no
    // file is written.
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_boxes->asked,
             QStringList{"Enter your ID code.  The code must have between 2 and 9 digits."});
    QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
  }

  void keystrokesOutsideTheFieldRulesAreDiscarded() {
    TGet_Information dialog(*m_context);
    dialog.show();
    // The hyphen and the trailing digit are dropped from the name while the space and apostrophe
    // stay; the ID field drops the hyphen and the letter but keeps the apostrophe.
    typeIdentity(dialog, "Jo-Ann O'Neil 2", "12-3a4'");
    QCOMPARE(dialog.Edit1->text(), QString("JoAnn O'Neil "));
    QCOMPARE(dialog.Edit2->text(), QString("1234'"));
    // Enter in the name field moves to the ID field, Enter there to the store button.
    dialog.Edit1->setFocus();
    QTest::keyClick(dialog.Edit1, Qt::Key_Return);
    QCOMPARE(dialog.focusWidget(), dialog.Edit2);
    QTest::keyClick(dialog.Edit2, Qt::Key_Return);
    QCOMPARE(dialog.focusWidget(), dialog.BitBtn1);
    QVERIFY(dialog.isVisible());
  }

  void closeButtonActsAsSkip() {
    TGet_Information dialog(*m_context);
    // Set after the dialog is built but before it is shown, so the checks below show that Skip
    // replaces an earlier student's name instead of keeping it.
    m_context->captions.name = "Previous Student";
    dialog.show();
    typeIdentity(dialog, "", "");
    // With both fields empty the close asks whether to ignore the length error; No keeps the
    // dialog open and nothing is written.
    m_boxes->answers = {QMessageBox::No};
    dialog.close();
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_boxes->asked, QStringList{"Error in name or ID length. Ignore?"});

    m_boxes->answers = {QMessageBox::Yes};
    dialog.close();
    QVERIFY(!dialog.isVisible());
    // The certificate shows the replacement texts, never the previous student.
    QCOMPARE(QString::fromStdString(m_context->captions.userNameCaption()),
             QString("Name:  No Valid Name Given"));
    QCOMPARE(QString::fromStdString(m_context->captions.studentIdCaption()),
             QString("User ID: 1234567"));
    QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());  // Skip never stores

    // Shown again, the replacement texts are blanked for the next student.
    dialog.show();
    // Both fields come back empty instead of holding "No Valid Name Given" and "1234567".
    QCOMPARE(dialog.Edit1->text(), QString());
    QCOMPARE(dialog.Edit2->text(), QString());
  }

  void escapeActsAsSkipToo() {
    m_context->settings.gradeStorageOn = false;
    TGet_Information dialog(*m_context);
    dialog.show();
    typeIdentity(dialog, "Mary Smith", "55");
    // With storage off, Escape closes the dialog the same way Skip does and still passes the typed
    // ID to captions.id.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(QString::fromStdString(m_context->captions.id), QString("55"));
  }

  // One dialog is used for both rounds; only the score changes between them, so both records go to
  // the same file g12.
  void secondStoreAppendsWithoutAsking() {
    TGet_Information dialog(*m_context);
    for (const char* score : {"85", "90"}) {
      m_context->captions.scoreText = score;
      dialog.show();
      typeIdentity(dialog, "Mary Smith", "12");
      m_boxes->answers = {QMessageBox::Yes};
      QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
      QVERIFY(!dialog.isVisible());
    }
    // Only the first Store asks about creating the file; the second adds to the file that now
    // exists.
    QCOMPARE(m_boxes->asked.size(), 1);  // only the new file was asked about
    QFile file(gradeFile("g12"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Two seven-line records give 14 line endings, so the second Store appended to the file
    // instead of replacing it.
    QCOMPARE(file.readAll().count("\r\n"), 14);
  }
};

// Builds the application the widgets need and runs each private slot, with init before and cleanup
// after every test.
QTEST_MAIN(GetInformationTest)
#include "get_information_test.moc"
