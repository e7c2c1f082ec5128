// The pressure-drop calculation of one element.
#include "engine/calculation.h"

#include "engine/element_rules.h"
#include "engine/number_text.h"
#include "engine/units.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace druck {
namespace {

constexpr double kPi = std::numbers::pi;

// Mean velocity in m/s of `flowM3h` through a circle of `dMm`.
double circularVelocity(double flowM3h, double dMm) {
  // Converts Q in m³/h and d in mm to m/s: Q/3600 divided by πd²/4·10⁻⁶. For example, Q = 3.6 and
  // d = 20 give 144000/(400·π·36) = 3.18 m/s.
  return flowM3h * 4 * 10000 / (dMm * dMm * kPi * 36);
}

// Copied even when the numbers are not finite, so a failed result still carries the velocities it
// reached.
void takeVelocities(const Velocities& v, CalcResult& result) {
  result.w1 = v.w1;
  result.w2 = v.w2;
  result.dh = v.dh;
  result.re1 = v.re1;
  result.re2 = v.re2;
}

bool allFinite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

bool finite(const Velocities& v) { return allFinite({v.w1, v.w2, v.dh, v.re1, v.re2}); }

bool finite(const CalcResult& r) {
  return allFinite({r.w1, r.w2, r.dh, r.re1, r.re2, r.lambda, r.zeta, r.zetaBranch, r.dpBar,
                    r.dpBranchMbar, r.roughnessMm});
}

// Every figure that a table column or druck-calc shows of a result: the pressure drop also in
// mbar, and every value in the US units too, because a column written in metric units can be
// switched to US units later.  A result whose own numbers are finite can still overflow here (a
// pressure drop of 1e306 bar is inf in mbar).
bool shownFiguresFinite(const CalcRequest& q, const CalcResult& r) {
  // The mbar figure is the bar value × 1000 and can overflow on its own.
  if (!allFinite({r.dpBar * 1000})) return false;
  const std::pair<UsQuantity, double> shown[] = {
      {UsQuantity::Flow, q.flowM3h},
      {UsQuantity::Density, q.densityKgM3},
      {UsQuantity::Viscosity, q.viscosityMicroPaS},
      {UsQuantity::Velocity, r.w1},
      {UsQuantity::Velocity, r.w2},
      {UsQuantity::Roughness, r.roughnessMm},
      {UsQuantity::PressureDropPsi, r.dpBar},
      {UsQuantity::PressureDropLbwSqFt, r.dpBar},
      {UsQuantity::BranchPressureDrop, r.dpBranchMbar},
  };
  for (const auto& [quantity, value] : shown) {
    if (!std::isfinite(ToUS(quantity, value))) return false;
  }
  // A dimension is shown in the US unit of its pair, whichever that is.
  for (const double v : q.v) {
    // Each value is tried in all three dimension units, because which unit applies depends on the
    // element's field, and that is not known here.
    for (const UsQuantity dimension :
         {UsQuantity::DimensionMm, UsQuantity::DimensionM, UsQuantity::DimensionM2}) {
      if (!std::isfinite(ToUS(dimension, v))) return false;
    }
  }
  return true;
}

// Replaces every non-finite number of a failed result by 0, so none can reach a display.
void clearNonFinite(CalcResult& r) {
  // Only non-finite numbers are zeroed; finite partial values such as velocities stay for display.
  for (double* v : {&r.w1, &r.w2, &r.dh, &r.re1, &r.re2, &r.lambda, &r.zeta, &r.zetaBranch,
                    &r.dpBar, &r.dpBranchMbar, &r.roughnessMm}) {
    if (!std::isfinite(*v)) *v = 0;
  }
}

// Marks the outcome as rejected, so every caller leaves it out of the table. The message is left
// out in quiet runs, as with every other message.
void arithmeticFailure(CalcMode mode, CalcOutcome& outcome) {
  outcome.status = CalcStatus::Overflow;
  outcome.arithmeticFailure = true;
  outcome.result.rejected = true;
  clearNonFinite(outcome.result);
  if (!mode.quiet) {
    outcome.messages.push_back(
        {std::string(kArithmeticFailureMessage), MessageIcon::Error, Field::None});
  }
}

}  // namespace

