// The certificate, the grade report window and the validity check window, driven as an
// instructor and a student use them; printing goes to PDF files read back with the poppler tools.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "grades/grade_record.h"
#include "printing_helpers.h"
#include "scripted_message_boxes.h"
#include "ui/certificate.h"
#include "ui/check_validity.h"
#include "ui/error_display.h"
#include "ui/get_information.h"
#include "ui/main_window.h"
#include "ui/program_context.h"
#include "ui/utilities.h"

using namespace voltari;

namespace {

// The score unit is attached to the score on the certificate: "85" and " %" give "Exercise score:
// 85 %".
void prepareGradedExercise(ProgramContext& context) {
  context.captions.topicTitle = "DC Series One";
  context.captions.dateTime = "Mon. 05-Jun-2000 14:03:09";
  context.captions.timeOnTask = "Time on task:  00:12:34";
  context.captions.scoreText = "85";
  context.captions.scoreUnit = " %";
}

// Fixture grade files are read from the source tree given by the SUITE_SOURCE_DIR environment
// variable.
QString fixture(const char* name) {
  return qEnvironmentVariable("SUITE_SOURCE_DIR") + "/voltari/grades/tests/data/" + name;
}

// Writes the same record count times into a new file; a count of 0 leaves an empty file, and
// GradeRecord{} writes one record with default fields.
void writeRecords(const QString& file, const GradeRecord& record, int count) {
  QFile out(file);
  QVERIFY(out.open(QIODevice::WriteOnly));
  for (int i = 0; i < count; ++i) out.write(QByteArray::fromStdString(recordText(record)));
}

}  // namespace

