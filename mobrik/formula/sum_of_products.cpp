// Shape dimensions: signed sums of products of numbers and named constants.
#include <algorithm>
#include <string>

#include "formula/constant_table.h"
#include "formula/formula.h"
#include "formula/real_text.h"

namespace mobrik {
namespace {

double factorValue(std::string_view factor, ConstantTable& constants) {
  if (const auto number = ParseReal(factor)) return *number;
  if (const auto known = constants.Lookup(factor)) return *known;
  constants.LookupOrAdd(factor);
  return ParseRealPrefix(factor);  // "2a" counts as 2, a name as 0
}

double productValue(std::string_view term, ConstantTable& constants) {
  double product = 1.0;
  std::size_t start = 0;
  while (true) {
    const std::size_t star = term.find('*', start);
    product *= factorValue(term.substr(start, star - start), constants);
    if (star == std::string_view::npos) return product;
    start = star + 1;
  }
}

}  // namespace

double EvaluateSumOfProducts(std::string_view text, ConstantTable& constants) {
  std::string rest;
  for (char c : text) {
    if (c != ' ') rest.push_back(c);
  }
  double sum = 0.0;
  std::string_view remaining = rest;
  while (!remaining.empty()) {
    double sign = 1.0;
    if (remaining.front() == '-' || remaining.front() == '+') {
      sign = remaining.front() == '-' ? -1.0 : 1.0;
      remaining.remove_prefix(1);
    }
    // The term ends at the next sign that is not the sign of an exponent ("1e-2").
    std::size_t end = 1;
    while (end < remaining.size() &&
           !((remaining[end] == '+' || remaining[end] == '-') && remaining[end - 1] != 'e' &&
             remaining[end - 1] != 'E')) {
      ++end;
    }
    end = std::min(end, remaining.size());
    sum += sign * productValue(remaining.substr(0, end), constants);
    remaining.remove_prefix(end);
  }
  return sum;
}

}  // namespace mobrik
