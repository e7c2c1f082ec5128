// The point-graph editor and its two dialogs.
#include "ui/graph_force_form.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "formula/real_text.h"
#include "ui/user_dialogs.h"
#include "editing/edit_actions.h"
#include "ui/help_window.h"
#include "ui/language.h"

namespace mobrik {
namespace {


const QColor kField(0, 0, 255);
const QColor kGrid(70, 70, 255);
const QColor kAxes(255, 255, 255);
const QColor kCurve(250, 250, 35);
const QColor kCurrent(255, 0, 0);

// Graph rows far outside the field are drawn at this distance from it.
constexpr double kRowClamp = 1000.0;

// Used only for the two mark labels in paintEvent, turning FormatGeneral's std::string into a
// QString.
QString number(double value) { return QString::fromStdString(FormatGeneral(value, 10)); }

}  // namespace

// The form copies the graph into its own member, so the caller's graph is overwritten only when
// the outcome is Applied; after Delete or Closed it is untouched, and the caller decides what
// Delete means.
EditGraphResult EditGraph(QWidget* parent, TGraphicElement& graph, bool torque,
                          TUserDialogs& dialogs, std::function<bool(int)> lessonGate) {
  TGraphForceForm form(graph, torque, dialogs, parent);
  form.setLessonGate(std::move(lessonGate));
  // exec blocks until ApplyClick or DeleteClick accepts, or the dialog is rejected by Esc or
  // closing, which leaves m_outcome at its initial Closed.
  form.exec();
  if (form.outcome() == EditGraphResult::Applied) graph = form.graph();
  return form.outcome();
}

// ---- the field

TPointGraphField::TPointGraphField(TGraphForceForm& form) : QWidget(&form), m_form(form) {
  setObjectName("GraphField");
  // Mouse tracking delivers mouseMoveEvent with no button held, so the position panel and the
  // hover cursor follow the pointer.
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Built afresh on each call from the current graph and widget size, so a resize or a new scale
// takes effect with no cached state; every pixel-to-graph conversion of the field and the form
// goes through it.
PointGraphMapping TPointGraphField::mapping() const {
  return PointGraphMapping(m_form.graph(), width(), height());
}

void TPointGraphField::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kField);
  const TGraphicElement& graph = m_form.graph();
  const PointGraphMapping map = mapping();
  const int w = width(), h = height();
  const int ox = map.OriginColumn(), oy = map.OriginRow();

  // Grid lines one grid unit apart, where they are far enough apart to help.
  p.setPen(QPen(kGrid, 1));
  // Spacing under 4 pixels skips that direction's grid. Starting at ox % x_pixls puts a line
  // through the origin column: origin 250 and spacing 40 give lines at 10, 50, 90, ..., 250.
  if (graph.x_pixls >= 4) {
    for (int c = ox % graph.x_pixls; c < w; c += graph.x_pixls) p.drawLine(c, 0, c, h);
  }
  if (graph.y_pixls >= 4) {
    for (int r = oy % graph.y_pixls; r < h; r += graph.y_pixls) p.drawLine(0, r, w, r);
  }

  // Axes, and the marks one grid line right of and above the origin with their values.
  p.setPen(QPen(kAxes, 2));
  p.drawLine(0, oy, w, oy);
  p.drawLine(ox, 0, ox, h);
  const int mx = map.AbscissaMarkColumn(), my = map.OrdinateMarkRow();
  p.drawLine(mx, oy - 5, mx, oy + 5);
  p.drawLine(ox - 5, my, ox + 5, my);
  p.setPen(kAxes);
  // Each label shows the real value that one grid line stands for, placed just right of and below
  // the abscissa mark and right of the ordinate mark.
  p.drawText(QPoint(mx + 3, oy + 16), number(graph.x_real));
  p.drawText(QPoint(ox + 8, my + 4), number(graph.y_real));

