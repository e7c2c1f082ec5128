// The active low-pass filter worksheet window.
#include "ui/worksheets/lowpass_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "project/safe_write.h"
#include "ui/chart.h"
#include "ui/user_dialogs.h"

namespace kalvex {
namespace {

// The tabs before the stage tabs.
constexpr int kBodeTab = 0;
constexpr int kPolesTab = 1;
// Stage tabs follow the fixed tabs: stage i is at tab index kFixedTabs + i.
constexpr int kFixedTabs = 2;

const QColor kMagnitudeColour = Qt::red;
const QColor kPhaseColour(0, 160, 0);

const QString kCsvFilter = QStringLiteral("CSV files (*.csv)");

QString fromStdText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Construction order matters: the tabs and the stage manager must exist before applyRequest and
// the first recalculation fill them.
TLowPassForm::TLowPassForm(TUserDialogs& dialogs) : TCalculatorForm(dialogs) {
  setObjectName("TLowPassForm");
  setWindowTitle("Active Low Pass Filters");

  m_pages = new QTabWidget;
  m_pages->setObjectName("PageControl1");
  m_pages->addTab(createBodeTab(), "Bode");
  m_pages->addTab(createPolesTab(), "Poles");
  // The active tab is stored with the page, so a user's tab switch marks it modified; switches
  // made by the code itself happen with m_applying set.
  connect(m_pages, &QTabWidget::currentChanged, this, [this] {
    if (!m_applying) markModified();
  });
  m_stages =
      std::make_unique<TlpfOpAmpStages>(m_pages, kFixedTabs, [this](TlpfPolesOpAmpForm* stage) {
        connect(stage, &TlpfPolesOpAmpForm::edited, this, [this] { markModified(); });
      });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pages, 1);
  layout->addWidget(createInputPanel());
  layout->addWidget(createButtonRow());
  resize(900, 640);

  // Default inputs; applyRequest keeps the change reactions off, so nothing is recalculated here.
  applyRequest(LowPassRequest{});
  // A new page shows its default filter; loading a stored page recalculates again.
  recalculateAfterLoad();
  // recalculateFilter marks the page modified, so the flag is cleared afterwards: a fresh page
  // starts unmodified.
  clearModified();
}

TLowPassForm::~TLowPassForm() = default;

QWidget* TLowPassForm::createBodeTab() {
  auto* page = new QWidget;
  m_chart = new TChart;
  m_chart->setObjectName("Chart1");
  m_chart->setTitle("Magnitude & Phase");
  m_chart->setLegendVisible(false);
  m_chart->setFootStyle(Qt::red, true);
  m_chart->addSeries("Mag", TChartSeries::Style::Line, kMagnitudeColour, TChartSeries::Axis::Left,
                     false);
  m_chart->addSeries("Phase", TChartSeries::Style::Line, kPhaseColour, TChartSeries::Axis::Right,
                     false);
  // The phase is shown within -180..180 degrees: no line across a wrap.
  m_chart->setWrapRange(1, 360.0);
  TChartAxis bottom;
  bottom.logarithmic = true;
  // The logarithmic axis labels its ticks through decadeLabel.
  bottom.labelText = [](double value) { return fromStdText(decadeLabel(value)); };
  m_chart->setAxis(TChart::AxisId::Bottom, bottom);
  TChartAxis left;
  left.title = "Magnitude (dB)";
  m_chart->setAxis(TChart::AxisId::Left, left);
  TChartAxis right;
  right.title = "Phase (degrees)";
  right.automatic = false;
  right.minimum = -180;
  right.maximum = 180;
  right.increment = 10;
  m_chart->setAxis(TChart::AxisId::Right, right);
  // The chart's own Save as PNG / PDF, through the program's file dialog.
  m_chart->setFileDialogs(dialogs());

  m_autoScale = new QCheckBox("Auto Scale");
  m_autoScale->setObjectName("AutoScaleTCheckBox");
  watchInput(m_autoScale);
  // clicked is emitted only for user clicks, not for setChecked in applyRequest.
  connect(m_autoScale, &QCheckBox::clicked, this, [this] { inputChanged(); });
  m_lowerCaption = new QLabel("Lower Freq");
  m_lower = new QLineEdit;
  m_lower->setObjectName("LowerFreqTEdit");
  m_upperCaption = new QLabel("Upper Freq");
  m_upper = new QLineEdit;
  m_upper->setObjectName("UpperFreqTEdit");
  for (QLineEdit* field : {m_lower, m_upper}) {
    // Room for about 14 digits.
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 14);
    watchInput(field);
  }
  m_lowerCaption->setBuddy(m_lower);
  m_upperCaption->setBuddy(m_upper);
  auto* csv = new QPushButton("Save &CSV...");
  csv->setObjectName("SaveCsvBtn");
  csv->setToolTip("Save the response (frequency, magnitude, phase) as a CSV file");
  csv->setAutoDefault(false);
  connect(csv, &QPushButton::clicked, this,
          [this] { guarded(dialogs(), this, [this] { saveResponseCsv(); }); });

