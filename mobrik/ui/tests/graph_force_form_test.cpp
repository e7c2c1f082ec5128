// The point-graph editor with the mouse and the keyboard: adding between points, dragging, deleting
// down to four points, refusals, the dialogs "Point coordinates" and "Scale", the connection
// toggle, and what "&Yes", "&Delete" and closing give back.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/graph_force_form.h"
#include "ui/tests/ui_test_support.h"

using namespace mobrik;

namespace {

using Point = TGraphicElement::Point;

template <typename T>
T* child(QWidget& parent, const char* name) {
  auto* found = parent.findChild<T*>(name);
  if (found == nullptr) qFatal("no child %s", name);
  return found;
}

// The pixel of a graph point in the editor's field.
QPoint pixelOf(const TGraphForceForm& form, double x, double y) {
  const PointGraphMapping map = form.field()->mapping();
  return QPoint(int(std::lround(map.Column(x))), int(std::lround(map.Row(y))));
}

// A mouse move over the widget, with the left button held when dragging.
void moveMouse(QWidget* widget, const QPoint& at) {
  const Qt::MouseButtons held = qobject_cast<TPointGraphField*>(widget) != nullptr &&
                                        static_cast<TPointGraphField*>(widget)->dragging()
                                    ? Qt::LeftButton
                                    : Qt::NoButton;
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, held, {});
  QApplication::sendEvent(widget, &move);
}

}  // namespace

class GraphForceFormTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAnsweringDialogs> dialogs;
  std::unique_ptr<TGraphForceForm> form;

  // The editor on the default graph (x = -10, -5, 0, 5, 10, all y = 0; 20 pixels per unit),
  // its field 600 x 360 pixels: x from -15 to 15, y from -9 to 9.
  void openEditor(const TGraphicElement& graph = TGraphicElement(), bool torque = false) {
    form = std::make_unique<TGraphForceForm>(graph, torque, *dialogs);
    form->show();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The status bar's text wraps by the width, so the height settles in a second step.
    for (int i = 0; i < 3 && form->field()->size() != QSize(600, 360); ++i) {
      form->resize(form->size() + QSize(600, 360) - form->field()->size());
      QTest::qWait(10);
    }
    QCOMPARE(form->field()->size(), QSize(600, 360));
  }

  const std::vector<Point>& points() const { return form->graph().Points(); }

 private slots:
  void init() { dialogs = std::make_unique<TAnsweringDialogs>(); }
  void cleanup() {
    form.reset();
    dialogs.reset();
  }

  void captionsAndHints() {
    openEditor();
    QCOMPARE(form->windowTitle(), QString("Edit graph"));
    QCOMPARE(child<QPushButton>(*form, "YesButton")->text(), QString("&Yes"));
    QCOMPARE(child<QPushButton>(*form, "YesButton")->toolTip(), QString("Apply this graph"));
    QCOMPARE(child<QPushButton>(*form, "DeleteButton")->text(), QString("&Delete"));
    QCOMPARE(child<QPushButton>(*form, "DeleteButton")->toolTip(), QString("Delete force element"));
    QCOMPARE(child<QPushButton>(*form, "ConnectionButton")->toolTip(), QString("Polygon/spline"));
    auto* argument = child<QComboBox>(*form, "ArgumentList");
    QCOMPARE(argument->count(), 3);
    QCOMPARE(argument->itemText(0) + argument->itemText(1) + argument->itemText(2), QString("XVt"));
  }

  // A double-click between two points puts the new point between them in the list; one at the
  // abscissa of a point already there is refused.
  void doubleClickAddsBetweenPoints() {
    openEditor();
    QTest::mouseDClick(form->field(), Qt::LeftButton, {}, pixelOf(*form, 2.5, 1.0));
    QVERIFY(dialogs->messages.empty());
    QCOMPARE(points().size(), std::size_t(6));
    QCOMPARE(points()[3], (Point{2.5, 1.0}));
    QCOMPARE(points()[2].x, 0.0);
    QCOMPARE(points()[4].x, 5.0);
    // Above the point at x = 5 (far enough not to be on it): the same x.
    QTest::mouseDClick(form->field(), Qt::LeftButton, {}, pixelOf(*form, 5.0, 2.0));
    QCOMPARE(dialogs->texts(), QStringList{"Incorrect coordinates of point!"});
    QCOMPARE(dialogs->messages[0].icon, MessageIcon::Warning);
    QCOMPARE(points().size(), std::size_t(6));
  }

  void rightDoubleClickDeletesDownToFourPoints() {
    openEditor();
    QTest::mouseDClick(form->field(), Qt::RightButton, {},
                       pixelOf(*form, -5.0, 0.0) + QPoint(2, -2));
    QCOMPARE(points(), (std::vector<Point>{{-10, 0}, {0, 0}, {5, 0}, {10, 0}}));
    QTest::mouseDClick(form->field(), Qt::RightButton, {}, pixelOf(*form, 0.0, 0.0));
    QCOMPARE(dialogs->texts(), QStringList{"There is cannot less then four points!"});
    QCOMPARE(points().size(), std::size_t(4));
    // A left double-click on a point neither adds nor deletes.
    QTest::mouseDClick(form->field(), Qt::LeftButton, {}, pixelOf(*form, 5.0, 0.0));
    QCOMPARE(points().size(), std::size_t(4));
  }

  // Dragging moves the point up and down only; the cursor is hidden meanwhile.
  void draggingChangesOnlyTheOrdinate() {
    openEditor();
    const QPoint start = pixelOf(*form, 5.0, 0.0);
    QTest::mousePress(form->field(), Qt::LeftButton, {}, start + QPoint(1, 1));
    QVERIFY(form->field()->dragging());
    QCOMPARE(form->field()->cursor().shape(), Qt::BlankCursor);
    moveMouse(form->field(), start + QPoint(30, -40));  // 2 units up, 1.5 right
    QTest::mouseRelease(form->field(), Qt::LeftButton, {}, start + QPoint(30, -40));
    QVERIFY(!form->field()->dragging());
    QCOMPARE(points()[3].x, 5.0);
    QCOMPARE(points()[3].y, 2.0);  // the row of the mouse: 40 pixels above the axis
    for (int i : {0, 1, 2, 4}) QCOMPARE(points()[std::size_t(i)].y, 0.0);
    QVERIFY(dialogs->messages.empty());
  }

  void mousePositionInTheStatusBar() {
    openEditor();
    moveMouse(form->field(), pixelOf(*form, 1.25, -0.5));
    QCOMPARE(form->positionText(), QString("(1.25):(-0.5)"));
  }

  // Insert opens "Point coordinates" 40 pixels from the editor's corner; numbers only, inside
  // the field, at the sorted place.
  void insertTypesAPoint() {
    openEditor();
    const auto insert = [&]() -> QPointer<TPointForm> {
      // The last one is gone once its deletion has been processed.
      for (int i = 0; i < 100 && form->findChild<TPointForm*>() != nullptr; ++i) QTest::qWait(10);
      QTest::keyClick(form.get(), Qt::Key_Insert);
      return form->findChild<TPointForm*>();
    };
    QPointer<TPointForm> dialog = insert();
    QVERIFY(dialog != nullptr);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QString("Point coordinates"));
    QCOMPARE(dialog->pos(), form->frameGeometry().topLeft() + QPoint(40, 40));
    child<QLineEdit>(*dialog, "PointXEdit")->setText("abc");
    child<QPushButton>(*dialog, "ApplyButton")->click();
    QCOMPARE(dialogs->texts(), QStringList{"Error! Incorrect symbol!"});
    QVERIFY(dialog->isVisible());
    child<QLineEdit>(*dialog, "PointXEdit")->setText("-7,5");
    child<QLineEdit>(*dialog, "PointYEdit")->setText("3");
    child<QPushButton>(*dialog, "ApplyButton")->click();
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(points()[1], (Point{-7.5, 3.0}));

    dialog = insert();
    QVERIFY(dialog != nullptr);
    child<QLineEdit>(*dialog, "PointXEdit")->setText("1");
    child<QLineEdit>(*dialog, "PointYEdit")->setText("9.5");
    child<QPushButton>(*dialog, "ApplyButton")->click();
    QCOMPARE(dialogs->texts().last(), QString("Position of point is out of graph field!"));
    dialog = insert();
    QVERIFY(dialog != nullptr);
    child<QLineEdit>(*dialog, "PointXEdit")->setText("-7.5");
    child<QPushButton>(*dialog, "ApplyButton")->click();
    QCOMPARE(dialogs->texts().last(), QString("Incorrect coordinates of point!"));
    QCOMPARE(points().size(), std::size_t(6));
  }

  // A double-click on a grid mark opens "Scale" for it with the unit of the argument (abscissa)
  // or of a force or torque (ordinate); the new scale changes the field's mapping.
  void scaleDialogs() {
    openEditor(TGraphicElement(), true);
    child<QComboBox>(*form, "ArgumentList")->setCurrentIndex(1);  // V
    const PointGraphMapping before = form->field()->mapping();
    QTest::mouseDClick(form->field(), Qt::LeftButton, {},
                       QPoint(before.AbscissaMarkColumn() + 2, before.OriginRow() - 1));
    auto* scale = form->findChild<TScaleForm*>();
    QVERIFY(scale != nullptr);
    QCOMPARE(scale->windowTitle(), QString("Scale"));
    QCOMPARE(child<QLineEdit>(*scale, "ScaleEdit")->text(), QString("1"));
    QCOMPARE(child<QLabel>(*scale, "UnitLabel")->text(), QString("m/s per line."));
    child<QLineEdit>(*scale, "ScaleEdit")->setText("0");
    scale->accept();
    QCOMPARE(dialogs->texts(), QStringList{"Error! The scale must be above zero!"});
    child<QLineEdit>(*scale, "ScaleEdit")->setText("0,5");
    scale->accept();
    QTRY_VERIFY(form->findChild<TScaleForm*>() == nullptr);
    QCOMPARE(form->graph().x_real, 0.5);
    QCOMPARE(pixelOf(*form, 1.0, 0.0).x(), before.OriginColumn() + 40);

    QTest::mouseDClick(form->field(), Qt::LeftButton, {},
                       QPoint(before.OriginColumn(), before.OrdinateMarkRow()));
    scale = form->findChild<TScaleForm*>();
    QVERIFY(scale != nullptr);
    QCOMPARE(child<QLabel>(*scale, "UnitLabel")->text(), QString("N*m per line."));
    scale->reject();
    QTRY_VERIFY(form->findChild<TScaleForm*>() == nullptr);
    QCOMPARE(form->graph().y_real, 1.0);
    QCOMPARE(points().size(), std::size_t(5));  // no point was added on the marks
  }

  void connectionToggle() {
    openEditor();
    auto* button = child<QPushButton>(*form, "ConnectionButton");
    QCOMPARE(button->text(), QString("&Polygon"));
    button->click();
    QCOMPARE(form->graph().connection, GraphConnection::Polygon);
    QCOMPARE(button->text(), QString("To &spline"));
    button->click();
    QCOMPARE(form->graph().connection, GraphConnection::Spline);
    QCOMPARE(button->text(), QString("To &polygon"));
    TGraphicElement polygon;
    polygon.connection = GraphConnection::Polygon;
    openEditor(polygon);
    QCOMPARE(child<QPushButton>(*form, "ConnectionButton")->text(), QString("&Spline"));
  }

  // "&Yes" gives back the edited graph with the argument and remark; closing gives back
  // nothing; "&Delete" asks for the element to go.
  void resultsOfTheModalEditor() {
    TGraphicElement graph;
    const auto answerWith = [&](const std::function<void(TGraphForceForm&)>& act) {
      QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<TGraphForceForm*>(QApplication::activeModalWidget());
        if (shown == nullptr) qFatal("no editor shown");
        QTest::mouseDClick(shown->field(), Qt::LeftButton, {}, pixelOf(*shown, 2.5, 1.0));
        act(*shown);
      });
      return EditGraph(nullptr, graph, false, *dialogs);
    };
    QCOMPARE(answerWith([](TGraphForceForm& shown) { shown.close(); }), EditGraphResult::Closed);
    QCOMPARE(graph.Points().size(), std::size_t(5));
    QCOMPARE(answerWith([](TGraphForceForm& shown) {
               child<QComboBox>(shown, "ArgumentList")->setCurrentIndex(2);
               child<QLineEdit>(shown, "RemarkEdit")->setText("push in time");
               child<QPushButton>(shown, "YesButton")->click();
             }),
             EditGraphResult::Applied);
    QCOMPARE(graph.Points().size(), std::size_t(6));
    QCOMPARE(graph.argument, GraphArgument::T);
    QCOMPARE(graph.remark, std::string("push in time"));
    QCOMPARE(answerWith([](TGraphForceForm& shown) {
               child<QPushButton>(shown, "DeleteButton")->click();
             }),
             EditGraphResult::Delete);
    QCOMPARE(graph.Points().size(), std::size_t(6));
  }

  // A graph read with three points gets a fourth before "&Yes" takes it.
  void aGraphOfThreePointsIsNotApplied() {
    TGraphicElement graph;
    QVERIFY(graph.SetPoints({{-5, 0}, {0, 1}, {5, 0}}));
    openEditor(graph);
    child<QPushButton>(*form, "YesButton")->click();
    QCOMPARE(dialogs->texts(), QStringList{"There is cannot less then four points!"});
    QVERIFY(form->isVisible());
    QTest::mouseDClick(form->field(), Qt::LeftButton, {}, pixelOf(*form, 2.5, 1.0));
    child<QPushButton>(*form, "YesButton")->click();
    QCOMPARE(form->outcome(), EditGraphResult::Applied);
    QVERIFY(!form->isVisible());
  }
};

QTEST_MAIN(GraphForceFormTest)
#include "graph_force_form_test.moc"
