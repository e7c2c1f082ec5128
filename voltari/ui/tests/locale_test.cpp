// voltari on a German system: the process runs with LC_ALL=de_DE.UTF-8 (a decimal comma and
// German day and month names), and the program's start-up still gives numbers with "." and English
// dates everywhere, in the windows and in what it stores.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <clocale>
#include <cstdio>
#include <ctime>

#include "circuits/tests/scripted_random.h"
#include "grades/grade_record.h"
#include "scripted_message_boxes.h"
#include "ui/application.h"
#include "ui/circuit_diagram.h"
#include "ui/intro_series_parallel.h"
#include "ui/main_window.h"
#include "ui/ohmmeter_panel.h"
#include "ui/program_context.h"
#include "ui/series_parallel_circuits.h"

using namespace voltari;

namespace {

QString printed(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

}  // namespace

class LocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The application object has taken the system's conventions: the test is only worth
    // something when they really are German.
    if (printed(3.5) != "3,5" || QLocale::system().decimalPoint() != ",") {
      QFAIL(
          "The German locale is missing: the build generates it into test-locales with "
          "localedef from the Debian package locales (tools/bootstrap test installs it).");
    }
    useProgramLocale();
  }

  void numbersAndDatesKeepTheProgramsConventions() {
    QCOMPARE(printed(3.5), QString("3.5"));
    QCOMPARE(QLocale().toString(3.5), QString("3.5"));
    // Monday 5 June 2000, 14:03:09.
    std::tm moment{};
    moment.tm_year = 100;
    moment.tm_mon = 5;
    moment.tm_mday = 5;
    moment.tm_wday = 1;
    moment.tm_hour = 14;
    moment.tm_min = 3;
    moment.tm_sec = 9;
    char names[32];
    std::strftime(names, sizeof names, "%a %b", &moment);
    QCOMPARE(QString(names), QString("Mon Jun"));
    QCOMPARE(QString::fromStdString(formatGradingDateTime(moment)),
             QString("Mon. 05-Jun-2000 14:03:09"));
  }

  void windowsShowPointsAndEnglishNames() {
    ScriptedMessageBoxes boxes;
    ProgramContext context;
    context.settings.certificatesOn = false;
    context.settings.gradeStorageOn = false;
    // Series Two with 1000, 1500 and 680 ohms at 4.7 mA, the current given in row 3.
    context.setRandomSource(
        std::make_unique<ScriptedRandom>(std::initializer_list<int>{3, 3, 2, 0, 47, 1}));
    TMain_Form menu(context);
    menu.show();
    QVERIFY(QRegularExpression("^(Sun|Mon|Tue|Wed|Thu|Fri|Sat)\\.  [0-9]{2}-"
                               "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)-")
                .match(menu.ClockLabel->text())
                .hasMatch());
    QCOMPARE(menu.OhmmeterPanel->OhmmeterReading->text(), QString("316.317"));

    QTest::mouseClick(menu.circuitButtons[1], Qt::LeftButton);
    QTest::mouseClick(menu.circuitIntro()->BeginButton, Qt::LeftButton);
    TSeriesParallelCircuitsTwo* sheet = menu.circuitExercise();
    // The given current, 4.7 mA as a 32-bit value, cut to 6 characters.
    QCOMPARE(sheet->edits[2]->text(), QString("4.6999"));
    // IT = 4.7 mA: typed with a point it is right; with a comma it is no number.
    sheet->edits[1]->setText("4.7");
    QTest::mouseClick(sheet->checks[1], Qt::LeftButton);
    QCOMPARE(sheet->statuses[1]->text(), QString("Right !"));
    sheet->edits[3]->setText("4,7");
    QTest::mouseClick(sheet->checks[3], Qt::LeftButton);
    QCOMPARE(boxes.asked.last(), QString("Error in number format"));
    sheet->close();
  }
};

QTEST_MAIN(LocaleTest)
#include "locale_test.moc"