  auto* row = new QHBoxLayout;
  row->addWidget(m_autoScale);
  row->addSpacing(12);
  row->addWidget(m_lowerCaption);
  row->addWidget(m_lower);
  row->addWidget(m_upperCaption);
  row->addWidget(m_upper);
  row->addStretch();
  row->addWidget(csv);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(m_chart, 1);
  layout->addLayout(row);
  return page;
}

QWidget* TLowPassForm::createPolesTab() {
  auto* page = new QWidget;
  m_displayMode = new QComboBox;
  m_displayMode->setObjectName("DisplayModeTComboBox");
  m_displayMode->addItems({"s + jw", "Wo, Q", "Fo, Q"});
  watchInput(m_displayMode);
  // activated is emitted only on a user's choice, not on setCurrentIndex.
  connect(m_displayMode, &QComboBox::activated, this, [this] { inputChanged(); });
  auto* caption = new QLabel("Display Poles");
  caption->setBuddy(m_displayMode);
  // Four columns, matching the four texts per row that showResult fills in.
  m_grid = new QTableWidget(0, 4);
  m_grid->setObjectName("StringGrid1");
  m_grid->verticalHeader()->hide();
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  m_grid->horizontalHeader()->setStretchLastSection(true);
  // The filter refits the columns whenever the table is resized.
  m_grid->installEventFilter(this);
  auto* row = new QHBoxLayout;
  row->addWidget(caption);
  row->addWidget(m_displayMode);
  row->addStretch();
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(row);
  layout->addWidget(m_grid, 1);
  return page;
}

QWidget* TLowPassForm::createInputPanel() {
  auto* panel = new QWidget;
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  m_type = new QComboBox;
  m_type->setObjectName("FilterTypeTCombobox");
  m_type->addItems({"Butterworth", "Chebychev"});
  watchInput(m_type);
  connect(m_type, &QComboBox::activated, this, [this] { inputChanged(); });
  m_order = new QSpinBox;
  m_order->setObjectName("OrderTUpDown");
  m_order->setRange(kLowPassMinOrder, kLowPassMaxOrder);
  // A typed order takes effect on Enter or on leaving the field, not at every digit.
  m_order->setKeyboardTracking(false);
  watchInput(m_order);
  // valueChanged also fires on setValue from applyRequest; inputChanged ignores it while
  // m_applying is set.
  connect(m_order, &QSpinBox::valueChanged, this, [this] { inputChanged(); });
  m_frequencyCaption = new QLabel;
  m_frequencyCaption->setObjectName("FreqCaptionTLabel");
  m_frequency = new QLineEdit;
  m_frequency->setObjectName("FreqTEdit");
  watchInput(m_frequency);
  m_rippleCaption = new QLabel("Ripple, db");
  m_ripple = new QLineEdit;
  m_ripple->setObjectName("RippleTEdit");
  watchInput(m_ripple);
  m_units = new QComboBox;
  m_units->setObjectName("FreqUnitsTComboBox");
  m_units->addItems({"Hz", "rad/sec"});
  watchInput(m_units);
  connect(m_units, &QComboBox::activated, this, [this] { inputChanged(); });

  const auto add = [grid](int column, QLabel* caption, QWidget* field) {
    caption->setBuddy(field);
    grid->addWidget(caption, 0, column);
    grid->addWidget(field, 1, column);
  };
  add(0, new QLabel("Type"), m_type);
  add(1, new QLabel("Order"), m_order);
  add(2, m_frequencyCaption, m_frequency);
  add(3, m_rippleCaption, m_ripple);
  add(4, new QLabel("Frequ Units"), m_units);
  grid->setColumnStretch(5, 1);
  return panel;
}

