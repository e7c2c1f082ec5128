// The pressure-drop calculation of one element.
#include "engine/calculation.h"

#include "engine/correlations.h"
#include "engine/number_text.h"

#include <cmath>
#include <numbers>

namespace druck {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

bool is(ElementKind kind, int group, int element) {
  return kind.group == group && kind.element == element;
}

// Mean velocity in m/s of `flowM3h` through a circle of `dMm`.
double circularVelocity(double flowM3h, double dMm) {
  return flowM3h * 4 * 10000 / (dMm * dMm * kPi * 36);
}

// Fills velocities of a rectangle B × H (mm).
void rectangle(const CalcRequest& r, double b, double h, Velocities& out) {
  out.w1 = r.flowM3h * 10000 / (h * b * 36);
  out.dh = 2 * b * h / (b + h);
  out.re1 = out.w1 * r.densityKgM3 * out.dh * 1000 / r.viscosityMicroPaS;
}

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

// Replaces every non-finite number of a failed result by 0, so none can reach a display.
void clearNonFinite(CalcResult& r) {
  for (double* v : {&r.w1, &r.w2, &r.dh, &r.re1, &r.re2, &r.lambda, &r.zeta, &r.zetaBranch,
                    &r.dpBar, &r.dpBranchMbar, &r.roughnessMm}) {
    if (!std::isfinite(*v)) *v = 0;
  }
}

void arithmeticFailure(CalcMode mode, CalcOutcome& outcome) {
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
  return unitIndex == 1 ? read.value * 25.4 : read.value;
}

bool NeedsFrictionNumber(ElementKind kind) {
  return kind.group == 1 || is(kind, 3, 2) || is(kind, 3, 4) || is(kind, 4, 5) || is(kind, 4, 6);
}

bool HasSecondSection(ElementKind kind) {
  return kind.group == 3 || kind.group == 9 || HasBranch(kind);
}

bool HasHydraulicDiameter(ElementKind kind) {
  return (kind.group == 1 && kind.element >= 2) || is(kind, 4, 4) || is(kind, 4, 6);
}

bool HasBranch(ElementKind kind) { return is(kind, 5, 5) || is(kind, 5, 6); }

bool HasVelocity(ElementKind kind) { return !is(kind, 10, 1); }

Velocities ComputeVelocities(const CalcRequest& r) {
  Velocities out;
  const auto& v = r.v;
  const double rho = r.densityKgM3;
  const double eta = r.viscosityMicroPaS;
  const auto circular = [&](double d, double flow, double& w, double& re) {
    w = circularVelocity(flow, d);
    re = d * w * rho * 1000 / eta;
  };
  const ElementKind kind = r.element;
  switch (kind.group) {
    case 1:
      switch (kind.element) {
        case 1:
          circular(v[0], r.flowM3h, out.w1, out.re1);
          break;
        case 2:
        case 4:
          rectangle(r, v[0], v[1], out);
          break;
        case 3: {
          const double d = v[0];
          const double di = v[1];
          // 113.09733552923255659 is 36π.
          out.w1 = r.flowM3h * 4 * 10000 / ((d * d - di * di) * 113.09733552923255659);
          out.dh = d - di;
          out.re1 = out.w1 * rho * out.dh * 1000 / eta;
          break;
        }
        case 5:
          out.w1 = r.flowM3h / (v[0] * 3600);
          out.dh = 4 * v[0] / v[1] * 1000;
          out.re1 = out.w1 * rho * out.dh * 1000 / eta;
          break;
        default:
          break;
      }
      break;
    case 3:
      circular(v[0], r.flowM3h, out.w1, out.re1);
      circular(v[1], r.flowM3h, out.w2, out.re2);
      break;
    case 4:
      if (kind.element == 4 || kind.element == 6) {
        rectangle(r, v[0], v[1], out);
      } else {
        circular(v[0], r.flowM3h, out.w1, out.re1);
      }
      break;
    case 5:
      circular(v[0], r.flowM3h, out.w1, out.re1);
      if (HasBranch(kind)) {
        out.w2 = circularVelocity(r.branchFlowM3h, v[1]);
        out.re2 = v[1] * out.w2 * rho * 1000 / eta;
      }
      break;
    case 9:
      circular(v[0], r.flowM3h, out.w1, out.re1);
      out.w2 = circularVelocity(r.flowM3h, v[1]);
      out.re2 = v[0] * out.re1 / v[1];
      break;
    case 10:
      if (kind.element == 2) circular(v[0], r.flowM3h, out.w1, out.re1);
      break;
    default:  // groups 2, 6, 7, 8
      circular(v[0], r.flowM3h, out.w1, out.re1);
      break;
  }
  return out;
}

double FrictionNumber(double d, double re, double k) {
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
    next = lambda - value * kStep / (f(lambda + kStep) - value);
    // From the right of the root the difference step can overshoot to λ <= 0, where F has no
    // value; halve the bracket instead.
    if (!(next > low && next < high)) {
      if (!std::isfinite(high)) return NAN;
      next = (low + high) / 2;
    }
    if (std::fabs(lambda - next) < kTolerance) break;
    lambda = next;
  }
  return next;
}