  // The curve across the whole field (level beyond the first and the last point).
  p.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath curve;
  // One sample per pixel column, c from 0 to w inclusive. Each column is mapped to an abscissa,
  // evaluated with GraphValue and mapped back to a row; the first sample starts the path.
  for (int c = 0; c <= w; ++c) {
    const double y = graph.GraphValue(map.X(c));
    // With h = 380, a row of 5000 is drawn at 1380 and one of -5000 at -1000. The path's
    // coordinates stay bounded, and the line still leaves the field in the right direction.
    const double row = std::clamp(map.Row(y), -kRowClamp, h + kRowClamp);
    if (c == 0)
      curve.moveTo(c, row);
    else
      curve.lineTo(c, row);
  }
  p.setPen(QPen(kCurve, 2));
  p.drawPath(curve);

  // The points as small squares, the current one filled red.
  const auto& points = graph.Points();
  // Each 7×7 square is centred on the point's rounded pixel. Points more than 10 pixels outside
  // the field are skipped.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double c = map.Column(points[i].x), r = map.Row(points[i].y);
    if (c < -10 || c > w + 10 || r < -10 || r > h + 10) continue;
    const QRectF square(std::round(c) - 3, std::round(r) - 3, 7, 7);
    // m_current of -1 matches no index, so no square is filled.
    if (static_cast<int>(i) == m_current) {
      p.fillRect(square, kCurrent);
    } else {
      p.setPen(QPen(kAxes, 1.5));
      p.drawRect(square);
    }
  }
}

// Marks take priority over points. The hand shows over either mark, where a double-click opens
// Scale. The vertical cursor shows over a point, since points move only up and down. Otherwise the
// crosshair shows.
void TPointGraphField::showCursorFor(const PointGraphHit& hit) {
  if (hit.abscissaMark || hit.ordinateMark)
    setCursor(Qt::PointingHandCursor);
  else if (hit.point >= 0)
    setCursor(Qt::SizeVerCursor);
  else
    setCursor(Qt::CrossCursor);
}

// Only a left press on a point starts a drag: the point becomes current and the cursor is hidden.
// Presses elsewhere do nothing here, because adding points and scaling are double-click actions.
void TPointGraphField::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  const PointGraphHit hit = HitTest(m_form.graph(), mapping(), at.x(), at.y());
  if (hit.point < 0) return;
  m_current = hit.point;
  m_dragging = true;
  setCursor(Qt::BlankCursor);
  update();
}

// While dragging, only the row is passed on, because movePoint changes only the ordinate. Hit
// testing and cursor updates wait until release. When hovering, the field repaints only when the
// point under the mouse changes.
void TPointGraphField::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  m_form.showPosition(at);
  if (m_dragging) {
    m_form.movePoint(m_current, at.y());
    return;
  }
  const PointGraphHit hit = HitTest(m_form.graph(), mapping(), at.x(), at.y());
  showCursorFor(hit);
  if (hit.point != m_current) {
    m_current = hit.point;
    update();
  }
}

// Re-tests the release position so that the current point and the cursor match where the button
// was let go, replacing the blank drag cursor.
void TPointGraphField::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !m_dragging) return;
  m_dragging = false;
  const QPoint at = event->position().toPoint();
  const PointGraphHit hit = HitTest(m_form.graph(), mapping(), at.x(), at.y());
  m_current = hit.point;
  showCursorFor(hit);
  update();
}

// For the left button, a mark is tested first, then empty space, where a point is added. A left
// double-click on a point does nothing more than end any drag.
void TPointGraphField::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const PointGraphHit hit = HitTest(m_form.graph(), mapping(), at.x(), at.y());
  if (event->button() == Qt::LeftButton) {
    m_dragging = false;
    if (hit.abscissaMark)
      m_form.ScaleDialog(false);
    else if (hit.ordinateMark)
      m_form.ScaleDialog(true);
    else if (hit.point < 0)
      m_form.addPointAt(at);
  } else if (event->button() == Qt::RightButton && hit.point >= 0) {
    // Cleared before deleting, because once DeletePoint removes the point the old index may name
    // another point or none.
    m_current = -1;
    m_form.deletePoint(hit.point);
  }
}

// ---- the editor