std::optional<double> ReadRoughness(std::string_view text, int unitIndex, Messages& messages) {
  const NumberRead read = ReadNumber(text);
  if (!read.ok) {
    messages.push_back(InputErrorMessage(kRoughnessLabel, Field::Roughness));
    return std::nullopt;
  }
  // Zero is a smooth pipe; a negative roughness would bend the friction number below the smooth
  // pipe's value or leave the friction equation without a root.
  if (!CheckRange(read.value, kRoughnessLabel, Field::Roughness, false, 0, true, messages)) {
    return std::nullopt;
  }
  // Unit index 1 is inches, so 0.004 in. becomes 0.1016 mm. Any other index is taken as mm.
  return unitIndex == 1 ? read.value * 25.4 : read.value;
}

Velocities ComputeVelocities(const CalcRequest& r) {
  Velocities out;
  const auto& v = r.v;
  const double rho = r.densityKgM3;
  const double eta = r.viscosityMicroPaS;
  const auto circle = [&](double d, double flow, double& w, double& re) {
    w = circularVelocity(flow, d);
    // With d in mm and η in 10⁻⁶ kg/(m·s), Re = (d/1000)·w·ρ/(η·10⁻⁶) = d·w·ρ·1000/η. For example,
    // d = 20, w = 3.18 and ρ = η = 1000 give about 63700.
    re = d * w * rho * 1000 / eta;
  };
  // Sections left at Section::None keep all velocities and Reynolds numbers at 0, so the laminar
  // branch of ComputeZetaAndDp handles them.
  switch (ElementOf(r.element).section) {
    case Section::None:
      break;
    case Section::Circle:
      circle(v[0], r.flowM3h, out.w1, out.re1);
      break;
    case Section::Rectangle: {
      const double b = v[0];
      const double h = v[1];
      // The same conversion as for a circle, with area b·h in mm². The hydraulic diameter 4A/U =
      // 2bh/(b+h) then stands in for d in Re.
      out.w1 = r.flowM3h * 10000 / (h * b * 36);
      out.dh = 2 * b * h / (b + h);
      out.re1 = out.w1 * rho * out.dh * 1000 / eta;
      break;
    }
    case Section::Ring: {
      const double d = v[0];
      const double di = v[1];
      // 113.09733552923255659 is 36π.
      out.w1 = r.flowM3h * 4 * 10000 / ((d * d - di * di) * 113.09733552923255659);
      // 4A/U of an annulus: 4·π(d²−di²)/4 divided by π(d+di) reduces to d − di.
      out.dh = d - di;
      out.re1 = out.w1 * rho * out.dh * 1000 / eta;
      break;
    }
    case Section::OtherForm:
      // For w to come out in m/s, V1 is read as an area in m² and V2 as a length in m. The factor
      // 1000 then gives dh in mm.
      out.w1 = r.flowM3h / (v[0] * 3600);
      out.dh = 4 * v[0] / v[1] * 1000;
      out.re1 = out.w1 * rho * out.dh * 1000 / eta;
      break;
    case Section::TwoCircles:
      circle(v[0], r.flowM3h, out.w1, out.re1);
      circle(v[1], r.flowM3h, out.w2, out.re2);
      break;
    case Section::Orifice:
      circle(v[0], r.flowM3h, out.w1, out.re1);
      out.w2 = circularVelocity(r.flowM3h, v[1]);
      // At equal flow, Re varies as 1/d, so Re2 = Re1·d1/d2 without recomputing the velocity.
      out.re2 = v[0] * out.re1 / v[1];
      break;
    case Section::Branch:
      circle(v[0], r.flowM3h, out.w1, out.re1);
      circle(v[1], r.branchFlowM3h, out.w2, out.re2);
      break;
  }
  return out;
}

double FrictionNumber(double d, double re, double k) {
  // 0.869 is 2/ln 10, so this is the base-10 Colebrook form with k/(3.71·d) written as 0.269·k/d.
  const double roughness = 0.269 * k / d;
  const auto f = [&](double lambda) {
    const double root = std::sqrt(lambda);
    return 1 / root + 0.868588 * std::log(2.51 / (re * root) + roughness);
  };
  // With 0.269·k/d >= 1 the logarithm stays positive and F never reaches zero.
  if (!(roughness < 1)) return NAN;
  constexpr double kStep = 1e-8;       // difference quotient step, far below any λ
  constexpr double kTolerance = 1e-8;  // stop when λ changes by less
  constexpr int kMaxSteps = 100;
  // F falls from +∞ at λ → 0; `low` and `high` bracket the root by the signs of F seen so far.
  double low = 0;
  double high = INFINITY;
  double lambda = 0.02;
  double next = lambda;
  for (int step = 0; step < kMaxSteps; ++step) {
    const double value = f(lambda);
    if (std::isnan(value)) return NAN;
    if (value > 0) {
      low = std::fmax(low, lambda);
    } else {
      high = std::fmin(high, lambda);
    }
    // A Newton step with the derivative taken as a forward difference over kStep.
    next = lambda - value * kStep / (f(lambda + kStep) - value);
    // From the right of the root the difference step can overshoot to λ <= 0, where F has no
    // value; halve the bracket instead.
    if (!(next > low && next < high)) {
      // No negative F has been seen yet, so there is no upper bound to bisect towards.
      if (!std::isfinite(high)) return NAN;
      next = (low + high) / 2;
    }
    if (std::fabs(lambda - next) < kTolerance) break;
    lambda = next;
  }
  // Returns the last step's value, which is also the value used after 100 steps without
  // convergence.
  return next;
}

