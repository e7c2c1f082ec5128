// The settings windows: the options dialog applies each click at once, the animation interval
// keeps its limits, test mode needs the access code, the wallpaper tiles its picture or stays blank,
// the information page has its topics, and auto-centring keeps windows on the working area.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include "scripted_message_boxes.h"
#include "ui/application.h"
#include "ui/information_form.h"
#include "ui/options_dialog.h"
#include "ui/program_context.h"
#include "ui/setups_form.h"
#include "ui/test_form.h"
#include "ui/wallpaper.h"

using namespace voltari;

class SettingsWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void optionsDialogAppliesEachClickAtOnce() {
    ProgramContext context;
    context.settings.certificatesOn = false;  // as "CERTIFICATES OFF" in options.ini
    context.settings.wallpaperShown = false;
    TScoreOptionForm dialog(context);
    QCOMPARE(dialog.windowTitle(), QString("Score Recording and Other Options "));
    dialog.show();
    QVERIFY(!dialog.CertificateBox->isChecked());
    QCOMPARE(dialog.CertificateStatus->text(), QString(" Certificate printing off"));
    QCOMPARE(dialog.StorageStatus->text(), QString(" Diskette storage enabled"));
    QCOMPARE(dialog.WallpaperStatus->text(), QString(" Wallpaper not displayed."));

    QTest::mouseClick(dialog.CertificateBox, Qt::LeftButton);
    QVERIFY(context.settings.certificatesOn);
    QCOMPARE(dialog.CertificateStatus->text(), QString("Certificate printing enabled"));
    QTest::mouseClick(dialog.StorageBox, Qt::LeftButton);
    QVERIFY(!context.settings.gradeStorageOn);
    QCOMPARE(dialog.StorageStatus->text(), QString("Diskette storage off"));

    QTest::mouseClick(dialog.WallpaperBox, Qt::LeftButton);
    QVERIFY(context.settings.wallpaperShown);
    QVERIFY(context.wallpaper() != nullptr && context.wallpaper()->isVisible());
    QCOMPARE(dialog.WallpaperStatus->text(), QString(" Wallpaper displayed."));
    QTest::mouseClick(dialog.WallpaperBox, Qt::LeftButton);
    QVERIFY(!context.wallpaper()->isVisible());
    QCOMPARE(dialog.WallpaperStatus->text(), QString(" Wallpaper not displayed."));

