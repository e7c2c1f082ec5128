// The base of the known-and-calculated worksheet windows.
#include "ui/worksheets/known_calculated_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "numeric/formats.h"

namespace kalvex {
namespace {

// Widths in characters: a field holds "100.0E-12" comfortably; a calculated label the widest
// engineering text of nine digits, "-253.3029591 u", and a unit.
constexpr int kFieldChars = 12;
// The minimum width of each calculated label, in average character widths of the window's font.
constexpr int kCalculatedChars = 17;

// The size is passed explicitly because a string_view need not end in a null character.
QString text(std::string_view view) {
  return QString::fromUtf8(view.data(), static_cast<int>(view.size()));
}

// The calculated label's name beside the field's: "FreqTEdit" -> "FreqTLabel".
QString calculatedName(std::string_view field) {
  // A name without the suffix is simply extended: "Freq" becomes "FreqTLabel".
  QString name = text(field);
  if (name.endsWith("TEdit")) name.chop(5);
  return name + "TLabel";
}

}  // namespace

// Both vectors have one slot per quantity and stay null until quantityBox places that quantity.
// Every quantity must be placed before finishSetUp, because applyRequest and recalculate use every
// slot.
TKnownCalculatedForm::TKnownCalculatedForm(const KnownCalculatedSheet& sheet, TUserDialogs& dialogs)
    : TCalculatorForm(dialogs), m_sheet(sheet) {
  setWindowTitle(text(sheet.title));
  m_fields.assign(sheet.quantities.size(), nullptr);
  m_calculated.assign(sheet.quantities.size(), nullptr);
  m_warning = new QLabel;
  m_warning->setObjectName("WarningTLabel");
  m_warning->setWordWrap(true);
  m_warning->setStyleSheet("color: #b00000;");
}

// Row 0 holds the headings. Each listed quantity then gets a row: caption in column 0, field in
// column 1 and calculated label in column 2. Column 3 stretches to take any spare width.
QGroupBox* TKnownCalculatedForm::quantityBox(const QString& title,
                                             const std::vector<int>& quantities) {
  auto* box = new QGroupBox(title);
  if (title.isEmpty()) box->setFlat(true);
  auto* grid = new QGridLayout(box);
  auto* known = new QLabel("Known");
  auto* calculated = new QLabel("Calculated");
  for (QLabel* heading : {known, calculated}) {
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
  }
  grid->addWidget(known, 0, 1);
  grid->addWidget(calculated, 0, 2);
  const int charWidth = fontMetrics().averageCharWidth();
  for (const int q : quantities) {
    // at() throws when an index lies outside the sheet's quantities.
    const KnownQuantity& quantity = m_sheet.quantities.at(static_cast<std::size_t>(q));
    QLabel* caption = nullptr;
    QLineEdit* edit = addField(grid, text(quantity.caption), text(quantity.field), {}, &caption);
    edit->setFixedWidth(charWidth * kFieldChars);
    auto* result = new QLabel;
    result->setObjectName(calculatedName(quantity.field));
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    result->setMinimumWidth(charWidth * kCalculatedChars);
    grid->addWidget(result, grid->rowCount() - 1, 2);
    recalculateOnLeaving(edit, [this] { recalculate(); });
    m_fields[static_cast<std::size_t>(q)] = edit;
    // m_placed keeps the order in which fields appear on the window; m_fields keeps quantity
    // order.
    m_placed.push_back(edit);
    m_calculated[static_cast<std::size_t>(q)] = result;
  }
  grid->setColumnStretch(3, 1);
  return box;
}

void TKnownCalculatedForm::finishSetUp() {
  // Tab goes down the fields in the order they stand on the window.
  for (std::size_t i = 1; i < m_placed.size(); ++i) setTabOrder(m_placed[i - 1], m_placed[i]);
  applyRequest(knownCalculatedDefaults(m_sheet));
  recalculateAfterLoad();
  clearModified();
}

KnownCalculatedRequest TKnownCalculatedForm::readRequest() const {
  KnownCalculatedRequest request;
  // Texts are gathered in quantity order, not window order, to match the sheet's quantity indices.
  for (const QLineEdit* edit : m_fields) request.texts.push_back(textOf(edit));
  return request;
}

void TKnownCalculatedForm::applyRequest(const KnownCalculatedRequest& request) {
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    // at() throws if the request has fewer texts than there are fields.
    m_fields[i]->setText(fromStd(request.texts.at(i)));
  }
}

PageContent TKnownCalculatedForm::collectInputs() const {
  return knownCalculatedPageContent(m_sheet, readRequest());
}

void TKnownCalculatedForm::applyInputs(const PageContent& content) {
  applyRequest(knownCalculatedRequestFromPage(m_sheet, content));
}

void TKnownCalculatedForm::recalculate() {
  markModified();
  m_result = calculateKnownCalculated(m_sheet, readRequest());
  for (std::size_t i = 0; i < m_calculated.size(); ++i) {
    m_calculated[i]->setText(fromStd(m_result.calculated.at(i)));
  }
  m_warning->setText(fromStd(m_result.warning));
  // The hook runs after every label and the warning are filled, and before any stop is shown.
  resultShown();
  showStop(m_result.stop);
}

QString TKnownCalculatedForm::valueText(int quantity, const char* unit) const {
  // An unknown quantity gives an empty string; otherwise the value is formatted with the given
  // unit and its whitespace collapsed by simplified().
  if (!m_result.isKnown(quantity)) return {};
  return fromStd(formatEngineering(3, unit, m_result.values.at(static_cast<std::size_t>(quantity))))
      .simplified();
}

WorksheetReport TKnownCalculatedForm::report() const {
  return knownCalculatedReport(m_sheet, readRequest(), m_result);
}

}  // namespace kalvex