// Every control change refreshes the enabled states and caption, then recalculates the whole
// filter.
void TLowPassForm::inputChanged() {
  if (m_applying) return;
  updateInputState();
  guarded(dialogs(), this, [this] { recalculateFilter(); });
}

void TLowPassForm::updateInputState() {
  // The combo's item order follows FilterType, so the index compares directly with the enum.
  const bool chebyshev = m_type->currentIndex() == static_cast<int>(FilterType::Chebyshev);
  m_rippleCaption->setEnabled(chebyshev);
  m_ripple->setEnabled(chebyshev);
  const bool manual = !m_autoScale->isChecked();
  for (QWidget* widget :
       std::initializer_list<QWidget*>{m_lowerCaption, m_lower, m_upperCaption, m_upper}) {
    widget->setEnabled(manual);
  }
  // currentIndex is -1 when nothing is selected; std::max maps that to the first unit.
  m_frequencyCaption->setText(fromStdText(
      cornerFrequencyCaption(static_cast<FrequencyUnit>(std::max(0, m_units->currentIndex())))));
}

LowPassRequest TLowPassForm::readRequest() const {
  LowPassRequest request;
  request.type = static_cast<FilterType>(std::max(0, m_type->currentIndex()));
  request.ripple = textOf(m_ripple);
  request.order = m_order->value();
  request.frequency = textOf(m_frequency);
  request.units = static_cast<FrequencyUnit>(std::max(0, m_units->currentIndex()));
  request.autoScale = m_autoScale->isChecked();
  request.lowerFrequency = textOf(m_lower);
  request.upperFrequency = textOf(m_upper);
  request.display = static_cast<PoleDisplay>(std::max(0, m_displayMode->currentIndex()));
  // Between the two load steps, the stored stage inputs and tab are reported rather than the stage
  // tabs' current, still default, contents.
  if (m_pendingStages) {
    // Not yet in the stage tabs: what the page holds is what it keeps.
    request.stages = *m_pendingStages;
    request.activeTab = m_pendingActiveTab;
  } else {
    for (const TlpfPolesOpAmpForm* stage : m_stages->stages()) {
      request.stages.push_back(stage->inputs());
    }
    request.activeTab = m_pages->currentIndex();
  }
  return request;
}

void TLowPassForm::applyRequest(const LowPassRequest& request) {
  m_applying = true;
  // Stored values outside the combo and spin ranges are clamped, e.g. an order above
  // kLowPassMaxOrder becomes kLowPassMaxOrder.
  m_type->setCurrentIndex(std::clamp(static_cast<int>(request.type), 0, 1));
  m_ripple->setText(fromStdText(request.ripple));
  m_order->setValue(std::clamp(request.order, kLowPassMinOrder, kLowPassMaxOrder));
  m_frequency->setText(fromStdText(request.frequency));
  m_units->setCurrentIndex(std::clamp(static_cast<int>(request.units), 0, 1));
  m_autoScale->setChecked(request.autoScale);
  m_lower->setText(fromStdText(request.lowerFrequency));
  m_upper->setText(fromStdText(request.upperFrequency));
  m_displayMode->setCurrentIndex(std::clamp(static_cast<int>(request.display), 0, 2));
  updateInputState();
  m_applying = false;
}

PageContent TLowPassForm::collectInputs() const { return lowPassPageContent(readRequest()); }

// The first load step: the plain inputs go into the controls now, while the stage data waits in
// the pending members.
void TLowPassForm::applyInputs(const PageContent& content) {
  const LowPassRequest request = lowPassRequestFromPage(content);
  applyRequest(request);
  // The stage tabs exist only after the recalculation that follows; their inputs and the active
  // tab are applied in the queued second step.
  m_pendingStages = request.stages;
  m_pendingActiveTab = request.activeTab;
  queuePageLoadStages();
}

