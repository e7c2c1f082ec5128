// Editing in the main window with synthetic mouse events on the drawing area, as a user does it:
// bodies placed, joints, a torque and forces connected, their dialogs answered, the right button
// cancelling, deleting with and without the question, undo, the context menus and the status
// texts.  The first drawing area shows the plane point (y, z) at pixel (234 + 112 y, 140 - 112 z).
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "editing/edit_actions.h"
#include "ui/analitic_force_form.h"
#include "ui/edit_controller.h"
#include "ui/graph_force_form.h"
#include "ui/main_window.h"
#include "ui/mechanism_view.h"
#include "ui/parameter_forms.h"
#include "ui/tests/ui_test_support.h"

using namespace mobrik;

namespace {

QPoint at(double y, double z) {
  return QPoint(static_cast<int>(std::lround(234 + 112 * y)),
                static_cast<int>(std::lround(140 - 112 * z)));
}

// Runs `answer` on the next modal dialog (or popup menu) as soon as it is shown.
void whenShown(std::function<void(QWidget*)> answer) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    QWidget* shown = QApplication::activePopupWidget();
    if (shown == nullptr) shown = QApplication::activeModalWidget();
    if (shown == nullptr) return;
    poll->stop();
    poll->deleteLater();
    answer(shown);
  });
  poll->start();
}

void retype(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

}  // namespace

class EditingWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAnsweringDialogs> dialogs;
  std::unique_ptr<TSDIAppForm> window;

  TMechanism& task() { return window->document().task; }
  TMechanismView* view() { return window->view(); }
  QString status() { return window->editing().modeLabel()->text(); }
  void trigger(const char* name) { window->findChild<QAction*>(name)->trigger(); }
  void click(double y, double z, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseMove(view(), at(y, z));
    QTest::mouseClick(view(), button, {}, at(y, z));
  }
  void doubleClick(double y, double z, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseMove(view(), at(y, z));
    QTest::mouseDClick(view(), button, {}, at(y, z));
  }
  int placeBody(const char* action, double y, double z) {
    trigger(action);
    click(y, z);
    return task().ElementCount();
  }
  // Answers the next parameter dialog with Apply after typing the given fields.
  void applyNextDialog(std::vector<std::pair<const char*, QString>> typed = {}) {
    whenShown([typed](QWidget* shown) {
      auto* form = qobject_cast<TParametersForm*>(shown);
      QVERIFY(form != nullptr);
      for (const auto& [key, text] : typed) retype(form->edit(key), text);
      QTest::mouseClick(form->applyButton(), Qt::LeftButton);
    });
  }

 private slots:
  void init() {
    dialogs = std::make_unique<TAnsweringDialogs>();
    window = std::make_unique<TSDIAppForm>(*dialogs);
    QVERIFY(window->startUp(shippedData()));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }

  void cleanup() {
    dialogs->answerYes = true;
    window.reset();
    dialogs.reset();
  }

  // A pendulum hung from the ground on a rotational joint, then an analytic torque in it, each
  // step with its status text; the joint's dialog and the formula editor are answered.
  void pendulumOnAJointWithATorque() {
    trigger("Pendulum1");
    QCOMPARE(status(), QString("Choose the placement of the body"));
    click(0.0, -0.5);
    QCOMPARE(status(), QString());
    QCOMPARE(task().ElementCount(), 1);
    QCOMPARE(task().Element(1)->r3, -0.5);

    trigger("Rotational1");
    QCOMPARE(status(), QString("Choose the first body"));
    click(1.5, 1.0);  // nothing there: the ground
    QCOMPARE(status(), QString("Choose body-fixed point (F4-exactly)"));
    click(0.0, 0.0);
    QCOMPARE(status(), QString("Choose the second body"));
    click(0.0, -0.5);
    QCOMPARE(status(), QString("Choose body-fixed point (F4-exactly)"));
    applyNextDialog({{"v0_", "1.5"}});
    click(0.0, 0.0);
    QCOMPARE(status(), QString());
    const auto* joint = task().ElementAs<TRotateHinge>(2);
    QVERIFY(joint != nullptr);
    QCOMPARE(joint->bd1, 0);
    QCOMPARE(joint->bd2, 1);
    QCOMPARE(joint->rp2y, 0.5);
    QCOMPARE(joint->v0_, 1.5);

    trigger("AnaliticTorque1");
    QCOMPARE(status(), QString("Choose the rotational hinge"));
    whenShown([](QWidget* shown) {
      auto* form = qobject_cast<TAnaliticForceForm*>(shown);
      QVERIFY(form != nullptr);
      QCOMPARE(form->remarkEdit()->text(), QString("analytic torque 1"));
      retype(form->EditFormule(), "-0.5*v");
      QTest::mouseClick(form->yesButton(), Qt::LeftButton);
    });
    click(0.02, 0.02);
    const auto* torque = task().ElementAs<TAnaliticTorque>(3);
    QVERIFY(torque != nullptr);
    QCOMPARE(torque->torqueowner, 2);
    QCOMPARE(torque->element.formula, std::string("-0.5*v"));
    QVERIFY(dialogs->messages.empty());
    QVERIFY(window->findChild<QAction*>("Undo1")->isEnabled());
  }

  // With auto-assembly on, a completed joint is closed at once: the pendulum, hung 0.125 m off
  // its pivot, moves up to it.
  void autoAssemblyClosesANewJoint() {
    window->document().autoAssembly = true;
    placeBody("Pendulum1", 0.0, -0.5);
    trigger("Rotational1");
    click(1.5, 1.0);
    click(0.0, 0.0);
    click(0.0, -0.5);
    applyNextDialog();
    click(0.0, -0.125);
    QCOMPARE(task().ElementAs<TRotateHinge>(2)->rp2y, 0.375);
    QVERIFY(std::abs(task().Element(1)->r2) < 1e-9);
    QVERIFY(std::abs(task().Element(1)->r3 + 0.375) < 1e-9);
    QVERIFY(window->document().modified());
    QVERIFY(dialogs->messages.empty());
  }

  // The right button during any step of an addition removes the element being added.
  void theRightButtonCancels() {
    placeBody("Brick1", 0.0, 0.0);
    trigger("Spring1");
    click(0.0, 0.0);
    click(0.1, 0.1);
    QCOMPARE(status(), QString("Choose the second body"));
    QCOMPARE(task().ElementCount(), 2);
    click(1.0, 1.0, Qt::RightButton);
    QCOMPARE(task().ElementCount(), 1);
    QCOMPARE(status(), QString());
    trigger("Brick1");
    QCOMPARE(task().ElementCount(), 2);
    QTest::keyClick(view(), Qt::Key_Escape);
    QCOMPARE(task().ElementCount(), 1);
    QVERIFY(dialogs->messages.empty());
  }

  void theSameBodyTwiceIsRefused() {
    placeBody("Disk1", 0.0, 0.0);
    trigger("Translational1");
    click(0.0, 0.0);
    QCOMPARE(status(), QString("Choose body-fixed point"));
    click(0.0, 0.0);
    QCOMPARE(status(), QString("Choose direction relative to the body"));
    click(1.0, 0.0);
    click(0.0, 0.0);
    QCOMPARE(dialogs->texts(),
             QStringList{"This body has been already assinged as first! Please, choose another "
                         "body or cancel adding a new object by the right mouse button!"});
    QCOMPARE(status(), QString("Choose the second body"));
  }

  // A right double-click deletes after the question, or at once with the prompt off.
  void deletingWithAndWithoutTheQuestion() {
    placeBody("Brick1", 0.0, 0.0);
    placeBody("Brick1", 1.0, 0.0);
    dialogs->answerYes = false;
    doubleClick(0.0, 0.0, Qt::RightButton);
    QCOMPARE(dialogs->questions, QStringList{"Do you really want to delete this element?"});
    QCOMPARE(task().ElementCount(), 2);
    dialogs->answerYes = true;
    doubleClick(0.0, 0.0, Qt::RightButton);
    QCOMPARE(task().ElementCount(), 1);
    QCOMPARE(task().Element(1)->r2, 1.0);
    task().options.prompt = false;
    QTest::mouseMove(view(), at(1.0, 0.0));
    QTest::keyClick(view(), Qt::Key_Delete);
    QCOMPARE(task().ElementCount(), 0);
    QCOMPARE(dialogs->questions.size(), 2);
  }

  // Deleting a body takes the spring on it; Undo brings both back.
  void deletingABodyRemovesItsConnectorsAndUndoRestoresThem() {
    placeBody("Brick1", -1.0, 0.0);
    placeBody("Brick1", 1.0, 0.0);
    trigger("Spring1");
    click(-1.0, 0.0);
    click(-1.0, 0.0);
    click(1.0, 0.0);
    applyNextDialog({{"cz", "75"}});
    click(1.0, 0.0);
    QCOMPARE(task().ElementCount(), 3);
    dialogs->answerYes = true;
    doubleClick(-1.0, 0.0, Qt::RightButton);
    QCOMPARE(dialogs->questions.size(), 1);
    QCOMPARE(task().ElementCount(), 1);
    trigger("Undo1");
    QCOMPARE(task().ElementCount(), 3);
    QCOMPARE(task().ElementAs<TSpring>(3)->cz, 75.0);
    QCOMPARE(task().ElementAs<TSpring>(3)->bd2, 2);
    trigger("Redo1");
    QCOMPARE(task().ElementCount(), 1);
  }

  // A double-click opens a body's dialog: the brick of the example gets a moment of inertia of
  // 1.25.
  void aBrickEditedByDoubleClick() {
    placeBody("Brick1", 0.5, 0.5);
    QTest::mouseClick(view(), Qt::LeftButton, {}, at(0.5, 0.5));
    applyNextDialog({{"a", "2"}, {"b", "1"}, {"mass", "3"}});
    doubleClick(0.5, 0.5);
    QCOMPARE(task().ElementAs<TBrick>(1)->ix, 1.25);
    // A mass of 0 is refused with its range, and the dialog stays until Cancel.
    whenShown([this](QWidget* shown) {
      auto* form = qobject_cast<TParametersForm*>(shown);
      retype(form->edit("mass"), "0");
      form->ApplyClick();
      QCOMPARE(dialogs->texts().last(), QString("Error! Possible range is [1E-5,1000000]!"));
      QVERIFY(form->isVisible());
      QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
    });
    QTest::keyClick(view(), Qt::Key_Return);
    QCOMPARE(task().ElementAs<TBrick>(1)->mass, 3.0);
  }

  // Beside every element the context menu offers the window's New graphic window and its
  // options dialog as "System parameters".
  void contextMenuBesideTheElements() {
    std::unique_ptr<QMenu> menu = window->editing().contextMenuFor(0);
    QStringList items;
    for (QAction* item : menu->actions()) items << item->text();
    QCOMPARE(items, (QStringList{"New graphic window", "System parameters"}));
    const std::size_t before = task().graphWindows.size();
    menu->findChild<QAction*>("ContextNewGraphicWindow")->trigger();
    QCOMPARE(task().graphWindows.size(), before + 1);
  }

  // The context menu of a body offers Move body; the moved body follows the mouse.
  void contextMenuAndMovingABody() {
    placeBody("Pendulum1", 0.0, 0.0);
    std::unique_ptr<QMenu> menu = window->editing().contextMenuFor(1);
    QStringList items;
    for (QAction* item : menu->actions()) items << item->text();
    QCOMPARE(items, (QStringList{"Change parameters", "Delete element", "Move body"}));
    menu->findChild<QAction*>("MoveBody")->trigger();
    QCOMPARE(status(), QString("Choose the placement of the body"));
    click(-1.0, 0.5);
    QCOMPARE(task().Element(1)->r2, -1.0);
    QCOMPARE(task().Element(1)->r3, 0.5);

    // A rotational joint's double-click opens its menu with its torques.
    trigger("Rotational1");
    click(1.5, 1.5);
    click(0.0, 0.0);
    click(-1.0, 0.5);
    applyNextDialog();
    click(0.0, 0.0);
    trigger("GraphicTorque1");
    // The new graphic torque's point-graph editor, closed as it is.
    whenShown([](QWidget* shown) {
      QVERIFY(qobject_cast<TGraphForceForm*>(shown) != nullptr);
      QTest::keyClick(shown, Qt::Key_Escape);
    });
    click(0.0, 0.0);
    QCOMPARE(task().ElementCount(), 3);
    whenShown([](QWidget* shown) {
      auto* menu = qobject_cast<QMenu*>(shown);
      QVERIFY(menu != nullptr);
      QStringList texts;
      for (QAction* item : menu->actions()) {
        if (!item->isSeparator()) texts << item->text();
      }
      QCOMPARE(texts, (QStringList{"Edit rotational joint", "Parameters of rotational joint",
                                   "graphic torque 1"}));
      menu->close();
    });
    QTest::mouseClick(view(), Qt::LeftButton, {}, at(0.0, 0.0));
    doubleClick(0.0, 0.0);
    QCOMPARE(task().ElementCount(), 3);
  }

  // The commands report their action codes to the lesson gate; one a lesson does not expect
  // does nothing.
  void theLessonGateSeesEveryStep() {
    std::vector<int> codes;
    int expected = 0;
    window->editing().setLessonGate([&](int code) {
      codes.push_back(code);
      return expected == 0 || code == expected;
    });
    expected = action::kAnimate;
    trigger("Brick1");
    QCOMPARE(task().ElementCount(), 0);
    expected = 0;
    placeBody("Brick1", 0.0, 0.0);
    QCOMPARE(codes, (std::vector<int>{action::kAddBrick, action::kAddBrick, action::kBodyPlaced}));
  }

  // Zoom to fit shows the whole mechanism; snapping puts a placed body on the grid.
  void zoomToFitAndSnapping() {
    window->findChild<QAction*>("SnapToGrid1")->setChecked(true);
    trigger("Brick1");
    QTest::mouseMove(view(), QPoint(300, 100));
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(300, 100));
    // (300 - 234) / 112 = 0.589 -> 0.6; (140 - 100) / 112 = 0.357 -> 0.4.
    QVERIFY(std::abs(task().Element(1)->r2 - 0.6) < 1e-12);
    QVERIFY(std::abs(task().Element(1)->r3 - 0.4) < 1e-12);
    trigger("ZoomToFit1");
    const ViewSettings fitted = window->view()->view();
    QVERIFY(fitted.coefscale0 > 112);
    QCOMPARE(task().mainView, fitted);
  }
};

QTEST_MAIN(EditingWindowTest)
#include "editing_window_test.moc"