TGraphForceForm::TGraphForceForm(const TGraphicElement& graph, bool torque, TUserDialogs& dialogs,
                                 QWidget* parent)
    : QDialog(parent), m_graph(graph), m_torque(torque), m_dialogs(dialogs) {
  setObjectName("GraphForceForm");
  Caption(this, "windowTitle", TextId::GraphEditorTitle);
  SetHelpContext(this, help::kPointGraphEditor);
  setSizeGripEnabled(true);

  auto* yes = new QPushButton(this);
  yes->setObjectName("YesButton");
  Caption(yes, "text", TextId::ButtonYes);
  Caption(yes, "toolTip", TextId::HintApplyGraph);
  // With autoDefault off, Enter in the remark edit does not press this button through QDialog's
  // default-button handling. The same holds for the other two buttons.
  yes->setAutoDefault(false);
  connect(yes, &QPushButton::clicked, this, &TGraphForceForm::ApplyClick);
  auto* remove = new QPushButton(this);
  remove->setObjectName("DeleteButton");
  Caption(remove, "text", TextId::ButtonDelete);
  Caption(remove, "toolTip", TextId::HintDeleteForceElement);
  remove->setAutoDefault(false);
  connect(remove, &QPushButton::clicked, this, &TGraphForceForm::DeleteClick);
  m_connection = new QPushButton(this);
  m_connection->setObjectName("ConnectionButton");
  Caption(m_connection, "toolTip", TextId::HintPolygonSpline);
  m_connection->setAutoDefault(false);
  // At first the button names the other connection; after a toggle, "To ..." it.
  Caption(m_connection, "text",
          m_graph.connection == GraphConnection::Spline ? TextId::ButtonPolygon
                                                        : TextId::ButtonSpline);
  connect(m_connection, &QPushButton::clicked, this, &TGraphForceForm::ToggleConnection);

  m_argument = new QComboBox(this);
  m_argument->setObjectName("ArgumentList");
  m_argument->addItems({"X", "V", "t"});
  // The index is cast to and from GraphArgument here, in ApplyClick and in ScaleDialog. The items
  // must therefore stay in the order of the enum's values.
  m_argument->setCurrentIndex(static_cast<int>(m_graph.argument));
  Caption(m_argument, "toolTip", TextId::HintArgument);
  auto* argumentLabel = new QLabel(this);
  Caption(argumentLabel, "text", TextId::LabelArgument);
  argumentLabel->setBuddy(m_argument);

  m_remark = new QLineEdit(QString::fromStdString(m_graph.remark), this);
  m_remark->setObjectName("RemarkEdit");
  auto* remarkLabel = new QLabel(this);
  Caption(remarkLabel, "text", TextId::LabelRemarkColon);
  remarkLabel->setBuddy(m_remark);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(yes);
  buttons->addWidget(remove);
  buttons->addWidget(m_connection);
  buttons->addSpacing(12);
  buttons->addWidget(argumentLabel);
  buttons->addWidget(m_argument);
  buttons->addSpacing(12);
  buttons->addWidget(remarkLabel);
  buttons->addWidget(m_remark, 1);

  // The field keeps a reference to this form and reads m_graph through graph() on every paint and
  // hit test.
  m_field = new TPointGraphField(*this);

  auto* status = new QStatusBar(this);
  status->setSizeGripEnabled(false);
  m_position = new QLabel(this);
  m_position->setObjectName("PositionPanel");
  m_position->setMinimumWidth(160);
  status->addWidget(m_position);
  auto* usage = new QLabel(this);
  Caption(usage, "text", TextId::GraphEditorUsage);
  usage->setObjectName("UsagePanel");
  usage->setWordWrap(true);
  // The usage text takes all remaining width and wraps; the position panel keeps at least 160
  // pixels.
  status->addWidget(usage, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(m_field, 1);
  layout->addWidget(status);
}

void TGraphForceForm::keyPressEvent(QKeyEvent* event) {
  // Insert reaches the editor from any of its controls (none of them takes it).
  if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
    InsertPointDialog();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Returns whatever showPosition last wrote.
QString TGraphForceForm::positionText() const { return m_position->text(); }

// Every edit path ends here, repainting the field from m_graph.
void TGraphForceForm::graphChanged() { m_field->update(); }

// The lesson gate is checked first, then the graph. A refusal from either leaves the dialog open
// and the outcome Closed. Only when both pass are the argument and remark copied into m_graph.
// std::max turns the combo's -1 (no selection) into index 0.
void TGraphForceForm::ApplyClick() {
  if (m_lessonGate && !m_lessonGate(action::kConfirmDialog)) return;
  if (const std::optional<LocalText> problem = CheckGraphToApply(m_graph)) {
    m_dialogs.message(this, Text(*problem), MessageIcon::Warning);
    return;
  }
  m_graph.argument = static_cast<GraphArgument>(std::max(0, m_argument->currentIndex()));
  m_graph.remark = m_remark->text().toStdString();
  m_outcome = EditGraphResult::Applied;
  accept();
}

// The graph edits are discarded, because EditGraph copies the graph back only on Applied.
void TGraphForceForm::DeleteClick() {
  if (m_lessonGate && !m_lessonGate(action::kCancelDialog)) return;
  m_outcome = EditGraphResult::Delete;
  accept();
}

// The new caption names the connection the next click would switch to. Leaving Spline, for
// example, shows "To spline".
void TGraphForceForm::ToggleConnection() {
  const bool spline = m_graph.connection == GraphConnection::Spline;
  m_graph.connection = spline ? GraphConnection::Polygon : GraphConnection::Spline;
  Caption(m_connection, "text", spline ? TextId::ButtonToSpline : TextId::ButtonToPolygon);
  graphChanged();
}

// Converts the double-clicked pixel with the current mapping. InsertPoint may refuse and give a
// reason, which is shown as a warning; the field repaints either way.
void TGraphForceForm::addPointAt(const QPoint& pixel) {
  const PointGraphMapping map = m_field->mapping();
  if (const std::optional<LocalText> problem =
          InsertPoint(m_graph, map.X(pixel.x()), map.Y(pixel.y()))) {
    m_dialogs.message(this, Text(*problem), MessageIcon::Warning);
  }
  graphChanged();
}

void TGraphForceForm::deletePoint(int index) {
  if (const std::optional<LocalText> problem = DeletePoint(m_graph, index)) {
    m_dialogs.message(this, Text(*problem), MessageIcon::Warning);
  }
  graphChanged();
}

// Called on every mouse move during a drag, so the field repaints as the point follows the
// pointer's row. DragPoint converts the row with the mapping.
void TGraphForceForm::movePoint(int index, double row) {
  DragPoint(m_graph, index, m_field->mapping(), row);
  graphChanged();
}

void TGraphForceForm::showPosition(const QPoint& pixel) {
  const PointGraphMapping map = m_field->mapping();
  m_position->setText(QString::fromStdString(PositionText(map.X(pixel.x()), map.Y(pixel.y()))));
}

// open() shows the dialog window-modal without blocking, and WA_DeleteOnClose frees it. The point
// is inserted only on accepted, after TPointForm::accept has checked both numbers. The mapping is
// read at that moment, so a resize made meanwhile still counts.
void TGraphForceForm::InsertPointDialog() {
  auto* dialog = new TPointForm(m_dialogs, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->move(frameGeometry().topLeft() + QPoint(40, 40));
  connect(dialog, &QDialog::accepted, this, [this, dialog] {
    if (const std::optional<LocalText> problem =
            InsertPointInField(m_graph, m_field->mapping(), dialog->x(), dialog->y())) {
      m_dialogs.message(this, Text(*problem), MessageIcon::Warning);
    }
    graphChanged();
  });
  dialog->open();
}

// The argument is read from the combo box, not from m_graph, because the combo's choice reaches
// m_graph only on "&Yes". The unit therefore follows an argument change that has not been applied
// yet. On accept, only the chosen axis's real value is replaced.
void TGraphForceForm::ScaleDialog(bool ordinate) {
  const GraphArgument argument =
      static_cast<GraphArgument>(std::max(0, m_argument->currentIndex()));
  auto* dialog = new TScaleForm(ordinate ? m_graph.y_real : m_graph.x_real,
                                ScaleUnit(ordinate, argument, m_torque), m_dialogs, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog, ordinate] {
    (ordinate ? m_graph.y_real : m_graph.x_real) = dialog->value();
    graphChanged();
  });
  dialog->open();
}

// ---- "Scale"

TScaleForm::TScaleForm(double value, const LocalText& unit, TUserDialogs& dialogs,
                       QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_value(value) {
  setObjectName("ScaleForm");
  Caption(this, "windowTitle", TextId::ScaleTitle);
  SetHelpContext(this, help::kPointGraphEditor);
  setMinimumWidth(280);
  // The text starts as ScaleText of the current value and is selected (last line), so typing
  // replaces it.
  m_edit = new QLineEdit(QString::fromStdString(ScaleText(value)), this);
  m_edit->setObjectName("ScaleEdit");
  auto* unitLabel = new QLabel(this);
  Caption(unitLabel, "text", unit);
  unitLabel->setObjectName("UnitLabel");
  auto* row = new QHBoxLayout;
  row->addWidget(m_edit, 1);
  row->addWidget(unitLabel);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Caption(buttons->button(QDialogButtonBox::Ok), "text", TextId::ButtonOk);
  Caption(buttons->button(QDialogButtonBox::Cancel), "text", TextId::ButtonCancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &TScaleForm::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TScaleForm::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
  m_edit->selectAll();
}

// On a problem the dialog stays open with the text selected for retyping. m_value changes only on
// success, so after Cancel value() still returns the initial value.
void TScaleForm::accept() {
  const ScaleCheck check = CheckScale(m_edit->text().toStdString());
  if (check.problem) {
    m_dialogs.message(this, Text(*check.problem), MessageIcon::Warning);
    m_edit->setFocus();
    m_edit->selectAll();
    return;
  }
  m_value = check.value;
  QDialog::accept();
}

// ---- "Point coordinates"

TPointForm::TPointForm(TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs) {
  setObjectName("PointForm");
  Caption(this, "windowTitle", TextId::PointTitle);
  SetHelpContext(this, help::kPointGraphEditor);
  setMinimumWidth(280);  // room for the title
  auto* form = new QFormLayout;
  // names and labels pair with m_edits by index: 0 is X and 1 is Y. accept indexes the same array
  // with check.field.
  const char* names[2] = {"PointXEdit", "PointYEdit"};
  const char* labels[2] = {"X", "Y"};
  for (int i = 0; i < 2; ++i) {
    m_edits[i] = new QLineEdit(QStringLiteral("0"), this);
    m_edits[i]->setObjectName(names[i]);
    form->addRow(labels[i], m_edits[i]);
  }
  auto* buttons = new QDialogButtonBox(this);
  // Apply is the default button, so Enter in either edit goes through accept's check.
  QPushButton* apply = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
  Caption(apply, "text", TextId::ButtonApply);
  apply->setObjectName("ApplyButton");
  apply->setDefault(true);
  Caption(buttons->addButton(QString(), QDialogButtonBox::RejectRole), "text",
          TextId::ButtonCancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &TPointForm::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TPointForm::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  m_edits[0]->selectAll();
}

// check.field tells which edit failed (0 X, 1 Y); that edit gets focus with its text selected. m_x
// and m_y change only when both texts parse.
void TPointForm::accept() {
  const PointCheck check =
      CheckPointTexts(m_edits[0]->text().toStdString(), m_edits[1]->text().toStdString());
  if (check.problem) {
    m_dialogs.message(this, Text(*check.problem), MessageIcon::Warning);
    m_edits[check.field]->setFocus();
    m_edits[check.field]->selectAll();
    return;
  }
  m_x = check.x;
  m_y = check.y;
  QDialog::accept();
}

}  // namespace mobrik
