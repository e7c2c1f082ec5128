// The rule engine of the known-and-calculated worksheets.
#include "worksheets/rule_table.h"

#include <cmath>
#include <stdexcept>

#include "numeric/formats.h"

namespace kalvex {

// A rule matches when every one of its bits is also in `given`; extra given quantities are
// ignored, so among overlapping rules the earlier one wins. For example, with F, Rs, Cs and Xs all
// filled in, {F, Rs, Cs} is chosen over {F, Rs, Xs} when it comes first. An empty table gives -1.
int firstMatchingRule(std::span<const FieldMask> rules, FieldMask given) {
  for (std::size_t i = 0; i < rules.size(); ++i) {
    if ((rules[i] & given) == rules[i]) return static_cast<int>(i);
  }
  return -1;
}

// Only the rule's quantities start out known, so an input that was read but lies outside the rule
// can be overwritten by a derived value.
KnownValues::KnownValues(FieldMask rule, std::vector<double> inputs)
    : m_rule(rule), m_known(rule), m_values(std::move(inputs)) {}

// `at` throws for an index outside the values, and the shift needs `quantity` below 32, the width
// of FieldMask.
void KnownValues::set(int quantity, double value) {
  m_values.at(static_cast<std::size_t>(quantity)) = value;
  m_known |= FieldMask{1} << quantity;
}

KnownCalculatedRequest knownCalculatedDefaults(const KnownCalculatedSheet& sheet) {
  KnownCalculatedRequest request;
  for (const KnownQuantity& quantity : sheet.quantities) {
    request.texts.emplace_back(quantity.initial);
  }
  return request;
}

KnownCalculatedResult calculateKnownCalculated(const KnownCalculatedSheet& sheet,
                                               const KnownCalculatedRequest& request) {
  const std::size_t count = sheet.quantities.size();
  // The texts must line up one to one with the quantities by given-bit, because the loops below
  // index both with the same number.
  if (request.texts.size() != count) {
    throw std::logic_error("a known-and-calculated request needs one text per quantity");
  }
  KnownCalculatedResult result;
  // Each label starts empty, so every early return below leaves all labels blank and
  // knownCalculatedTexts can still index by quantity.
  result.calculated.assign(count, std::string());

  std::vector<double> inputs(count, 0.0);
  FieldMask given = 0;
  // Fields are read in display order, so the stop names the first bad field the user sees. A blank
  // field leaves its input at 0 and its bit clear.
  for (const int q : sheet.readOrder) {
    const KnownQuantity& quantity = sheet.quantities[static_cast<std::size_t>(q)];
    const FieldReading reading =
        readField(request.texts[static_cast<std::size_t>(q)], FieldRule::BlankAllowed);
    if (reading.state == FieldReading::State::Invalid) {
      result.stop = {CalcStop::Kind::BadNumber, std::string(quantity.field),
                     std::string(sheet.badNumberMessage)};
      return result;
    }
    if (reading.state == FieldReading::State::Number) {
      inputs[static_cast<std::size_t>(q)] = reading.value;
      given |= FieldMask{1} << q;
    }
  }

  // When no rule applies, the result carries no warning and no stop, and its texts stay empty.
  result.rule = firstMatchingRule(sheet.rules, given);
  if (result.rule < 0) return result;
  const FieldMask rule = sheet.rules[static_cast<std::size_t>(result.rule)];

  // Zero or negative values would divide by zero or take the logarithm or root of a negative
  // number: the user is told which value, and nothing is derived.
  for (const int q : sheet.readOrder) {
    const KnownQuantity& quantity = sheet.quantities[static_cast<std::size_t>(q)];
    // Only the rule's own quantities are checked. Writing the test as !(x > 0) rather than x <= 0
    // also rejects NaN.
    if ((rule >> q & 1U) != 0 && quantity.positive && !(inputs[static_cast<std::size_t>(q)] > 0)) {
      result.warning = "Need " + std::string(quantity.name) + " > 0";
      return result;
    }
  }

  // The derivation starts from the rule's inputs only; it fills in the rest through set and may
  // leave a note in `warning`.
  KnownValues values(rule, inputs);
  sheet.derive(values);
  // Values at the ends of the double range overflow or vanish on the way (10^(dBm/10) for a huge
  // dBm value, 1/(w C) for tiny ones): no such value reaches a label.
  for (std::size_t i = 0; i < count; ++i) {
    const int q = static_cast<int>(i);
    if (!values.known(q) || values.inRule(q)) continue;
    const double value = values[q];
    if (!std::isfinite(value) || (sheet.quantities[i].positive && !(value > 0))) {
      result.warning = "Results out of range";
      return result;
    }
  }
  // `known` and `values` are filled only after every check has passed, so after a warning they
  // stay empty and 0.
  result.known = values.knownMask();
  for (std::size_t i = 0; i < count; ++i) {
    const int q = static_cast<int>(i);
    // `values` holds every quantity, including the 0 of a blank field and any unused input exactly
    // as it was read.
    result.values.push_back(values[q]);
    if (values.known(q) && !values.inRule(q)) {
      result.calculated[i] = formatEngineering(sheet.digits, sheet.quantities[i].unit, values[q]);
    }
  }
  // A note from the derivation is shown next to whatever it did derive. For example, with "Need Rp
  // > Rs" the quantities that were still derivable keep their texts.
  result.warning = values.warning;
  return result;
}

std::vector<ResultText> knownCalculatedTexts(const KnownCalculatedSheet& sheet,
                                             const KnownCalculatedResult& result) {
  std::vector<ResultText> texts;
  for (const int q : sheet.readOrder) {
    const KnownQuantity& quantity = sheet.quantities[static_cast<std::size_t>(q)];
    // A default-constructed result has no `calculated` entries, so it yields empty texts instead
    // of indexing out of range.
    const std::string text =
        result.calculated.empty() ? std::string() : result.calculated[static_cast<std::size_t>(q)];
    texts.push_back({std::string(quantity.key), std::string(quantity.caption), text});
  }
  texts.push_back({"warning", "Warning:", result.warning});
  return texts;
}

WorksheetReport knownCalculatedReport(const KnownCalculatedSheet& sheet,
                                      const KnownCalculatedRequest& request,
                                      const KnownCalculatedResult& result) {
  ReportSection known{"Known", {}};
  for (const int q : sheet.readOrder) {
    const KnownQuantity& quantity = sheet.quantities[static_cast<std::size_t>(q)];
    // The Known section echoes every field as the user typed it, with spaces trimmed, blanks and
    // inputs outside the rule included.
    known.lines.push_back({std::string(quantity.key), std::string(quantity.caption),
                           trimSpaces(request.texts.at(static_cast<std::size_t>(q)))});
  }
  ReportSection calculated{"Calculated", knownCalculatedTexts(sheet, result)};
  calculated.lines.push_back({"", "Message:", std::string(stopMessage(result.stop))});
  return {std::string(sheet.title), {std::move(known), std::move(calculated)}};
}

PageContent knownCalculatedPageContent(const KnownCalculatedSheet& sheet,
                                       const KnownCalculatedRequest& request) {
  PageContent content;
  for (std::size_t i = 0; i < sheet.quantities.size(); ++i) {
    // Each text is stored under the control name of its field; `at` throws if the request holds
    // fewer texts than the sheet has quantities.
    content.values[std::string(sheet.quantities[i].field)] = request.texts.at(i);
  }
  return content;
}

KnownCalculatedRequest knownCalculatedRequestFromPage(const KnownCalculatedSheet& sheet,
                                                      const PageContent& content) {
  KnownCalculatedRequest request;
  for (const KnownQuantity& quantity : sheet.quantities) {
    request.texts.push_back(content.text(quantity.field));
  }
  return request;
}

}  // namespace kalvex