void TLowPassForm::pageLoadStages() {
  if (!m_pendingStages) return;
  // The pending value is moved out and reset, so a second call returns early.
  const std::vector<StageInputs> stored = std::move(*m_pendingStages);
  m_pendingStages.reset();
  // Every stored group was read; as many as there are stage tabs are applied (a stored text that
  // no longer parses may have given another order than the one stored).
  const std::size_t applied = std::min(stored.size(), m_stages->stages().size());
  for (std::size_t i = 0; i < applied; ++i) m_stages->stages()[i]->setInputs(stored[i]);
  m_applying = true;
  // The stored tab may exceed the current tab count; the clamp keeps it in range, and m_applying
  // keeps the switch from marking the page modified.
  m_pages->setCurrentIndex(std::clamp(m_pendingActiveTab, 0, m_pages->count() - 1));
  m_applying = false;
  // The stage tabs already hold their stored inputs, so this recalculation designs each stage from
  // them.
  try {
    recalculateAfterLoad();
  } catch (const std::exception&) {
    // As in the first step: a stored input that does not calculate leaves what is shown.
  }
  // Loading is not an edit: the modified flag set by recalculating is cleared.
  clearModified();
}

void TLowPassForm::recalculate() {
  // Enter in a stage tab recalculates the design of its shown sub-tab only.
  QWidget* focus = QApplication::focusWidget();
  for (TlpfPolesOpAmpForm* stage : m_stages->stages()) {
    if (focus != nullptr && stage->isAncestorOf(focus) && !qobject_cast<QPushButton*>(focus)) {
      markModified();
      stage->recalculateShown();
      return;
    }
  }
  recalculateFilter();
}

void TLowPassForm::recalculateAll() { recalculateFilter(); }

void TLowPassForm::recalculateFilter() {
  // Keyboard tracking is off, so a typed order is committed here before being read.
  m_order->interpretText();
  updateInputState();
  markModified();
  const LowPassRequest request = readRequest();
  LowPassResult result = calculateLowPass(request);
  // The upper-frequency field is rewritten when the core supplies a text, even if the calculation
  // stops below.
  if (result.upperFieldText) m_upper->setText(fromStdText(*result.upperFieldText));
  // On a stop, m_result and m_shown keep the last successful calculation.
  if (result.stop.stopped()) {
    // The previous results stay; a stop that has a message says it.
    showStop(result.stop);
    return;
  }
  m_result = std::move(result);
  // m_shown changes only together with m_result, so the report always pairs a request with its own
  // results.
  m_shown = request;
  showResult();
}

