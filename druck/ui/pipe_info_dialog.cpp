// The pipe information window.
#include "ui/pipe_info_dialog.h"

#include "databases/text_fields.h"
#include "ui/copy_targets.h"
#include "ui/message_service.h"
#include "ui/text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace druck {
namespace {

struct PageTexts {
  const char* title;
  const char* sizeLabel;
  const char* classLabel;
  std::array<const char*, 4> valueLabels;
};

PageTexts textsOf(PipeStandard standard) {
  if (standard == PipeStandard::Din) {
    return {"DIN/ISO",
            "Nom.size DN",
            "Nom.pressure PN",
            {"Outside diameter in mm:", "Wall thickness in mm:", "Internal diameter in mm:",
             "Internal diameter in in.:"}};
  }
  return {"ANSI/ASTM",
          "Nom.Size inch",
          "Sched. No.",
          {"Outside diameter in in:", "Wall thickness in in.:", "Internal diameter in in.:",
           "Internal diameter in mm:"}};
}

// Refills without emitting currentRowChanged and selects row 0, or none when the list is empty.
// The caller then runs the next handler itself, so group → type → size → result runs once per
// change, not once per added item.
void fill(QListWidget* list, const std::vector<std::string>& items) {
  const QSignalBlocker blocker(list);
  list->clear();
  for (const std::string& item : items) list->addItem(QString::fromStdString(item));
  list->setCurrentRow(items.empty() ? -1 : 0);
}

}  // namespace