void ComputeZetaAndDp(CalcRequest& request, const Velocities& velocities,
                      RoughnessSource& roughness, CalcMode mode, CalcOutcome& outcome) {
  CalcResult& res = outcome.result;
  takeVelocities(velocities, res);

  const ElementKind kind = request.element;
  const auto& v = request.v;
  const double rho = request.densityKgM3;
  const double w1 = res.w1;
  const auto say = [&](std::string_view text, MessageIcon icon) {
    if (!mode.quiet) outcome.messages.push_back({std::string(text), icon, Field::None});
  };
  const auto fromZeta = [&](double zeta) { return zeta / 2 / 100000 * rho * w1 * w1; };
  // ζ of an element whose value comes from its option; a quiet run keeps the last one.
  const auto byOption = [&](double first, double second) {
    if (mode.quiet) return request.keptZeta;
    return request.option == 0 ? first : second;
  };
  bool dpFound = false;

  if (res.re1 < kLaminarLimit) {
    res.laminar = true;
    if (is(kind, 1, 1)) {
      res.lambda = 64 / res.re1;
      res.zeta = res.lambda * v[1] / v[0] * 1000;
      res.dpBar = 0.01 * res.lambda * v[1] * rho * w1 * w1 / (2 * v[0]);
      dpFound = true;
    } else if (is(kind, 1, 2) || is(kind, 1, 3) || is(kind, 1, 4)) {
      res.lambda =
          is(kind, 1, 3) ? LaminarRing(v[1], v[0], res.re1) : LaminarRectangle(v[1], v[0], res.re1);
      res.zeta = 0;
      res.dpBar = 0.01 * res.lambda * v[2] * rho * w1 * w1 / (2 * res.dh);
      dpFound = true;
    } else if (is(kind, 10, 1)) {
      res.zeta = 0;
      res.dpBar = v[0] * rho * 9.81 / 100000;
      dpFound = true;
    } else {
      say(kLaminarMessage, MessageIcon::Error);
      res.rejected = true;
    }
  } else {
    res.laminar = false;
    double k = request.roughnessMm;
    if (NeedsFrictionNumber(kind)) {
      if (!mode.quiet) {
        const std::optional<double> asked = roughness.roughnessMm(request);
        if (!asked) {
          res.rejected = true;
          return;
        }
        k = *asked;
        request.roughnessMm = k;
      }
      res.roughnessMm = k;
      res.roughnessUsed = true;
    }
    const double re1 = res.re1;
    dpFound = true;
    switch (kind.group) {
      case 1:
        if (kind.element == 1) {
          res.lambda = FrictionNumber(v[0], re1, k);
          res.zeta = res.lambda * v[1] / v[0] * 1000;
          res.dpBar = 0.01 * res.lambda * v[1] * rho * w1 * w1 / (2 * v[0]);
        } else {
          res.lambda = FrictionNumber(res.dh, re1, k);
          res.zeta = res.lambda * v[2] / res.dh * 1000;
          res.dpBar = 0.01 * res.lambda * v[2] * rho * w1 * w1 / (2 * res.dh);
        }
        break;
      case 2: {
        switch (kind.element) {
          case 1:
            res.zeta = byOption(0.5, 0.25);
            break;
          case 2:
            res.zeta = 0.05;
            break;
          case 3: {
            const double c = std::cos(v[1] * kDegree);
            res.zeta = 0.5 + 0.3 * c + 0.2 * c * c;
            break;
          }
          default:
            res.zeta = byOption(3.0, 1.0);
            break;
        }
        res.dpBar = fromZeta(res.zeta);
        break;
      }
      case 3: {
        if (res.re2 < kLaminarLimit) {
          res.laminar = true;
          say(kLaminarMessage, MessageIcon::Error);
          res.rejected = true;
        }
        double reference = res.w2;
        switch (kind.element) {
          case 1: {
            const double areaRatio = v[1] * v[1] / (v[0] * v[0]);
            res.zeta = (areaRatio - 1) * (areaRatio - 1);
            break;
          }
          case 2:
            res.lambda = FrictionNumber(v[0], re1, k);
            res.zeta = Diffuser(res.lambda, v[2], v[1], v[0]);
            reference = res.w1;
            break;
          case 3:
            res.zeta = SuddenContraction(v[1], v[0]);
            break;
          default:
            res.lambda = FrictionNumber(v[0], re1, k);
            res.zeta = Confuser(res.lambda, v[2], v[1], v[0]);
            break;
        }
        // Loss referred to its velocity plus the change of dynamic pressure between the sections.
        res.dpBar = res.zeta / 2 / 100000 * rho * reference * reference +
                    rho / 2 * (res.w2 * res.w2 - res.w1 * res.w1) / 100000;
        break;
      }
      case 4:
        switch (kind.element) {
          case 1:
            res.zeta =
                mode.quiet ? request.keptZeta : CircularBend(v[2], v[1], v[0], request.option == 1);
            break;
          case 2:
            res.zeta = BendOfSegments(v[1]);
            break;
          case 3:
            res.zeta = CastIronBend(v[0]);
            break;
          case 4:
            res.zeta = mode.quiet
                           ? request.keptZeta
                           : RectangularBend(res.dh, v[3], v[2], v[1], v[0], request.option == 1);
            break;
          case 5:
            res.lambda = FrictionNumber(v[0], re1, k);
            res.zeta = MiterBend(re1, k, v[0], v[1]);
            break;
          default:
            res.lambda = FrictionNumber(res.dh, re1, k);
            res.zeta = MiterBend(re1, k, res.dh, v[2]);
            break;
        }
        res.dpBar = fromZeta(res.zeta);
        break;
      case 5:
        switch (kind.element) {
          case 1:
            res.zeta = 1.3;
            break;
          case 2:
            res.zeta = 5.0;
            break;
          case 3:
            res.zeta = 0.7;
            break;
          case 4:
            res.zeta = 0.9;
            break;
          case 5:
          case 6: {
            const double q = request.branchFlowM3h / request.flowM3h;
            const double n = (v[1] / v[0]) * (v[1] / v[0]);
            const double r = v[2] / v[0];
            if (kind.element == 5) {
              res.zeta = DividingPassage(q);
              res.zetaBranch = DividingBranch(v[3], r, n, q);
            } else {
              res.zeta = CombiningPassage(v[3], r, n, q);
              res.zetaBranch = CombiningBranch(v[3], r, n, q);
            }
            res.dpBranchMbar = res.zetaBranch / 2 / 100000 * rho * w1 * w1 * 1000;
            break;
          }
          case 7:
            res.zeta = YPipeStraight(v[1]);
            break;
          default:
            res.zeta = YPipeBent(v[1], v[0]);
            break;
        }
        res.dpBar = fromZeta(res.zeta);
        break;
      case 6:
        switch (kind.element) {
          case 1:
            res.zeta = 0.2 * v[1];
            break;
          case 2:
            res.zeta = byOption(0.7, 1.4);
            break;
          default:
            res.zeta = UBend(v[1], v[0]);
            break;
        }
        res.dpBar = fromZeta(res.zeta);
        break;
      case 7:
        switch (kind.element) {
          case 1:
            res.zeta = byOption(6.5, 4.0);
            break;
          case 2:
            res.zeta = 2.0;
            break;
          case 3:
            res.zeta = 3.0;
            break;
          case 4:
            res.zeta = GateValve(v[1], v[0]);
            break;
          case 5:
            res.zeta = Cock(v[1]);
            break;
          default:
            res.zeta = SwingValve(v[1]);
            break;
        }
        res.dpBar = fromZeta(res.zeta);
        break;
      case 8:
        switch (kind.element) {
          case 1:
            res.zeta = 5.5;
            break;
          case 2:
            res.zeta = 2.5;
            break;
          default:
            res.zeta = SwingCheckValve(v[0]);
            break;
        }
        res.dpBar = fromZeta(res.zeta);
        break;
      case 9:
        switch (kind.element) {
          case 1:
            res.zeta = StandardOrifice(re1, v[1], v[0]);
            if (re1 < 5000 || re1 > 1e7) {
              say("An exact calculation is only possible in the range 5000=< Re =<10^7!",
                  MessageIcon::Information);
            }
            break;
          case 2:
            res.zeta = SharpOrifice(v[1], v[0]);
            if (re1 < 1e5) {
              say("An exact calculation is only possible at Re > 10^5!", MessageIcon::Information);
            }
            break;
          case 3:
            res.zeta = ThickOrifice(res.re2, v[2], v[1], v[0]);
            if (res.re2 < 4000) {
              say("An exact calculation is only possible atRe >4000 !", MessageIcon::Information);
            }
            break;
          case 4:
            res.zeta = Nozzle(v[1], v[0]);
            break;
          default:
            res.zeta = mode.quiet ? request.keptZeta : Venturi(v[1], v[0], request.option);
            break;
        }
        res.dpBar = fromZeta(res.zeta);
        break;
      case 10:
        res.zeta = v[1];
        res.dpBar = fromZeta(res.zeta);
        break;
      default:
        dpFound = false;
        break;
    }
  }

  res.pressureDropFound = dpFound;
  if (!finite(res)) {
    arithmeticFailure(mode, outcome);
    return;
  }

  if (request.isGas && dpFound) {
    const double p1 = request.pressureBar;
    if (p1 / 2 < res.dpBar) {
      res.rejected = true;
      outcome.gasLimit = true;
      say(kGasLimitMessage, MessageIcon::Error);
    } else {
      const double t1 = request.temperatureInK;
      const double t2 = request.temperatureOutK;
      const double radicand = 1 - (2 * res.dpBar / p1) * ((t1 + t2) / 2) / t1;
      if (!(radicand >= 0)) {
        arithmeticFailure(mode, outcome);
        return;
      }
      // Isothermal-flow correction for the expansion of the gas along the element.
      res.dpBar = p1 * (1 - std::sqrt(radicand));
    }
  }

  res.dpBar *= request.quantity;
  if (!finite(res)) arithmeticFailure(mode, outcome);
}

