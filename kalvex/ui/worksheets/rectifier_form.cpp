// The rectifier worksheet window.
#include "ui/worksheets/rectifier_form.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "numeric/formats.h"
#include "project/safe_write.h"
#include "ui/chart.h"
#include "ui/diagram.h"
#include "ui/user_dialogs.h"

namespace kalvex {
namespace {

const char* const kCurrentTitle =
    " | Secondary Current |  ( Amps )  vs Time from switch-on ( msec )";
const char* const kVoltageTitle = "Load Voltage ( volts ) vs Time from switch-on ( msec )";

// The busy cursor for the length of a calculation, restored however it ends.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// A grey note under a group's fields.
QLabel* note(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  label->setStyleSheet("color: palette(dark);");
  return label;
}

// The unit after a field.
QLabel* unit(const QString& text) { return new QLabel(text); }

// A field's text with its unit for the schematic, or nothing for a blank field.
QString valueText(const QLineEdit* field, const QString& unit) {
  const QString text = field->text().trimmed();
  return text.isEmpty() ? QString() : text + ' ' + unit;
}

// Drawing helpers in diagram units on top of the control's symbols.
class SchematicPen {
 public:
  explicit SchematicPen(TDiagramPainter& d) : m_d(d) {}

  QPointF pixel(double x, double y) const { return {m_d.toPixels(x) + 0.5, m_d.toPixels(y) + 0.5}; }

  // The two lines of a transformer's core between the windings at columns i and i + 1, from row
  // j to row j + rows.
  void core(int i, int j, int rows) {
    const QPoint top = m_d.gridPoint(i, j);
    const double y1 = top.y() + 12, y2 = top.y() + 30 * rows - 12;
    for (double dx : {13.0, 17.0}) {
      m_d.painter().drawLine(pixel(top.x() + dx, y1), pixel(top.x() + dx, y2));
    }
  }

  // A winding at (i, j) whose bumps face right (towards a core on its right), unlabelled.
  void windingFacingRight(int i, int j) {
    QPainter& painter = m_d.painter();
    const double axis = pixel(m_d.gridPoint(i, j).x(), 0).x();
    painter.save();
    painter.translate(2 * axis, 0);
    painter.scale(-1, 1);
    m_d.inductorVertical(i, j, {}, {});
    painter.restore();
  }

  // A wire from (i1, j) to (i2, j) that hops over a vertical wire at column `over`.
  void wireRightOver(int i1, int i2, int j, int over) {
    const QPoint a = m_d.gridPoint(i1, j), b = m_d.gridPoint(i2, j), c = m_d.gridPoint(over, j);
    QPainter& painter = m_d.painter();
    painter.drawLine(pixel(a.x(), a.y()), pixel(c.x() - 6, c.y()));
    painter.drawLine(pixel(c.x() + 6, c.y()), pixel(b.x(), b.y()));
    const QPointF left = pixel(c.x() - 6, c.y() - 6), right = pixel(c.x() + 6, c.y() + 6);
    painter.drawArc(QRectF(left, right), 0, 180 * 16);
  }

 private:
  TDiagramPainter& m_d;
};

}  // namespace

TRectifierForm::TRectifierForm(TUserDialogs& dialogs) : TCalculatorForm(dialogs) {
  setObjectName("TRectifierForm");
  setWindowTitle("Rectifier");

  auto* summary = new QLabel("Design Summary");
  summary->setObjectName("DesignSummaryTLabel");
  QFont bold = summary->font();
  bold.setBold(true);
  summary->setFont(bold);

  m_notebook = new QTabWidget;
  m_notebook->setObjectName("Notebook");
  m_notebook->addTab(createSchematicPage(), "Schematic");
  m_notebook->addTab(createValuesPage(), "Values");
  m_notebook->addTab(createResultsPage(), "Results");
  m_notebook->addTab(createReportPage(), "Report");
  connect(m_notebook, &QTabWidget::currentChanged, this,
          [this](int index) { notebookChanged(index); });

  QWidget* buttons = createButtonRow();
  auto* save = new QPushButton("Save &waveforms...");
  save->setObjectName("SaveWaveformsBtn");
  save->setToolTip("Save the simulated current and output voltage as a CSV file");
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this,
          [this] { guarded(this->dialogs(), this, [this] { saveWaveforms(); }); });
  auto* row = static_cast<QHBoxLayout*>(buttons->layout());
  row->insertWidget(row->count() - 1, save);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary);
  layout->addWidget(m_notebook, 1);
  layout->addWidget(buttons);
  // Room for the whole report and two readable charts.
  resize(680, 660);

  applyRequest(RectifierRequest{});
  // A new page shows the default circuit's results at once.
  recalculateAfterLoad();
  clearModified();
}