void ComputeZetaAndDp(CalcRequest& request, const Velocities& velocities,
                      RoughnessSource& roughness, CalcMode mode, CalcOutcome& outcome) {
  CalcResult& res = outcome.result;
  takeVelocities(velocities, res);
  const ElementSpec& element = ElementOf(request.element);

  // Re1 exactly at kLaminarLimit counts as turbulent.
  if (res.re1 < kLaminarLimit) {
    res.laminar = true;
    ElementCase laminar(request, outcome, request.roughnessMm, mode);
    if (element.laminar != nullptr) {
      element.laminar(laminar);
    } else {
      laminar.rejectLaminar();
    }
    // A laminar-only element without a laminar formula gets no ζ or dp, and the gas correction
    // below skips it.
    res.pressureDropFound = element.laminar != nullptr;
  } else {
    res.laminar = false;
    double k = request.roughnessMm;
    if (element.friction) {
      if (!mode.quiet) {
        const std::optional<double> asked = roughness.roughnessMm(request);
        // On a cancelled question, the function returns before the finiteness and gas checks, with
        // a status chosen by the source.
        if (!asked) {
          res.rejected = true;
          outcome.status = roughness.withoutRoughness();
          return;
        }
        k = *asked;
        // Writes the asked value back into the request. Calculate passes outcome.request here, so
        // the outcome records the roughness actually used, and a later quiet run can reuse it.
        request.roughnessMm = k;
      }
      res.roughnessMm = k;
      res.roughnessUsed = true;
    }
    ElementCase turbulent(request, outcome, k, mode);
    // Elements whose ζ comes from an option reuse the ζ kept from the last normal run rather than
    // evaluating the element.
    if (mode.quiet && element.zetaFromOption) {
      turbulent.zeta(request.keptZeta);
    } else {
      element.turbulent(turbulent);
    }
    res.pressureDropFound = true;
  }

  // Checked before the gas test, so a NaN dp cannot slip past the p1/2 comparison.
  if (!finite(res)) {
    arithmeticFailure(mode, outcome);
    return;
  }

  if (request.isGas && res.pressureDropFound) {
    const double p1 = request.pressureBar;
    if (p1 / 2 < res.dpBar) {
      res.rejected = true;
      outcome.gasLimit = true;
      if (!mode.quiet) {
        outcome.messages.push_back(
            {std::string(kGasLimitMessage), MessageIcon::Error, Field::None});
      }
    } else {
      const double t1 = request.temperatureInK;
      const double t2 = request.temperatureOutK;
      // For example, p1 = 2 bar, dp = 0.2 bar and T1 = T2 give radicand 0.8, and the corrected dp
      // is 2·(1 − 0.894) = 0.211 bar. A T2 well above T1 can push the radicand below zero.
      const double radicand = 1 - (2 * res.dpBar / p1) * ((t1 + t2) / 2) / t1;
      if (!(radicand >= 0)) {
        arithmeticFailure(mode, outcome);
        return;
      }
      // Isothermal-flow correction for the expansion of the gas along the element.
      res.dpBar = p1 * (1 - std::sqrt(radicand));
    }
  }

  // Applied after the gas correction, which works on one element. Gases enter with quantity 1.
  res.dpBar *= request.quantity;
  // Checked again because multiplying by n, or converting to the shown units, can overflow a value
  // that was finite before.
  if (!finite(res) || !shownFiguresFinite(request, res)) {
    arithmeticFailure(mode, outcome);
    return;
  }
  if (outcome.gasLimit) {
    outcome.status = CalcStatus::GasLimit;
  } else if (res.rejected) {
    outcome.status = CalcStatus::Laminar;
  } else {
    outcome.status = CalcStatus::Added;
  }
}