CalcOutcome Calculate(const CalcRequest& request, RoughnessSource& roughness, CalcMode mode) {
  CalcOutcome outcome;
  outcome.inputsRead = true;
  outcome.inputsValid = true;
  outcome.request = request;
  const Velocities velocities = ComputeVelocities(request);
  if (!finite(velocities)) {
    takeVelocities(velocities, outcome.result);
    arithmeticFailure(mode, outcome);
    return outcome;
  }
  ComputeZetaAndDp(outcome.request, velocities, roughness, mode, outcome);
  return outcome;
}

bool BuildRequest(const ElementPanel& element, const MediumPanel& medium, CalcOutcome& outcome) {
  outcome.inputsRead = false;
  outcome.inputsValid = false;
  ElementValues elementValues;
  MediumValues mediumValues;
  if (!ReadElementInputs(element, elementValues, outcome.messages) ||
      !ReadMediumInputs(medium, element.kind, element.branchFlowText, mediumValues,
                        outcome.messages)) {
    return false;
  }
  outcome.inputsRead = true;
  const bool elementOk = CheckElementInputs(element.kind, elementValues, outcome.messages);
  const bool mediumOk = CheckMediumInputs(mediumValues, outcome.messages);
  outcome.inputsValid = elementOk && mediumOk;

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
  // A gas is calculated for one element: the correction holds for one expansion only.
  r.quantity = mediumValues.isGas ? 1 : elementValues.quantity;
  r.option =
      element.extraWindow == ExtraWindow::Surface ? element.surfaceIndex : element.optionIndex;
  return outcome.inputsValid;
}

CalcOutcome CalculatePressureDrop(const ElementPanel& element, const MediumPanel& medium,
                                  RoughnessSource& roughness) {
  CalcOutcome checked;
  if (!BuildRequest(element, medium, checked)) return checked;
  CalcOutcome outcome = Calculate(checked.request, roughness);
  outcome.messages.insert(outcome.messages.begin(), checked.messages.begin(),
                          checked.messages.end());
  return outcome;
}

std::optional<Message> TransitionRangeMessage(const CalcResult& result) {
  if (result.re1 >= 2200 && result.re1 <= kLaminarLimit) {
    return Message{
        "The flow is in the range laminar to turbulent. An error of calculation is possible!",
        MessageIcon::Information, Field::None};
  }
  return std::nullopt;
}

}  // namespace druck