QWidget* TRectifierForm::createSchematicPage() {
  auto* page = new QWidget;
  m_diagram = new TDiagram;
  m_diagram->setObjectName("SchematicTDiagram");
  m_diagram->setOriginTop(50);
  // A white sheet, as the schematic looks printed.
  m_diagram->setColor(Qt::white);
  m_diagram->setOnPaint([this](TDiagramPainter& d) { drawSchematic(d); });
  // The widest circuit (terminals and load text at the right) and the two caption rows.
  m_diagram->setFixedSize(560, 290);

  m_circuits = new QTabBar;
  m_circuits->setObjectName("SchematicTTabSet");
  m_circuits->setShape(QTabBar::RoundedSouth);
  m_circuits->setExpanding(false);
  for (const char* name : {"Half Wave", "Bridge", "Center Tapped", "Doubler"}) {
    m_circuits->addTab(name);
  }
  connect(m_circuits, &QTabBar::currentChanged, this, [this] {
    if (m_applying) return;
    markModified();
    inputChanged();
  });

  // The schematic in the middle of the page, the circuit tabs under it.
  auto* centred = new QHBoxLayout;
  centred->addStretch();
  centred->addWidget(m_diagram);
  centred->addStretch();
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(centred);
  layout->addWidget(m_circuits, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  return page;
}

QWidget* TRectifierForm::createValuesPage() {
  auto* page = new QWidget;
  // A group with a grid of captioned fields (units in a third column) and an optional note.
  const auto group = [](const QString& title, const QString& name, QGridLayout*& grid) {
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    auto* column = new QVBoxLayout(box);
    grid = new QGridLayout;
    // Captions, fields and units keep their widths; what is left over stays empty at the right.
    grid->setColumnStretch(3, 1);
    column->addLayout(grid);
    return box;
  };
  const auto withUnit = [](QGridLayout* grid, QLineEdit* field, const QString& text) {
    grid->addWidget(unit(text), grid->rowCount() - 1, 2);
    return field;
  };

  QGridLayout* grid = nullptr;
  QGroupBox* primary = group("primary", "PrimaryTGroupBox", grid);
  m_primaryVolts = withUnit(grid, addField(grid, "Supply volts", "PrimaryVoltsTEdit", {}), "V rms");
  m_primaryOhms =
      withUnit(grid, addField(grid, "Winding resistance", "PrimaryOhmsTEdit", {}), "Ohm");

  QGroupBox* secondary = group("secondary", "SecondaryTGroupBox", grid);
  m_secondaryVolts =
      withUnit(grid, addField(grid, "No-load volts", "SecondaryVoltsTEdit", {}), "V rms");
  m_secondaryOhms =
      withUnit(grid, addField(grid, "Winding resistance", "SecondaryOhmsTEdit", {}), "Ohm");
  secondary->layout()->addWidget(
      note("For the centre-tapped circuit these are the values of one half of the secondary."));

  QGroupBox* leakage = group("leakage inductance referred to secondary", "LeakageTGroupBox", grid);
  m_leakage = withUnit(grid, addField(grid, "Inductance", "LeakageTEdit", {}), "H");
  leakage->layout()->addWidget(note("use '0' if inductance unknown"));

  QGroupBox* capacitor = group("capacitor", "CapacitorTGroupBox", grid);
  m_microfarads = withUnit(grid, addField(grid, "Capacitance", "MicrofaradsTEdit", {}), "uF");
  m_esr = withUnit(grid, addField(grid, "ESR", "ESRTEdit", {}), "Ohm");
  capacitor->layout()->addWidget(note("use '0' if ESR unknown."));

  QGroupBox* other = group("other", "OtherTGroupBox", grid);
  m_diode = new QComboBox;
  m_diode->setObjectName("DiodeTComboBox");
  for (const RectifierDiode& diode : rectifierDiodes()) {
    m_diode->addItem(QString::fromUtf8(diode.name.data(), static_cast<int>(diode.name.size())));
  }
  auto* diodeCaption = new QLabel("Diode");
  diodeCaption->setBuddy(m_diode);
  grid->addWidget(diodeCaption, 0, 0);
  grid->addWidget(m_diode, 0, 1, 1, 2);
  watchInput(m_diode);
  connect(m_diode, &QComboBox::currentIndexChanged, this, [this] {
    if (!m_applying) inputChanged();
  });
  m_loadAmps = withUnit(grid, addField(grid, "Load current", "LoadAmpsTEdit", {}), "A");
  m_seriesOhms = withUnit(grid, addField(grid, "Series resistance Rs", "RsTEdit", {}), "Ohm");
  m_frequency = addField(grid, "Supply Frequency Hz", "FrequencyTEdit", {});

  for (QLineEdit* field :
       {m_primaryVolts, m_primaryOhms, m_secondaryVolts, m_secondaryOhms, m_leakage, m_microfarads,
        m_esr, m_loadAmps, m_seriesOhms, m_frequency}) {
    connect(field, &QLineEdit::textChanged, this, [this] {
      if (!m_applying) inputChanged();
    });
  }

  // Fields of one width, and within a column of groups the captions of one width, so that the
  // fields line up from group to group.
  const int fieldWidth = m_frequency->fontMetrics().averageCharWidth() * 12;
  for (QLineEdit* field :
       {m_primaryVolts, m_primaryOhms, m_secondaryVolts, m_secondaryOhms, m_leakage, m_microfarads,
        m_esr, m_loadAmps, m_seriesOhms, m_frequency}) {
    field->setFixedWidth(fieldWidth);
  }
  const auto column = [](std::initializer_list<QGroupBox*> groups) {
    int width = 0;
    QList<QLabel*> captions;
    for (QGroupBox* box : groups) {
      auto* fields = static_cast<QGridLayout*>(box->layout()->itemAt(0)->layout());
      for (int row = 0; row < fields->rowCount(); ++row) {
        QLayoutItem* item = fields->itemAtPosition(row, 0);
        if (auto* caption = item ? qobject_cast<QLabel*>(item->widget()) : nullptr) {
          captions << caption;
          width = std::max(width, caption->sizeHint().width());
        }
      }
    }
    for (QLabel* caption : captions) caption->setMinimumWidth(width);
    auto* layout = new QVBoxLayout;
    for (QGroupBox* box : groups) layout->addWidget(box);
    layout->addStretch();
    return layout;
  };
  auto* columns = new QHBoxLayout(page);
  columns->addLayout(column({primary, secondary, leakage}));
  columns->addLayout(column({capacitor, other}));
  // Tab moves through the fields in the order they are read.
  QWidget* const order[] = {
      m_primaryVolts, m_primaryOhms, m_secondaryVolts, m_secondaryOhms, m_leakage,  m_microfarads,
      m_esr,          m_diode,       m_loadAmps,       m_seriesOhms,    m_frequency};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  return page;
}

QWidget* TRectifierForm::createResultsPage() {
  auto* page = new QWidget;
  const auto makeChart = [this](const QString& name, const QString& title, const QString& series) {
    auto* chart = new TChart;
    chart->setObjectName(name);
    chart->setTitle(title);
    chart->setBackWallColor(Qt::white);
    chart->setLegendVisible(false);
    chart->addSeries(series, TChartSeries::Style::Line, Qt::red, TChartSeries::Axis::Left, false);
    chart->setFileDialogs(dialogs());
    return chart;
  };
  m_currentChart = makeChart("ITChart", kCurrentTitle, "ISeries");
  m_voltageChart = makeChart("VTChart", kVoltageTitle, "VSeries");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(m_currentChart, 1);
  layout->addWidget(m_voltageChart, 1);
  return page;
}

QWidget* TRectifierForm::createReportPage() {
  auto* page = new QWidget;
  m_report = new QPlainTextEdit;
  m_report->setObjectName("ResultsTMemo");
  m_report->setReadOnly(true);
  m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The report's columns are made with tabs: a fixed-pitch font with a stop every 8 characters
  // lines them up.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  m_report->setFont(fixed);
  m_report->setTabStopDistance(8 * QFontMetricsF(fixed).horizontalAdvance(' '));
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(m_report);
  return page;
}

void TRectifierForm::showEvent(QShowEvent* event) {
  TCalculatorForm::showEvent(event);
  // The diode list and the report keep their own arrow keys (choosing a diode, scrolling); the
  // form's arrow-key focus moves hold for the fields.
  for (QWidget* widget : {static_cast<QWidget*>(m_diode), static_cast<QWidget*>(m_report)}) {
    widget->removeEventFilter(this);
  }
}

void TRectifierForm::inputChanged() {
  m_inputsChanged = true;
  m_diagram->update();
}

void TRectifierForm::notebookChanged(int index) {
  if (m_applying) return;
  markModified();
  if ((index == ResultsPage || index == ReportPage) && m_inputsChanged) {
    guarded(dialogs(), this, [this] { calculate(); });
  }
}

RectifierRequest TRectifierForm::readRequest() const {
  RectifierRequest request;
  request.notebookPage = m_notebook->currentIndex();
  request.circuitTab = m_circuits->currentIndex();
  request.diode = m_diode->currentIndex();
  request.primaryVolts = textOf(m_primaryVolts);
  request.primaryOhms = textOf(m_primaryOhms);
  request.secondaryVolts = textOf(m_secondaryVolts);
  request.secondaryOhms = textOf(m_secondaryOhms);
  request.leakage = textOf(m_leakage);
  request.microfarads = textOf(m_microfarads);
  request.esr = textOf(m_esr);
  request.loadAmps = textOf(m_loadAmps);
  request.seriesOhms = textOf(m_seriesOhms);
  request.frequency = textOf(m_frequency);
  return request;
}

void TRectifierForm::applyRequest(const RectifierRequest& request) {
  m_applying = true;
  m_notebook->setCurrentIndex(request.notebookPage);
  m_circuits->setCurrentIndex(request.circuitTab);
  m_diode->setCurrentIndex(request.diode);
  m_primaryVolts->setText(fromStd(request.primaryVolts));
  m_primaryOhms->setText(fromStd(request.primaryOhms));
  m_secondaryVolts->setText(fromStd(request.secondaryVolts));
  m_secondaryOhms->setText(fromStd(request.secondaryOhms));
  m_leakage->setText(fromStd(request.leakage));
  m_microfarads->setText(fromStd(request.microfarads));
  m_esr->setText(fromStd(request.esr));
  m_loadAmps->setText(fromStd(request.loadAmps));
  m_seriesOhms->setText(fromStd(request.seriesOhms));
  m_frequency->setText(fromStd(request.frequency));
  m_applying = false;
  inputChanged();
}

PageContent TRectifierForm::collectInputs() const { return rectifierPageContent(readRequest()); }

void TRectifierForm::applyInputs(const PageContent& content) {
  applyRequest(rectifierRequestFromPage(content));
}

void TRectifierForm::calculate() {
  m_inputsChanged = false;
  m_result = RectifierResult{};
  // What the last calculation showed goes at once: a stopped calculation leaves both empty.
  m_report->clear();
  m_currentChart->clearAllSeries();
  m_voltageChart->clearAllSeries();
  {
    const BusyCursor busy;
    m_result = calculateRectifier(readRequest());
  }
  showResult();
  m_diagram->update();
  const CalcStop& stop = m_result.stop;
  if (stop.kind == CalcStop::Kind::Error && !stop.field.empty() && !isQuiet()) {
    // "Selection needed !": the list is shown and has the focus when the message comes.
    m_notebook->setCurrentIndex(ValuesPage);
    if (QWidget* control = findChild<QWidget*>(fromStd(stop.field))) {
      control->setFocus(Qt::OtherFocusReason);
    }
  }
  showStop(stop);
}

void TRectifierForm::showResult() {
  if (m_result.stop.stopped()) return;
  QString text;
  for (const std::string& line : rectifierReport(m_result)) text += fromStd(line) + '\n';
  // One change of the text, so the report repaints once, not line by line.
  m_report->setPlainText(text);
  std::vector<QPointF> current, voltage;
  current.reserve(m_result.timeMs.size());
  voltage.reserve(m_result.timeMs.size());
  for (std::size_t k = 0; k < m_result.timeMs.size(); ++k) {
    current.emplace_back(m_result.timeMs[k], m_result.currentAmps[k]);
    voltage.emplace_back(m_result.timeMs[k], m_result.outputVolts[k]);
  }
  m_currentChart->setPoints(0, std::move(current));
  m_voltageChart->setPoints(0, std::move(voltage));
}

void TRectifierForm::saveWaveforms() {
  // The file holds the waveforms of the inputs as they stand: recalculated first when needed.
  if (m_inputsChanged || m_result.stop.stopped()) calculate();
  if (m_result.stop.kind == CalcStop::Kind::BlankField) {
    dialogs().information(this, "Fill in every value before saving the waveforms.");
    if (auto* field = findChild<QLineEdit*>(fromStd(m_result.stop.field))) {
      m_notebook->setCurrentIndex(ValuesPage);
      field->setFocus(Qt::OtherFocusReason);
    }
    return;
  }
  if (m_result.stop.stopped()) return;  // the reason has been shown
  const QString name = dialogs().saveFileName(this, "CSV files (*.csv)", QString());
  if (name.isEmpty()) return;
  if (QFileInfo::exists(name) &&
      dialogs().askYesNoCancel(this, QStringLiteral("OK to overwrite %1").arg(name)) !=
          TUserDialogs::Answer::Yes) {
    return;
  }
  safeWriteFile(QFile::encodeName(name).toStdString(), rectifierSeriesCsv(m_result));
}

WorksheetReport TRectifierForm::report() const {
  return rectifierWorksheetReport(readRequest(), m_result);
}

std::vector<TCalculatorForm::ReportPicture> TRectifierForm::reportPictures() const {
  std::vector<ReportPicture> pictures;
  // Drawn at four times (charts twice) their size, so that paper shows them sharp at the size
  // they have on the screen.
  const auto picture = [](QSize size, qreal ratio, const auto& draw) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter);
    return image;
  };
  const QSize diagramSize = m_diagram->minimumSize();
  pictures.push_back({"Schematic: " + m_circuits->tabText(m_circuits->currentIndex()),
                      picture(diagramSize, 4.0, [&](QPainter& painter) {
                        m_diagram->render(painter, diagramSize);
                      })});
  if (!m_result.stop.stopped()) {
    const QSize chartSize(600, 300);
    // The charts carry their titles.
    for (const TChart* chart : {m_currentChart, m_voltageChart}) {
      pictures.push_back({{}, picture(chartSize, 2.0, [&](QPainter& painter) {
                            chart->render(painter, QRectF(QPointF(0, 0), QSizeF(chartSize)));
                          })});
    }
  }
  return pictures;
}