// m_dir lasts for the whole run and is never emptied between these tests, so files written by
// earlier tests stay in it.
class GradeWindowsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_dir;

 private slots:
  void gradedExerciseLeadsThroughIdentityToTheCertificate() {
    ScriptedMessageBoxes boxes;
    ProgramContext context;
    context.settings.gradeFolder = (m_dir.path() + "/").toStdString();
    prepareGradedExercise(context);
    TMain_Form menu(context);
    menu.show();
    // A zero-delay timer fires only once an event loop is running, so the typing and the Store
    // click land after finishGradedExercise has opened the identity dialog.
    QTimer::singleShot(0, menu.identityDialog(), [&] {
      TGet_Information* identity = menu.identityDialog();
      QTest::keyClicks(identity->Edit1, "Mary Smith");
      QTest::keyClicks(identity->Edit2, "123456789");
      boxes.answers = {QMessageBox::Yes};  // create the grade file
      QTest::mouseClick(identity->BitBtn1, Qt::LeftButton);
    });
    menu.finishGradedExercise();

    TCertificate* certificate = menu.certificate();
    QVERIFY(certificate->isVisible());
    QVERIFY(!menu.isVisible());
    QCOMPARE(certificate->windowTitle(), QString("Certificate"));
    QCOMPARE(certificate->Title->text(), QString("DC Series One"));
    QCOMPARE(certificate->User_Name->text(), QString("Name:  Mary Smith"));
    QCOMPARE(certificate->StudentID->text(), QString("User ID: 123456789"));
    QCOMPARE(certificate->time_Date->text(), QString("Mon. 05-Jun-2000 14:03:09"));
    QCOMPARE(certificate->Score->text(), QString("Exercise score:  85 %"));
    QCOMPARE(certificate->Time_On_Task->text(), QString("Time on task:  00:12:34"));
    // The code of this record is pinned by the validity-code tests.
    QCOMPARE(certificate->Valid_Code->text(), QString("Validity code: YJHNMHSPUHK"));
    // The validity code is expected in a 13-pixel bold font.
    QCOMPARE(certificate->Valid_Code->font().pixelSize(), 13);
    QVERIFY(certificate->Valid_Code->font().bold());
    QVERIFY(QFile::exists(m_dir.filePath("g1234567.89")));

    // Printed through the printer dialog: one page with the student's texts, then the menu.
    const QString pdf = m_dir.filePath("certificate.pdf");
    // The printer dialogs are scripted to write to this PDF; exactly one choice and a single page
    // are expected.
    PdfPrinterDialogs printers(pdf);
    QTest::mouseClick(certificate->PrintButton, Qt::LeftButton);
    QCOMPARE(printers.chosen, 1);
    QCOMPARE(pdfPageCount(pdf), 1);
    const QString text = pdfText(pdf);
    // The printed name has one space after the colon where the label has two; the checks match the
    // printed form.
    QVERIFY2(text.contains("Name: Mary Smith"), qPrintable(text));
    QVERIFY(text.contains("Validity code: YJHNMHSPUHK"));
    QVERIFY(text.contains("Exercise score: 85 %"));
    // "Do not print" is the label of one of the certificate's buttons, so its absence shows that
    // the buttons are left out of the printout.
    QVERIFY2(!text.contains("Do not print"), "the buttons are not printed");
    QVERIFY(!certificate->isVisible());
    QVERIFY(menu.isVisible());
    // Checked relative to the certificate, which is hidden by now: the print button is visible
    // again after printing.
    QVERIFY(certificate->PrintButton->isVisibleTo(certificate));
  }

  // With certificates and storage both off the dialog should never appear; the timer rejects it if
  // it does, so that a wrong result ends the test instead of leaving it waiting on an open dialog.
  void noIdentityDialogWhenCertificatesAndStorageAreOff() {
    ProgramContext context;
    context.settings.certificatesOn = false;
    context.settings.gradeStorageOn = false;
    TMain_Form menu(context);
    bool asked = false;
    QTimer::singleShot(0, menu.identityDialog(), [&] {
      asked = menu.identityDialog()->isVisible();
      if (asked) menu.identityDialog()->done(QDialog::Rejected);
    });
    menu.finishGradedExercise();
    QVERIFY(!asked);
    QVERIFY(menu.isVisible());
    QVERIFY(!menu.certificate()->isVisible());
  }

  void certificateButtonsAndCloseLeadBackToTheMenu() {
    ScriptedMessageBoxes boxes;
    ProgramContext context;
    prepareGradedExercise(context);
    QWidget menu;
    // A plain widget stands in as the main menu; each path out of the certificate is expected to
    // show it again.
    context.setMainMenu(&menu);
    TCertificate certificate(context);

    // A cancelled print dialog prints nothing and keeps the certificate.
    const QString pdf = m_dir.filePath("cancelled.pdf");
    PdfPrinterDialogs printers(pdf);
    printers.cancel = true;
    certificate.showCertificate();
    QTest::mouseClick(certificate.PrintButton, Qt::LeftButton);
    QVERIFY(certificate.isVisible());
    // A cancelled print must not create the PDF file.
    QVERIFY(!QFile::exists(pdf));

    QTest::mouseClick(certificate.PrinterSetupButton, Qt::LeftButton);
    QCOMPARE(printers.setUps, 1);

    // Do not print asks "Are you sure?"; No keeps the certificate open with the menu still hidden,
    // and Yes hides the certificate and shows the menu.
    boxes.answers = {QMessageBox::No};
    QTest::mouseClick(certificate.DoNotPrintButton, Qt::LeftButton);
    QCOMPARE(boxes.asked, QStringList{"Are you sure?"});
    QVERIFY(certificate.isVisible());
    QVERIFY(!menu.isVisible());
    boxes.answers = {QMessageBox::Yes};
    QTest::mouseClick(certificate.DoNotPrintButton, Qt::LeftButton);
    QVERIFY(!certificate.isVisible());
    QVERIFY(menu.isVisible());

    // The window's close button brings the menu back as well.
    menu.hide();
    certificate.showCertificate();
    certificate.close();
    QVERIFY(!certificate.isVisible());
    QVERIFY(menu.isVisible());
  }

  void reportWindowMarksAndPrintsAGradeFile() {
    ScriptedMessageBoxes boxes;
    ProgramContext context;
    QTemporaryDir dir;
    // The fixture is copied into a fresh directory so that the files added below are the only
    // others beside it.
    QVERIFY(QFile::copy(fixture("g1234567.89"), dir.filePath("g1234567.89")));
    TUtilities report(context, dir.path());
    report.show();
    QCOMPARE(report.windowTitle(), QString("Print Grade File"));
    // Nothing can be printed until a grade file has been chosen.
    QVERIFY(!report.PrintButton->isEnabled());

    // The file list shows grade files only, names without a dot included.
    writeRecords(dir.filePath("g4711"), GradeRecord{}, 1);
    // A file without the "g" form of name, used to show the list leaves it out.
    QFile(dir.filePath("notes.txt")).open(QIODevice::WriteOnly);
    QAbstractItemModel* files = report.FileListBox->model();
    const QModelIndex root = report.FileListBox->rootIndex();
    // The list can fill after the files are written, so the count is retried until it reaches two.
    QTRY_COMPARE(files->rowCount(root), 2);
    QStringList listed;
    for (int row = 0; row < files->rowCount(root); ++row) {
      listed << files->index(row, 0, root).data().toString();
    }
    listed.sort();
    QCOMPARE(listed, (QStringList{"g1234567.89", "g4711"}));

    // Clicking the fixture in the list loads its five records with their marks.
    QModelIndex fixtureIndex;
    for (int row = 0; row < files->rowCount(root); ++row) {
      if (files->index(row, 0, root).data().toString() == "g1234567.89") {
        fixtureIndex = files->index(row, 0, root);
      }
    }
    // Clicks the middle of the fixture's row, the way a user picks a file.
    QTest::mouseClick(report.FileListBox->viewport(), Qt::LeftButton, {},
                      report.FileListBox->visualRect(fixtureIndex).center());
    QCOMPARE(report.FileLabel->text(), dir.filePath("g1234567.89"));
    QVERIFY(report.PrintButton->isEnabled());
    QCOMPARE(report.rows().size(), std::size_t(5));
    // Marks of the second and third records, checked as exact strings, leading spaces included.
    QCOMPARE(QString::fromStdString(report.rows()[1].marks()), QString(" E!"));
    QCOMPARE(QString::fromStdString(report.rows()[2].marks()), QString("  D!"));

    const QString pdf = dir.filePath("report.pdf");
    PdfPrinterDialogs printers(pdf);
    // A file chosen, or the print button pressed again, while the report prints is ignored.
    QTimer::singleShot(0, &report, [&] {
      report.chooseFile(dir.filePath("notes.txt"));
      QTest::mouseClick(report.PrintButton, Qt::LeftButton);
    });
    QTest::mouseClick(report.PrintButton, Qt::LeftButton);
    QTest::qWait(20);  // a choice that came too late would land here and fail the checks below
    QCOMPARE(report.FileLabel->text(), dir.filePath("g1234567.89"));
    QCOMPARE(printers.chosen, 1);
    // Choosing notes.txt would otherwise bring up the "Improper file type" message, so an empty
    // list shows that the choice was ignored.
    QVERIFY2(boxes.asked.isEmpty(), qPrintable(boxes.asked.join(" | ")));
    QVERIFY(report.PrintButton->isEnabled());
    QVERIFY(report.FileListBox->isEnabled());
    QCOMPARE(pdfPageCount(pdf), 1);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains("GRADE REPORT"), qPrintable(text));
    QCOMPARE(text.count("Mary Smith"), 4);  // every record, the damaged one included
    QVERIFY(text.contains("TEST MODE ONLY"));
    QVERIFY(text.contains("00:20:00 E!"));
    QVERIFY(text.contains("00:12:34 E! S!"));
  }

  void reportOfFiftyRecordsTakesTwoPages() {
    ProgramContext context;
    // Fields in record order: title, name, ID, date, time on task, score, validity code.
    const GradeRecord record{"DC Series One", "Mary Smith", "123456789",
                             "Mon. 05-Jun-2000 14:03:09", "Time on task:  00:12:34", "85",
                             "YJHNMHSPUHK"};
    TUtilities report(context, m_dir.path());
    // An 8-point font on A4 without margins: h / page height = 8 / 841.89 as in points, so the
    // first page holds 43 rows and the second 46 (worked out in the report layout tests).
    for (const auto& [count, pages] : {std::pair{43, 1}, std::pair{50, 2}}) {
      // Each count gets its own grade file and PDF, so the second pass never reads what the first
      // one wrote.
      const QString file = m_dir.filePath(QString("g%1").arg(count));
      writeRecords(file, record, count);
      report.chooseFile(file);
      const QString pdf = m_dir.filePath(QString("report%1.pdf").arg(count));
      PdfPrinterDialogs printers(pdf);
      QTest::mouseClick(report.PrintButton, Qt::LeftButton);
      QCOMPARE(pdfPageCount(pdf), pages);
      // Each record prints the name once, so the name count equals the record count.
      QCOMPARE(pdfText(pdf).count("Mary Smith"), count);
    }
  }

  // The folder list opens on the grade folder and keeps it in view while the folders around it
  // are still being read (here eighty folders sort before it).
  void reportFolderListShowsTheStartFolder() {
    ProgramContext context;
    QTemporaryDir dir;
    // Folders a00 to a79, zero-padded so that all eighty sort before "zz".
    for (int i = 0; i < 80; ++i) {
      QVERIFY(QDir(dir.path()).mkdir(QString("a%1").arg(i, 2, 10, QChar('0'))));
    }
    QVERIFY(QDir(dir.path()).mkdir("zz"));
    TUtilities report(context, dir.filePath("zz"));
    report.show();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    QTreeView* folders = report.DirectoryListBox;
    // The tree opens with the start folder current.
    const QPersistentModelIndex zz = folders->currentIndex();
    QCOMPARE(zz.data().toString(), QString("zz"));
    // Wait until the eighty folders before it have been read and laid out above it.
    const auto* model = qobject_cast<const QFileSystemModel*>(folders->model());
    QVERIFY(model != nullptr);
    const auto firstTop = [&] {
      return folders->visualRect(model->index(dir.filePath("a00"))).top();
    };
    // Eighty rows lie between a00 and zz, so once they are laid out a00 starts more than 79 × 10 =
    // 790 pixels above zz, given rows of about ten pixels or more.
    QTRY_VERIFY(firstTop() < folders->visualRect(zz).top() - 79 * 10);
    // After that layout, zz must still lie wholly inside the visible area.
    QTRY_VERIFY(folders->viewport()->rect().contains(folders->visualRect(zz)));
  }

  void reportRefusesOtherFilesAndCorrectsTheFontSize() {
    ScriptedMessageBoxes boxes;
    ProgramContext context;
    TUtilities report(context, m_dir.path());
    report.show();
    QFile(m_dir.filePath("grades.txt")).open(QIODevice::WriteOnly);
    // A name that does not follow the grade file pattern is refused with a message, and printing
    // stays disabled.
    report.chooseFile(m_dir.filePath("grades.txt"));
    QCOMPARE(boxes.asked, QStringList{"Improper file type. Select another file."});
    QVERIFY(!report.PrintButton->isEnabled());

    // A file named like a grade file but far larger than any is refused unread.
    const QString huge = m_dir.filePath("g9999");
    QFile hugeFile(huge);
    QVERIFY(hugeFile.open(QIODevice::WriteOnly));
    // One byte over kMaxGradeFileBytes; empty rows afterwards show that nothing was read.
    QVERIFY(hugeFile.resize(qint64(kMaxGradeFileBytes) + 1));  // sparse
    hugeFile.close();
    boxes.asked.clear();
    report.chooseFile(huge);
    QCOMPARE(boxes.asked,
             QStringList{"This file is too large to be a grade file. Select another file."});
    QVERIFY(!report.PrintButton->isEnabled());
    QVERIFY(report.rows().empty());

    struct Case {
      const char* typed;
      const char* shown;
      int points;
    };
    // Typed text, the text left in the field, and the point size: "15" is changed to 13, "0" to 2,
    // and the letter in "9x" is dropped; the label and fontPoints follow the shown value.
    for (const Case& c : {Case{"14", "14", 14}, Case{"15", "13", 13}, Case{"0", "2", 2},
                          Case{"9x", "9", 9}}) {
      report.FontSizeEdit->clear();
      QTest::keyClicks(report.FontSizeEdit, c.typed);
      QCOMPARE(report.FontSizeEdit->text(), QString(c.shown));
      QCOMPARE(report.FontSizeLabel->text(), QString("%1pt").arg(c.points));
      QCOMPARE(report.fontPoints(), c.points);
    }
  }

  void programErrorResetsTheDriveSelector() {
    ScriptedMessageBoxes boxes;
    ProgramContext context;
    TUtilities report(context, m_dir.path());
    // The selector's index at construction; after a selection is added and chosen, a program error
    // must bring it back to this index.
    const int start = report.DriveComboBox->currentIndex();
    report.DriveComboBox->addItem("elsewhere", m_dir.path());
    report.DriveComboBox->setCurrentIndex(report.DriveComboBox->count() - 1);
    // Raises the program-wide error directly; it shows the same drive message as an error escaping
    // an event handler.
    showProgramError();
    QCOMPARE(boxes.asked, QStringList{"There is a problem with the selected drive,(full,no disk,etc.)."});
    QCOMPARE(report.DriveComboBox->currentIndex(), start);
  }

  void storedRecordChecksValidAndAChangedScoreDoesNot() {
    ScriptedMessageBoxes boxes;
    ProgramContext context;
    context.settings.gradeFolder = (m_dir.path() + "/").toStdString();
    context.captions.topicTitle = "DC Parallel Three";
    context.captions.dateTime = "Fri. 11-Dec-2026 08:07:06";
    context.captions.timeOnTask = "Time on task:  00:41:05";
    context.captions.scoreText = "92";
    TGet_Information identity(context);
    identity.show();
    QTest::keyClicks(identity.Edit1, "Ana O'Neil");
    QTest::keyClicks(identity.Edit2, "5551234");
    boxes.answers = {QMessageBox::Yes};
    QTest::mouseClick(identity.BitBtn1, Qt::LeftButton);
    QFile file(m_dir.filePath("g5551234"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The record is read back from the file Store wrote, so the check below uses exactly what was
    // stored.
    const auto records = parseGradeRecords(file.readAll().toStdString());
    QCOMPARE(records.size(), std::size_t(1));
    const GradeRecord& r = records[0];

    TCheckValidity check;
    check.show();
    QCOMPARE(check.windowTitle(), QString("Check Certificate Validity"));
    QTest::keyClicks(check.TopicTitle, QString::fromStdString(r.title));
    QTest::keyClicks(check.Name, QString::fromStdString(r.name));
    QTest::keyClicks(check.UserID, QString::fromStdString(r.id));
    QTest::keyClicks(check.DateTime, QString::fromStdString(r.dateTime));
    QTest::keyClicks(check.Score, QString::fromStdString(r.score));
    // Drops the 15-character prefix "Time on task:  " (13 characters and two spaces), leaving the
    // form the field expects, such as "00:41:05".
    QTest::keyClicks(check.TimeOnTask, QString::fromStdString(r.timeOnTask.substr(15)));
    QTest::keyClicks(check.ValidityCode, QString::fromStdString(r.validityCode));
    QTest::mouseClick(check.EvaluateButton, Qt::LeftButton);
    QCOMPARE(check.VerdictLine->text(), QString("VALID DATA"));
    // A valid check leaves the message line empty.
    QCOMPARE(check.MessageLine->text(), QString());

    check.Score->clear();
    // One changed digit in the score makes the whole check invalid.
    QTest::keyClicks(check.Score, "93");
    QTest::mouseClick(check.EvaluateButton, Qt::LeftButton);
    QCOMPARE(check.VerdictLine->text(), QString("One or more items invalid"));

    // The time on task typed with its prefix cannot be read and is reported.
    QTest::keyClick(check.Score, Qt::Key_Backspace);
    QTest::keyClick(check.Score, Qt::Key_Backspace);
    QCOMPARE(check.Score->text(), QString("0"));  // a field emptied by the user reads 0
    check.Score->setText("92");
    // The stored time on task still carries its prefix, which the field cannot read, so the data
    // entry error names that item.
    check.TimeOnTask->setText(QString::fromStdString(r.timeOnTask));
    QTest::mouseClick(check.EvaluateButton, Qt::LeftButton);
    QCOMPARE(check.MessageLine->text(), QString("Data Entry Error - Time on task"));
    QCOMPARE(check.VerdictLine->text(), QString("One or more items invalid"));

    // Letters cannot be typed into the ID.
    check.UserID->clear();
    // Letters are dropped from the ID as they are typed.
    QTest::keyClicks(check.UserID, "55a5");
    QCOMPARE(check.UserID->text(), QString("555"));
  }

  // An emptied number field reads "0", and the number typed next replaces that 0: a leading 0 would
  // change the ID's value (0123456789 reads as 12345 + 6789) and fail a genuine certificate.
  void aNumberTypedIntoAnEmptiedFieldReplacesItsZero() {
    TCheckValidity check;
    check.show();
    // Mary Smith's certificate; its code is pinned by the validity-code tests.
    check.TopicTitle->setText("DC Series One");
    check.Name->setText("Mary Smith");
    check.DateTime->setText("Mon. 05-Jun-2000 14:03:09");
    check.TimeOnTask->setText("00:12:34");
    check.ValidityCode->setText("YJHNMHSPUHK");
    // Each number field gets "99", which is then selected and erased, leaving "0".
    for (QLineEdit* field : {check.UserID, check.Score}) {
      QTest::keyClicks(field, "99");
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(field, Qt::Key_Backspace);
      QCOMPARE(field->text(), QString("0"));
    }
    // Typed into fields that read "0", these must replace the zero so that the certificate below
    // checks valid.
    QTest::keyClicks(check.UserID, "123456789");
    QTest::keyClicks(check.Score, "85");
    QCOMPARE(check.UserID->text(), QString("123456789"));
    QCOMPARE(check.Score->text(), QString("85"));
    QTest::mouseClick(check.EvaluateButton, Qt::LeftButton);
    QCOMPARE(check.VerdictLine->text(), QString("VALID DATA"));
  }
};

// Builds the application for the widgets and runs each private slot in turn; there are no init or
// cleanup slots, so every test sets up its own context and windows.
QTEST_MAIN(GradeWindowsTest)
#include "grade_windows_test.moc"
