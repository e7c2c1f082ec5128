// The "known and calculated" worksheets (LCR, series-parallel, path loss, noise and power): the
// user fills in the quantities that are known and leaves the others blank; the first rule of a
// fixed table whose quantities are all given decides the derivation, and every quantity the
// derivation knows that was not an input of that rule is shown beside its field.
//
// The rule engine is generic: a worksheet describes its quantities (by given-bit), the order its
// fields are read in, its rule table as bit masks and its derivation; reading, picking the rule,
// the checks, the shown texts, the report and the page data are the same for all of them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "project/page_data.h"
#include "worksheets/calc_result.h"

namespace kalvex {

// A set of quantities, one bit per quantity (its given-bit).
using FieldMask = std::uint32_t;

// The mask of the quantities with these given-bits.
constexpr FieldMask fieldMask(std::initializer_list<int> bits) {
  FieldMask mask = 0;
  for (const int bit : bits) mask |= FieldMask{1} << bit;
  return mask;
}

// The index of the first rule all of whose quantities are given, or -1 when none is.
int firstMatchingRule(std::span<const FieldMask> rules, FieldMask given);

// The values a derivation works on: the rule's inputs to start with, then what it derives.  A
// quantity is "known" once it holds a value.
class KnownValues {
 public:
  // `inputs` holds a value per quantity (read or not); only those in `rule` start out known.
  KnownValues(FieldMask rule, std::vector<double> inputs);

  // Whether the quantity is an input of the rule that applies.
  bool inRule(int quantity) const { return (m_rule >> quantity & 1U) != 0; }
  bool known(int quantity) const { return (m_known >> quantity & 1U) != 0; }
  double operator[](int quantity) const { return m_values.at(static_cast<std::size_t>(quantity)); }
  // Makes the quantity known with a derived value.
  void set(int quantity, double value);
  FieldMask rule() const { return m_rule; }
  FieldMask knownMask() const { return m_known; }

  // A note the derivation leaves for the warning label ("Need Rp > Rs"); the derivation goes on.
  std::string warning;

 private:
  FieldMask m_rule;
  FieldMask m_known;
  std::vector<double> m_values;
};

// One quantity of a worksheet, at the index of its given-bit.
struct KnownQuantity {
  std::string_view field;         // the input field's control name, "FreqTEdit"
  std::string_view caption;       // the caption before the field, "Frequency Hz"
  std::string_view key;           // kalvex-calc's name, "frequency"
  std::string_view name;          // the name in messages, "F"
  std::string_view unit;          // written after a shown value by the engineering format
  bool positive = true;           // a value of the rule must be above 0 (dB values need not)
  std::string_view initial = {};  // a new page's text
};

struct KnownCalculatedSheet {
  std::string_view title;                 // "L C R Calculator"
  std::vector<KnownQuantity> quantities;  // by given-bit
  std::vector<int> readOrder;             // the order the fields are read (and reported in)
  std::vector<FieldMask> rules;           // tried in order
  std::string_view badNumberMessage;      // the information box for a text that is no number
  int digits = 4;                         // significant places of a shown value
  void (*derive)(KnownValues& values) = nullptr;
};

// The field texts of a known-and-calculated worksheet, one per quantity by given-bit.
struct KnownCalculatedRequest {
  std::vector<std::string> texts;
};

// What a recalculation shows: a text per quantity for its "calculated" label ("" where nothing is
// shown), the warning label, and how it stopped (a bad number only; no applicable rule leaves
// every label empty without a message).
struct KnownCalculatedResult {
  int rule = -1;                        // the rule that applied, -1 for none
  std::vector<std::string> calculated;  // by given-bit
  std::string warning;
  CalcStop stop;
  // The values behind the texts: the rule's inputs and what was derived (`known`), for the
  // schematics and for checks; nothing is known when a warning or stop left the texts empty.
  std::vector<double> values;  // by given-bit
  FieldMask known = 0;
  bool isKnown(int quantity) const { return (known >> quantity & 1U) != 0; }
};

// A new page's texts.
KnownCalculatedRequest knownCalculatedDefaults(const KnownCalculatedSheet& sheet);

// Reads the fields in the sheet's order (blank = not given), picks the rule, checks that its
// quantities that must be positive are, derives and formats.  A value of the rule at or below 0
// that must be above it ("Need F > 0"), and a derived value that is not a finite positive number
// ("Results out of range"), give a warning and no calculated texts.
KnownCalculatedResult calculateKnownCalculated(const KnownCalculatedSheet& sheet,
                                               const KnownCalculatedRequest& request);

// The calculated texts under their kalvex-calc keys in reading order, then the warning.
std::vector<ResultText> knownCalculatedTexts(const KnownCalculatedSheet& sheet,
                                             const KnownCalculatedResult& result);

// The given values ("Known") and the calculated ones for the clipboard and the printer.
WorksheetReport knownCalculatedReport(const KnownCalculatedSheet& sheet,
                                      const KnownCalculatedRequest& request,
                                      const KnownCalculatedResult& result);

// The page data (the generic input sequence: one text per field, named by the field) both ways.
PageContent knownCalculatedPageContent(const KnownCalculatedSheet& sheet,
                                       const KnownCalculatedRequest& request);
KnownCalculatedRequest knownCalculatedRequestFromPage(const KnownCalculatedSheet& sheet,
                                                      const PageContent& content);

}  // namespace kalvex