void TRectifierForm::drawSchematic(TDiagramPainter& d) const {
  SchematicPen pen(d);
  const QString source = valueText(m_primaryVolts, "V") + "  " + valueText(m_frequency, "Hz");
  const QString primaryOhms = "Rp " + valueText(m_primaryOhms, "Ohm");
  const QString secondaryVolts = valueText(m_secondaryVolts, "V");
  const QString secondaryOhms = valueText(m_secondaryOhms, "Ohm");
  const QString rs = valueText(m_seriesOhms, "Ohm");
  const QString capacitor = valueText(m_microfarads, "uF");
  const QString esr =
      m_esr->text().trimmed().isEmpty() ? QString() : "ESR " + valueText(m_esr, "Ohm");
  const QString load = "Load " + valueText(m_loadAmps, "A");
  const int circuit = m_circuits->currentIndex();
  const bool centreTapped = circuit == static_cast<int>(RectifierCircuit::CentreTapped);

  // Mains, primary and core: the same in every circuit.  Columns 4 and 5 hold the windings; the
  // supply is written above the mains wires and the primary's resistance below them.
  d.acSource(0, 1, {}, {});
  d.wireRight(0, 1, 4);
  d.wireRight(0, 3, 4);
  d.text(2, 1, source, TDiagramPainter::SideUp);
  d.text(2, 3, primaryOhms, TDiagramPainter::SideDown);
  pen.windingFacingRight(4, 1);
  pen.core(4, centreTapped ? 0 : 1, centreTapped ? 4 : 2);

  int outputColumn = 0;  // where the output terminals start
  int plusRow = 1, minusRow = 3;
  switch (static_cast<RectifierCircuit>(circuit)) {
    case RectifierCircuit::HalfWave:
      d.inductorVertical(5, 1, secondaryOhms, secondaryVolts);
      d.wireRight(5, 1, 1);
      d.resistorHorizontal(6, 1, rs, "Rs");
      d.diode(8, 1, TDiagramPainter::PointRight);
      d.junctionDot(10, 1);
      d.capacitorVertical(10, 1, esr, capacitor);
      d.junctionDot(10, 3);
      d.wireRight(10, 1, 3);
      d.wireRight(5, 3, 8);
      outputColumn = 13;
      break;
    case RectifierCircuit::Bridge:
      d.inductorVertical(5, 1, secondaryOhms, secondaryVolts);
      d.wireRight(5, 1, 1);
      d.resistorHorizontal(6, 1, rs, "Rs");
      // The bridge as a square: the secondary's ends at its top left and bottom right corners,
      // the output at the other two.
      d.diode(8, 1, TDiagramPainter::PointRight);
      d.diode(8, 1, TDiagramPainter::PointUp);
      d.diode(10, 1, TDiagramPainter::PointUp);
      d.diode(8, 3, TDiagramPainter::PointRight);
      for (const auto& [i, j] :
           {std::pair{8, 1}, std::pair{10, 1}, std::pair{8, 3}, std::pair{10, 3}}) {
        d.junctionDot(i, j);
      }
      d.wireRight(5, 3, 1);
      d.wireDown(6, 3, 1);
      pen.wireRightOver(6, 10, 4, 8);
      d.wireDown(10, 3, 1);
      d.wireDown(8, 3, 2);
      d.wireRight(10, 1, 4);
      d.junctionDot(12, 1);
      d.capacitorVertical(12, 1, esr, capacitor);
      d.wireDown(12, 3, 2);
      d.junctionDot(12, 5);
      d.wireRight(8, 5, 6);
      outputColumn = 14;
      minusRow = 5;
      break;
    case RectifierCircuit::CentreTapped:
      d.inductorVertical(5, 0, secondaryOhms, secondaryVolts);
      d.inductorVertical(5, 2, secondaryOhms, secondaryVolts);
      d.junctionDot(5, 2);
      d.wireRight(5, 0, 1);
      d.diode(6, 0, TDiagramPainter::PointRight);
      d.wireRight(5, 4, 1);
      d.diode(6, 4, TDiagramPainter::PointRight);
      d.wireDown(8, 0, 4);
      d.junctionDot(8, 0);
      d.resistorHorizontal(8, 0, rs, "Rs");
      d.wireRight(10, 0, 4);
      d.junctionDot(11, 0);
      d.capacitorVertical(11, 0, esr, capacitor);
      // The centre tap runs to the output's negative side over the diodes' common line.
      pen.wireRightOver(5, 14, 2, 8);
      d.junctionDot(11, 2);
      outputColumn = 14;
      plusRow = 0;
      minusRow = 2;
      break;
    case RectifierCircuit::Doubler:
      d.inductorVertical(5, 1, secondaryOhms, secondaryVolts);
      d.wireRight(5, 1, 1);
      d.resistorHorizontal(6, 1, rs, "Rs");
      d.wireDown(8, 1, 1);
      d.wireRight(8, 2, 1);
      // The diodes charge the upper capacitor on one half cycle and the lower on the other; the
      // secondary's other end goes to the capacitors' middle.
      d.diode(9, 0, TDiagramPainter::PointUp);
      d.diode(9, 2, TDiagramPainter::PointUp);
      d.junctionDot(9, 2);
      d.capacitorVertical(11, 0, esr, "C1 " + capacitor);
      d.capacitorVertical(11, 2, esr, "C2 " + capacitor);
      d.junctionDot(11, 2);
      d.wireRight(5, 3, 1);
      d.wireDown(6, 3, 2);
      d.wireRight(6, 5, 4);
      d.wireDown(10, 2, 3);
      d.wireRight(10, 2, 1);
      d.wireRight(9, 0, 5);
      d.junctionDot(11, 0);
      pen.wireRightOver(9, 14, 4, 10);
      d.junctionDot(11, 4);
      outputColumn = 14;
      plusRow = 0;
      minusRow = 4;
      break;
  }
  d.terminal(outputColumn, plusRow, "+", TDiagramPainter::SideRight);
  d.terminal(outputColumn, minusRow, QString(QChar(0x2212)), TDiagramPainter::SideRight);
  d.text(outputColumn + 1, (plusRow + minusRow) / 2, load, TDiagramPainter::SideRight);

  // Under the circuit: the diode type and, when the results belong to the inputs shown, the
  // output they give.
  const QString diode = m_diode->currentIndex() < 0 ? QString() : m_diode->currentText();
  if (!diode.isEmpty()) d.text(0, 6, "Diodes: " + diode, TDiagramPainter::SideRight);
  if (!m_inputsChanged && !m_result.stop.stopped()) {
    const QString output =
        "Output: " + fromStd(formatEngineering(2, "V", m_result.outputDcVolts)).simplified() +
        " dc, ripple " +
        fromStd(formatEngineering(2, "V", m_result.outputPeakVolts - m_result.outputMinimumVolts))
            .simplified() +
        " peak-peak";
    d.text(0, 7, output, TDiagramPainter::SideRight);
  }
}

}  // namespace kalvex