CalcOutcome Calculate(const CalcRequest& request, RoughnessSource& roughness, CalcMode mode) {
  CalcOutcome outcome;
  // The request is taken as already read and checked, so both flags are set without re-checking
  // it.
  outcome.inputsRead = true;
  outcome.inputsValid = true;
  outcome.request = request;
  const Velocities velocities = ComputeVelocities(request);
  if (!finite(velocities)) {
    // The velocities are stored so the failed outcome shows the values that overflowed, which
    // clearNonFinite then zeroes.
    takeVelocities(velocities, outcome.result);
    arithmeticFailure(mode, outcome);
    return outcome;
  }
  ComputeZetaAndDp(outcome.request, velocities, roughness, mode, outcome);
  return outcome;
}

bool BuildRequest(const ElementPanel& panel, const MediumPanel& medium, CalcOutcome& outcome) {
  // Starts with the most pessimistic state and raises it as each stage passes.
  outcome.inputsRead = false;
  outcome.inputsValid = false;
  outcome.status = CalcStatus::InputError;
  // A copy, because CheckGasQuantity rewrites the quantity and medium flag of the panel it gets.
  ElementPanel element = panel;
  if (medium.isGas) {
    if (std::optional<Message> note = CheckGasQuantity(element)) {
      outcome.messages.push_back(std::move(*note));
    }
  }
  ElementValues elementValues;
  MediumValues mediumValues;
  if (!ReadElementInputs(element, elementValues, outcome.messages) ||
      !ReadMediumInputs(medium, element.kind, element.branchFlowText, mediumValues,
                        outcome.messages, &outcome.status)) {
    return false;
  }
  outcome.inputsRead = true;
  const bool elementOk = CheckElementInputs(element.kind, elementValues, outcome.messages);
  const bool mediumOk = CheckMediumInputs(mediumValues, outcome.messages);
  outcome.inputsValid = elementOk && mediumOk;
  if (!outcome.inputsValid) outcome.status = CalcStatus::FailedCheck;

  // The request is filled even when a check failed, so the caller still sees the values that were
  // read.
  CalcRequest& r = outcome.request;
  r.mediumName = mediumValues.name;
  r.isGas = mediumValues.isGas;
  r.flowM3h = mediumValues.flowM3h;
  r.branchFlowM3h = mediumValues.branchFlowM3h;
  r.densityKgM3 = mediumValues.densityKgM3;
  r.viscosityMicroPaS = mediumValues.viscosityMicroPaS;
  r.pressureBar = mediumValues.pressureBar;
  r.temperatureInK = mediumValues.temperatureInK;
  r.temperatureOutK = mediumValues.temperatureOutK;
  r.element = element.kind;
  r.v = elementValues.v;
  r.quantity = elementValues.quantity;
  r.option =
      element.extraWindow == ExtraWindow::Surface ? element.surfaceIndex : element.optionIndex;
  return outcome.inputsValid;
}

CalcOutcome CalculatePressureDrop(const ElementPanel& element, const MediumPanel& medium,
                                  RoughnessSource& roughness) {
  CalcOutcome checked;
  if (!BuildRequest(element, medium, checked)) return checked;
  CalcOutcome outcome = Calculate(checked.request, roughness);
  // The reading messages, such as the gas-quantity note, are put before those of the calculation
  // so they appear in the order they arose.
  outcome.messages.insert(outcome.messages.begin(), checked.messages.begin(),
                          checked.messages.end());
  return outcome;
}

std::optional<Message> CheckGasQuantity(ElementPanel& panel) {
  const NumberRead quantity = ReadNumber(panel.quantityText);
  // The panel is switched to gas whatever the quantity is. Only a readable quantity of at most 1
  // gets no message.
  SetGasMedium(panel, true);
  if (quantity.ok && quantity.value <= 1) return std::nullopt;
  return Message{std::string(kGasQuantityMessage), MessageIcon::Information, Field::Quantity};
}

std::optional<Message> TransitionRangeMessage(const CalcResult& result) {
  // Both ends are inclusive. Since Re1 equal to kLaminarLimit counts as turbulent, an added result
  // at 2320 still gets the note.
  if (result.re1 >= 2200 && result.re1 <= kLaminarLimit) {
    return Message{
        "The flow is in the range laminar to turbulent. An error of calculation is possible!",
        MessageIcon::Information, Field::None};
  }
  return std::nullopt;
}

}  // namespace druck
