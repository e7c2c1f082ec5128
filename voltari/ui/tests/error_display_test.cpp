// A failure that escapes an event handler becomes the program-wide error message and goes no
// further than the event loop.
#include <QPushButton>
#include <QTest>

#include <stdexcept>

#include "scripted_message_boxes.h"
#include "ui/error_display.h"

class ErrorDisplayTest : public QObject {
  Q_OBJECT

 private slots:
  void anEscapingExceptionShowsTheProgramError() {
    ScriptedMessageBoxes boxes;
    QPushButton button("fails");
    int after = 0;
    QObject::connect(&button, &QPushButton::clicked, [] { throw std::runtime_error("disk gone"); });
    voltari::onProgramError(&button, [&after] { ++after; });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(boxes.asked,
             QStringList{"There is a problem with the selected drive,(full,no disk,etc.)."});
    QCOMPARE(boxes.icons.first(), QMessageBox::Warning);
    QCOMPARE(after, 1);
    // The program goes on: the next click fails and is reported the same way.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(boxes.asked.size(), 2);
  }
};

int main(int argc, char** argv) {
  voltari::VoltariApplication app(argc, argv);
  ErrorDisplayTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "error_display_test.moc"