void TLowPassForm::showResult() {
  // The pole table: the header row, then a row per feature.
  const std::vector<PoleGridRow>& rows = m_result.grid;
  // rows[0] holds the headers, so e.g. five grid rows give four table rows.
  m_grid->setRowCount(static_cast<int>(rows.size()) - 1);
  for (int column = 0; column < 4; ++column) {
    m_grid->setHorizontalHeaderItem(column, new QTableWidgetItem(fromStdText(rows[0][column])));
  }
  for (std::size_t row = 1; row < rows.size(); ++row) {
    for (int column = 0; column < 4; ++column) {
      auto* item = new QTableWidgetItem(fromStdText(rows[row][static_cast<std::size_t>(column)]));
      // Columns 2 and 3 hold numbers and are right-aligned.
      if (column >= 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      m_grid->setItem(static_cast<int>(row) - 1, column, item);
    }
  }
  fitGridColumns();

  // The chart: magnitude and phase over the sweep.
  std::vector<QPointF> magnitude, phase;
  for (const ResponsePoint& point : m_result.response) {
    magnitude.emplace_back(point.frequency, point.magnitudeDb);
    phase.emplace_back(point.frequency, point.phaseDeg);
  }
  m_chart->setPoints(0, std::move(magnitude));
  m_chart->setPoints(1, std::move(phase));
  TChartAxis bottom = m_chart->axis(TChart::AxisId::Bottom);
  bottom.title = m_result.units == FrequencyUnit::Hz ? "Frequency (Hz)" : "Frequency (rad/sec)";
  m_chart->setAxis(TChart::AxisId::Bottom, bottom);
  m_chart->setFoot(fromStdText(m_result.foot));

  // The stage tabs: one per feature; a removed tab that was shown leaves the last one shown.
  const bool applying = m_applying;
  m_applying = true;
  m_stages->update(m_result.list.features, m_result.display);
  m_applying = applying;
}

void TLowPassForm::fitGridColumns() {
  // Number and type an eighth of the width each (at least their texts), the values the rest.
  const int width = m_grid->viewport()->width();
  const QFontMetrics metrics = m_grid->fontMetrics();
  // E.g. an 800-pixel viewport gives number and type 100 each (unless their texts are wider) and
  // value (800 − 200) / 2 = 300; the last column stretches over the rest.
  const int number = std::max(width / 8, metrics.horizontalAdvance(QStringLiteral("000")) + 12);
  const int type = std::max(width / 8, metrics.horizontalAdvance(QStringLiteral("Real Pole")) + 16);
  const int value = std::max(0, (width - number - type) / 2);
  m_grid->setColumnWidth(0, number);
  m_grid->setColumnWidth(1, type);
  m_grid->setColumnWidth(2, value);
}

bool TLowPassForm::eventFilter(QObject* watched, QEvent* event) {
  // Returning the base class's answer lets the event reach the table as usual.
  if (watched == m_grid && event->type() == QEvent::Resize) fitGridColumns();
  return TCalculatorForm::eventFilter(watched, event);
}

void TLowPassForm::saveResponseCsv() {
  // Before any successful calculation there is nothing to write, which is reported instead of
  // opening a file dialog.
  if (m_result.response.empty()) {
    dialogs().information(this, QStringLiteral("There is no response to save yet."));
    return;
  }
  const QString path = dialogs().saveFileName(this, kCsvFilter, QString());
  if (path.isEmpty()) return;
  // Only an explicit Yes overwrites; No and Cancel both leave the file alone.
  if (QFileInfo::exists(path) &&
      dialogs().askYesNoCancel(this, QStringLiteral("OK to overwrite %1").arg(path)) !=
          TUserDialogs::Answer::Yes) {
    return;
  }
  // The CSV comes from m_result, the last successful calculation, not from the current field
  // texts.
  safeWriteFile(std::filesystem::path(path.toStdString()), lowPassSeriesCsv(m_result));
}

std::vector<TCalculatorForm::ReportPicture> TLowPassForm::reportPictures() const {
  // The Bode chart (it carries its title), then each stage's schematic of the design chosen.
  std::vector<ReportPicture> pictures;
  // Without a response no pictures are produced, not even the stage schematics.
  if (m_result.response.empty()) return pictures;
  // Empty title: the chart image carries its own title.
  pictures.push_back({{}, m_chart->toImage(QSize(600, 300))});
  // Indexed by the stage's topology, which is its current sub-tab: 0 MFB, 1 State Variable, 2 RLC.
  static const char* const kTopologies[] = {"MFB", "State Variable", "RLC"};
  for (std::size_t i = 0; i < m_stages->stages().size(); ++i) {
    const TlpfPolesOpAmpForm* stage = m_stages->stages()[i];
    const int topology = stage->inputs().topology;
    // Stages are numbered from 1, matching their tab texts.
    pictures.push_back({QStringLiteral("Stage %1: %2").arg(i + 1).arg(kTopologies[topology]),
                        stage->schematicImage(topology)});
  }
  return pictures;
}

WorksheetReport TLowPassForm::report() const {
  std::vector<StageDesign> designs;
  for (const TlpfPolesOpAmpForm* stage : m_stages->stages()) {
    StageDesign design = stage->design();
    // The design's topology is taken from the sub-tab the user has chosen.
    design.fields.topology = stage->inputs().topology;
    designs.push_back(std::move(design));
  }
  // m_shown, not the current fields, so the report describes the request that produced m_result.
  return lowPassReport(m_shown, m_result, designs);
}

}  // namespace kalvex