    // Opened again, the captions read as at start-up, with their leading blank.
    dialog.hide();
    dialog.show();
    QCOMPARE(dialog.CertificateStatus->text(), QString(" Certificate printing enabled"));
    QCOMPARE(dialog.StorageStatus->text(), QString(" Diskette storage off"));
  }

  void animationIntervalKeepsItsLimits() {
    ProgramContext context;
    TSetupsForm form(context);
    form.show();
    QCOMPARE(form.windowTitle(), QString("Set Time Interval"));
    QCOMPARE(form.IntervalLabel->text(), QString("2000 Ms"));
    QTest::mouseClick(form.SlowDownButton, Qt::LeftButton);
    QCOMPARE(form.IntervalLabel->text(), QString("2100 Ms"));
    QCOMPARE(context.animationTimer().interval(), 2100);

    context.setAnimationInterval(400);
    QTest::mouseClick(form.SpeedUpButton, Qt::LeftButton);
    QCOMPARE(form.IntervalLabel->text(), QString("400 Ms"));
    QCOMPARE(context.animationTimer().interval(), 400);

    context.setAnimationInterval(4000);
    QTest::mouseClick(form.SlowDownButton, Qt::LeftButton);
    QCOMPARE(form.IntervalLabel->text(), QString("4000 Ms"));
  }

  void gradingFlashUsesItsOwnInterval() {
    ProgramContext context;
    context.setAnimationInterval(1500);
    context.startGradingFlash();
    QCOMPARE(context.animationTimer().interval(), 300);
    QVERIFY(context.animationTimer().isActive());
    context.restoreAnimationInterval();
    QCOMPARE(context.animationTimer().interval(), 1500);
  }

  void testModeNeedsTheAccessCode() {
    // The code comes from the instructor's configuration file.
    QTemporaryDir dir;
    const QString config = dir.filePath("voltari.ini");
    QSettings(config, QSettings::IniFormat).setValue("TestMode/AccessCode", "905");
    ProgramContext context;
    loadStartupSettings(context.settings, dir.path(), config);
    QCOMPARE(QString::fromStdString(context.settings.testModeAccessCode), QString("905"));

    ScriptedMessageBoxes boxes;
    TTest_Form form(context);
    struct Attempt {
      const char* typed;
      bool on;
    };
    for (const Attempt& a : {Attempt{"905", true}, Attempt{"904", false}, Attempt{"905", true},
                             Attempt{"471", false}, Attempt{"90", false}}) {
      form.show();
      QCOMPARE(form.windowTitle(), QString("Test Mode"));
      for (QLineEdit* field : {form.Digit1, form.Digit2, form.Digit3}) {
        QCOMPARE(field->text(), QString());
        QCOMPARE(field->placeholderText(), QString("?"));
        QCOMPARE(field->echoMode(), QLineEdit::Password);  // the code is never shown
      }
      QVERIFY(form.MemoryLabel->text().contains(" bytes"));
      QLineEdit* fields[] = {form.Digit1, form.Digit2, form.Digit3};
      for (int i = 0; a.typed[i] != '\0'; ++i) QTest::keyClicks(fields[i], QString(a.typed[i]));
      QTest::mouseClick(form.ContinueButton, Qt::LeftButton);
      QCOMPARE(context.settings.testMode, a.on);
      QVERIFY(!form.isVisible());
      // Continue says which mode now holds.
      QVERIFY2(boxes.asked.last().startsWith(a.on ? "Test mode is on" : "Test mode is off"),
               qPrintable(boxes.asked.last()));
      QCOMPARE(form.Digit1->text(), QString());  // nothing of the code stays behind
    }
    context.settings.testMode = true;
    form.show();
    QTest::mouseClick(form.QuitButton, Qt::LeftButton);
    QVERIFY(!context.settings.testMode);
  }

  void everyTestModeFieldShowsItsQuestionMark() {
    // The first field has the focus when the window opens; its "?" must show all the same.
    ProgramContext context;
    TTest_Form form(context);
    QApplication::setCursorFlashTime(0);  // a steady cursor: both pictures draw it alike
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.Digit1->hasFocus());
    const QImage shown = form.Digit1->grab().toImage();
    form.Digit1->setPlaceholderText(QString());
    const QImage blank = form.Digit1->grab().toImage();
    QVERIFY(shown != blank);
    form.Digit1->setPlaceholderText("?");
    form.close();
  }

  void startupSettingsComeFromTheStartFolderAndDefaults() {
    QTemporaryDir dir;
    ProgramContext context;
    // No options file and no configuration: defaults, grade files in the current folder.
    loadStartupSettings(context.settings, dir.path(), dir.filePath("missing.ini"));
    QCOMPARE(QString::fromStdString(context.settings.gradeFolder), QString());
    QCOMPARE(QString::fromStdString(context.settings.testModeAccessCode), QString("471"));

    QFile options(dir.filePath("options.ini"));
    QVERIFY(options.open(QIODevice::WriteOnly));
    options.write("CERTIFICATES OFF\r\n\r\n\r\n/srv/grades\r\n");
    options.close();
    const QString config = dir.filePath("voltari.ini");
    QSettings(config, QSettings::IniFormat).setValue("TestMode/AccessCode", "12x");
    loadStartupSettings(context.settings, dir.path(), config);
    QVERIFY(!context.settings.certificatesOn);
    QCOMPARE(QString::fromStdString(context.settings.gradeFolder), QString("/srv/grades/"));
    QCOMPARE(QString::fromStdString(context.settings.testModeAccessCode), QString("471"));
  }

  void wallpaperTilesItsPictureOrStaysBlank() {
    ScriptedMessageBoxes boxes;
    QTemporaryDir dir;
    // A 16 x 8 tile: red left half, blue right half.
    QImage tile(16, 8, QImage::Format_RGB32);
    tile.fill(Qt::red);
    for (int y = 0; y < 8; ++y) {
      for (int x = 8; x < 16; ++x) tile.setPixelColor(x, y, Qt::blue);
    }
    QVERIFY(tile.save(dir.filePath("chips.bmp"), "BMP"));
    TWallpaper wallpaper(dir.filePath("chips.bmp"));
    QVERIFY(wallpaper.hasPicture());
    wallpaper.resize(40, 20);
    const QImage shot = wallpaper.grab().toImage();
    QCOMPARE(shot.pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(9, 1), QColor(Qt::blue));
    QCOMPARE(shot.pixelColor(17, 9), QColor(Qt::red));  // second tile in both directions
    QCOMPARE(shot.pixelColor(25, 9), QColor(Qt::blue));

    QFile broken(dir.filePath("broken.bmp"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("BM not a picture");
    broken.close();
    TWallpaper blank(dir.filePath("broken.bmp"));
    QVERIFY(!blank.hasPicture());
    blank.resize(40, 20);
    QCOMPARE(blank.grab().toImage().pixelColor(20, 10), blank.palette().window().color());
    QVERIFY(boxes.asked.isEmpty());
  }

  void shippedWallpaperPictureIsReadable() {
    const QString picture = qEnvironmentVariable("SUITE_SOURCE_DIR") + "/voltari/data/chips.bmp";
    TWallpaper wallpaper(picture);
    QVERIFY2(wallpaper.hasPicture(), qPrintable(picture));
  }

  void informationPageHasItsTopics() {
    TInformationForm form;
    QCOMPARE(form.windowTitle(), QString("Program Information"));
    QVERIFY(form.Text->isReadOnly());
    // Word joiners hold paths together; a reader does not see them.
    const QString text = form.Text->toPlainText().remove(QChar(0x2060));
    for (const char* heading :
         {"Program Description", "Suggested Program Applications", "Using the Windows Calculator",
          "Copying and Pasting", "Printing Screens", "Required Accuracy", "Troubleshooting Scores",
          "Storing Scores on Disks", "OPTION INITIAL SETTINGS", "Video and Hardware Considerations",
          "Resource Use", "5 %", "g1234567.89", "E!", "D!", "chips.bmp", "CERTIFICATES OFF",
          "DISK STORAGE OFF", "WALL PAPER OFF", "UTILITY BUTTONS OFF", "AUTOCENTER OFF",
          // An instructor must learn that a line 4 without a usable folder makes storing fail.
          "a:\\", "Disk drive problem !"}) {
      QVERIFY2(text.contains(heading), heading);
    }
  }

  void informationTextNeverBreaksInsideAPathOrBeforeAnExclamationMark() {
    TInformationForm form;
    // The page's text in a document of its own, laid out at each width as the page would be.
    QTextDocument page;
    page.setDefaultFont(form.Text->font());
    page.setHtml(form.Text->toHtml());
    QTextDocument* document = &page;
    const QStringList wholes = {"c:\\stuff\\", "problem !", "/home/class/grades/", "a:\\"};
    // The text as a reader sees it: word joiners dropped, no-break spaces as blanks.
    const auto readable = [](const QString& text) {
      return QString(text).remove(QChar(0x2060)).replace(QChar::Nbsp, ' ');
    };
    for (const QString& whole : wholes) {
      QVERIFY2(readable(document->toRawText()).contains(whole), qPrintable(whole));
    }
    // From the narrowest page a reader could want to the widest the screen gives.
    for (int width = 320; width <= 1200; width += 7) {
      document->setTextWidth(width);
      document->size();  // lays the whole document out
      for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString raw = block.text();
        const QString text = readable(raw);
        QTextLayout* layout = block.layout();
        for (int i = 1; i < layout->lineCount(); ++i) {
          // A line starts at `start` (counted in the readable text): the break lies before it.
          const int rawStart = layout->lineAt(i).textStart();
          const int start = rawStart - raw.left(rawStart).count(QChar(0x2060));
          for (const QString& whole : wholes) {
            for (int at = text.indexOf(whole); at >= 0; at = text.indexOf(whole, at + 1)) {
              QVERIFY2(start <= at || start >= at + whole.size(),
                       qPrintable(QString("%1 broken at width %2").arg(whole).arg(width)));
            }
          }
        }
      }
    }
  }

  void autoCentringKeepsWindowsOnTheWorkingArea() {
    ProgramContext context;
    QWidget window;
    window.resize(640, 480);
    window.move(3, 7);
    window.show();
    context.addCentredWindow(&window);
    // The frame is centred in the screen's free area.
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize frame = window.frameGeometry().size();
    const QPoint expected(free.x() + (free.width() - frame.width()) / 2,
                          free.y() + (free.height() - frame.height()) / 2);
    context.settings.autoCenterOn = false;
    context.centreWindows();
    QCOMPARE(window.pos(), QPoint(3, 7));
    context.settings.autoCenterOn = true;
    QTRY_COMPARE_WITH_TIMEOUT(window.pos(), expected, 3000);  // the one-second housekeeping
  }
};

QTEST_MAIN(SettingsWindowsTest)
#include "settings_windows_test.moc"