// Page 0 is DIN and page 1 is ANSI, matching index(). No file is read here, and Copy stays
// disabled until a result is defined.
TInfoRohr::TInfoRohr(MessageService& messages, std::filesystem::path folder, QWidget* parent)
    : QDialog(parent), m_messages(messages), m_folder(std::move(folder)) {
  setObjectName("InfoRohr");
  setWindowTitle("Pipe Informations");
  auto* layout = new QVBoxLayout(this);
  m_tabs = new QTabWidget(this);
  m_pages[0].standard = PipeStandard::Din;
  m_pages[1].standard = PipeStandard::Ansi;
  // m_pages is a fixed array member, so the Page references that createPage's lambdas capture stay
  // valid as long as the dialog exists.
  for (Page& page : m_pages) m_tabs->addTab(createPage(page), textsOf(page.standard).title);
  layout->addWidget(m_tabs);

  auto* buttons = new QHBoxLayout;
  m_copy = new QPushButton("Copy to &Element Window", this);
  m_copy->setObjectName("CopyBtn");
  m_copy->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelBtn");
  buttons->addStretch();
  buttons->addWidget(m_copy);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(m_copy, &QPushButton::clicked, this, &TInfoRohr::CopyClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Switching tabs rechecks Copy against the newly current page's result.
  connect(m_tabs, &QTabWidget::currentChanged, this, &TInfoRohr::updateCopy);
  m_copy->setEnabled(false);
}

// Widget names get the Din or Ansi prefix, for example "DinTypen" or "AnsiWert3".
QWidget* TInfoRohr::createPage(Page& page) {
  const PageTexts texts = textsOf(page.standard);
  const QString prefix = page.standard == PipeStandard::Din ? "Din" : "Ansi";
  auto* widget = new QWidget(this);
  widget->setObjectName(prefix + "Page");
  auto* grid = new QGridLayout(widget);
  const QFontMetrics metrics = fontMetrics();

  grid->addWidget(new QLabel("Material", widget), 0, 0);
  page.group = new QComboBox(widget);
  page.group->setObjectName(prefix + "Material");
  for (std::string_view group : PipeGroups()) page.group->addItem(toQString(group));
  grid->addWidget(page.group, 1, 0);

  page.typeList = new QListWidget(widget);
  page.typeList->setObjectName(prefix + "Typen");
  int widest = 0;
  for (const PipeType& type : PipeTypes(page.standard)) {
    // The type list fits the widest type name of the standard across all groups, plus 30, so
    // changing the group does not resize it.
    widest = std::max(widest, metrics.horizontalAdvance(toQString(type.name)));
  }
  page.typeList->setMinimumWidth(widest + 30);
  grid->addWidget(page.typeList, 2, 0, 3, 1);

  grid->addWidget(new QLabel(texts.sizeLabel, widget), 0, 1);
  page.sizeList = new QListWidget(widget);
  page.sizeList->setObjectName(prefix + "Groessen");
  page.sizeList->setFixedWidth(metrics.horizontalAdvance("Nom.Size inch") + 30);
  grid->addWidget(page.sizeList, 1, 1, 4, 1);

  page.classLabel = new QLabel(texts.classLabel, widget);
  grid->addWidget(page.classLabel, 0, 2);
  page.classList = new QListWidget(widget);
  page.classList->setObjectName(prefix + "Klassen");
  page.classList->setFixedWidth(metrics.horizontalAdvance("Nom.pressure PN") + 30);
  grid->addWidget(page.classList, 1, 2, 4, 1);

  auto* results = new QGridLayout;
  for (std::size_t i = 0; i < 4; ++i) {
    results->addWidget(new QLabel(texts.valueLabels[i], widget), static_cast<int>(i), 0);
    auto* value = new QLabel(widget);
    value->setObjectName(prefix + QString("Wert%1").arg(i + 1));
    value->setFrameShape(QFrame::StyledPanel);
    value->setFrameShadow(QFrame::Sunken);
    value->setMinimumWidth(metrics.horizontalAdvance("0000.000") + 12);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    results->addWidget(value, static_cast<int>(i), 1);
    page.values[i] = value;
  }
  results->setRowStretch(4, 1);
  grid->addLayout(results, 0, 3, 5, 1);
  grid->setRowStretch(4, 1);
  page.typeList->setMinimumHeight(metrics.height() * 8);

  // Each signal runs the handler for this page only.
  connect(page.group, &QComboBox::currentIndexChanged, this,
          [this, &page](int index) { GroupClick(page, index); });
  connect(page.typeList, &QListWidget::currentRowChanged, this,
          [this, &page](int index) { TypeClick(page, index); });
  connect(page.sizeList, &QListWidget::currentRowChanged, this,
          [this, &page](int index) { SizeClick(page, index); });
  connect(page.classList, &QListWidget::currentRowChanged, this,
          [this, &page](int index) { ClassClick(page, index); });
  return widget;
}

// m_target is set only while the modal loop runs, so CopyClick outside run does nothing. The files
// are read on the first run only; later runs keep the lists and selections.
int TInfoRohr::run(PipeDiameterTarget& target) {
  m_target = &target;
  if (!m_shown) firstShow();
  updateCopy();
  const int result = exec();
  m_target = nullptr;
  return result;
}

// Group 0 is selected with signals blocked and GroupClick is called by hand, because the combo may
// already be at 0 and would then emit nothing. A file that cannot be read is reported and its page
// left empty.
void TInfoRohr::firstShow() {
  m_shown = true;
  for (Page& page : m_pages) {
    std::string reason;
    std::optional<std::vector<std::string>> lines =
        ReadDataLines(m_folder / PipeFileName(page.standard), reason);
    if (lines) {
      page.lines = std::move(*lines);
    } else {
      // Without its file a page shows empty lists and copies nothing.
      page.lines.clear();
      m_messages.inform(this, Message{PipeFileError(page.standard, reason), MessageIcon::Error,
                                      Field::None});
    }
    {
      const QSignalBlocker blocker(page.group);
      page.group->setCurrentIndex(0);
    }
    GroupClick(page, 0);
  }
}

// An index outside the groups, such as -1, leaves the type list empty. TypeClick then gets the row
// that fill chose: 0, or -1 when there are no types.
void TInfoRohr::GroupClick(Page& page, int index) {
  const auto groups = PipeGroups();
  page.types.clear();
  if (index >= 0 && index < static_cast<int>(groups.size())) {
    page.types = PipeTypesOfGroup(page.standard, groups[static_cast<std::size_t>(index)]);
  }
  std::vector<std::string> names;
  for (const PipeType* type : page.types) names.emplace_back(type->name);
  fill(page.typeList, names);
  TypeClick(page, page.typeList->currentRow());
}

// A block is looked up only for a valid type of a page whose file was read. Otherwise an empty
// PipeBlock gives empty size and class lists. Single types hide the class list and its label.
void TInfoRohr::TypeClick(Page& page, int index) {
  const bool valid = index >= 0 && index < static_cast<int>(page.types.size());
  page.block = valid && !page.lines.empty()
                   ? BlockOf(page.lines, *page.types[static_cast<std::size_t>(index)])
                   : PipeBlock{};
  const bool single = valid && page.types[static_cast<std::size_t>(index)]->kind == PipeKind::Single;
  fill(page.sizeList, SizeNames(page.block));
  fill(page.classList, ClassNames(page.block));
  page.classList->setVisible(!single);
  page.classLabel->setVisible(!single);
  showResult(page);
}

// The new row is not used here; showResult reads the current rows itself.
void TInfoRohr::SizeClick(Page& page, int) {
  // Another size starts again at the first class.
  fill(page.classList, ClassNames(page.block));
  showResult(page);
}

void TInfoRohr::ClassClick(Page& page, int) { showResult(page); }

// A class row of -1 (empty list) is read as 0, while a size of -1 is passed on unchanged. DIN
// shows the mm internal diameter third and inches fourth; ANSI swaps them, matching textsOf.
void TInfoRohr::showResult(Page& page) {
  const int size = page.sizeList->currentRow();
  const int klass = std::max(0, page.classList->currentRow());
  page.result = ComputePipeResult(page.standard, page.block, size, klass);
  const PipeResult& r = page.result;
  const bool din = page.standard == PipeStandard::Din;
  const std::array<std::string, 4> shown = {r.outside, r.wall, din ? r.innerMm : r.innerInch,
                                            din ? r.innerInch : r.innerMm};
  for (std::size_t i = 0; i < 4; ++i) page.values[i]->setText(QString::fromStdString(shown[i]));
  updateCopy();
}

// Any tab index other than 1, including -1, picks the DIN page.
TInfoRohr::Page& TInfoRohr::current() {
  return m_pages[m_tabs->currentIndex() == 1 ? 1 : 0];
}

void TInfoRohr::updateCopy() { m_copy->setEnabled(current().result.defined); }

// Hands the result and the page's standard to the target, then closes with Accepted, which run
// returns.
void TInfoRohr::CopyClick() {
  Page& page = current();
  if (m_target == nullptr || !page.result.defined) return;
  m_target->takeDiameter(page.result, page.standard);
  accept();
}

}  // namespace druck
