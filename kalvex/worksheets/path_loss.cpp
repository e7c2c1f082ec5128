// The path loss worksheet's quantities, rules and derivation.
#include "worksheets/path_loss.h"

#include <cmath>
#include <numbers>

namespace kalvex {
namespace {

// Used where the code divides by one over four pi; kOneOverFourPi is used where it multiplies.
constexpr double kFourPi = 4 * std::numbers::pi;

// A power ratio in dB as a factor.
double fromDb(double db) { return std::pow(10.0, db / 10); }

// Works through the receive antenna (Ae, Gr, f) first, then S, E, Pr, Pt and D. Later blocks use S
// or Ae set by earlier ones, so the order of the blocks must stay.
void derivePathLoss(KnownValues& v) {
  const auto in = [&](int q) { return v.inRule(q); };
  // lambda = c/f; called only where f is given. f = 1e9 gives 0.3 m.
  const auto wavelength = [&] { return kSpeedOfLight / v[PathF]; };
  if (!in(PathAe) && in(PathGr) && in(PathF)) {
    // Ae = lambda^2 G/(4 pi). With Gr = 0 dBi at 1 GHz this is 0.09 * 0.0796, about 7.16e-3 m2.
    v.set(PathAe, wavelength() * wavelength() * fromDb(v[PathGr]) * kOneOverFourPi);
  }
  if (!in(PathGr) && v.known(PathAe) && in(PathF)) {
    // The inverse of the Ae formula, in dBi.
    v.set(PathGr, 10 * std::log10(kFourPi * v[PathAe] / (wavelength() * wavelength())));
  }
  if (!in(PathF) && v.known(PathGr) && v.known(PathAe)) {
    // Solves Ae = lambda^2 G/(4 pi) for lambda, then f = c/lambda.
    v.set(PathF, kSpeedOfLight / std::sqrt(kFourPi * v[PathAe] / fromDb(v[PathGr])));
  }
  // Sources of S in priority order: E, transmit power in W, transmit power in dBm, then the
  // received power over Ae.
  if (!in(PathS)) {
    if (in(PathE)) {
      // S = E^2/Z0. E = 1 V/m gives about 2.65e-3 W/m2.
      v.set(PathS, v[PathE] * v[PathE] * kFreeSpaceAdmittance);
    } else if (in(PathPt) && in(PathGt) && in(PathD)) {
      // Pt = 1 W, Gt = 0 dBi and D = 1000 m give about 7.96e-8 W/m2.
      v.set(PathS, v[PathPt] * fromDb(v[PathGt]) * kOneOverFourPi / (v[PathD] * v[PathD]));
    } else if (in(PathPtDbm) && in(PathGt) && in(PathD)) {
      // fromDb of a dBm value gives milliwatts, and the 0.001 turns them into watts.
      v.set(PathS, fromDb(v[PathGt]) * fromDb(v[PathPtDbm]) * 0.001 * kOneOverFourPi /
                       (v[PathD] * v[PathD]));
    } else if (v.known(PathAe) && in(PathPr)) {
      v.set(PathS, v[PathPr] / v[PathAe]);
    } else if (v.known(PathAe) && in(PathPrDbm)) {
      v.set(PathS, fromDb(v[PathPrDbm]) * 0.001 / v[PathAe]);
    }
  }
  // E = sqrt(S*Z0), the inverse of the E to S step above.
  if (!in(PathE) && v.known(PathS)) v.set(PathE, std::sqrt(v[PathS] * kFreeSpaceImpedance));
  if (!in(PathPr)) {
    if (in(PathPrDbm)) {
      // 0 dBm gives 1e-3 W.
      v.set(PathPr, fromDb(v[PathPrDbm]) * 0.001);
    } else if (v.known(PathS) && v.known(PathAe)) {
      v.set(PathPr, v[PathS] * v[PathAe]);
    }
  }
  // 1e-3 W gives 0 dBm.
  if (!in(PathPrDbm) && v.known(PathPr)) v.set(PathPrDbm, 10 * std::log10(v[PathPr] * 1000));
  if (!in(PathPt)) {
    if (in(PathPtDbm)) {
      // Watts from dBm are preferred over working back from the power density.
      v.set(PathPt, fromDb(v[PathPtDbm]) * 0.001);
    } else if (in(PathGt) && in(PathD) && v.known(PathS)) {
      // Inverts S = Pt*Gt/(4 pi D^2).
      v.set(PathPt, kFourPi * v[PathD] * v[PathD] * v[PathS] / fromDb(v[PathGt]));
    }
  }
  if (!in(PathPtDbm) && v.known(PathPt)) v.set(PathPtDbm, 10 * std::log10(v[PathPt] * 1000));
  // Needs Pt and S, which may themselves have been derived above, with Gt given.
  if (!in(PathD) && v.known(PathPt) && v.known(PathS) && in(PathGt)) {
    v.set(PathD, std::sqrt(fromDb(v[PathGt]) * v[PathPt] * kOneOverFourPi / v[PathS]));
  }
}

}  // namespace

const KnownCalculatedSheet& pathLossSheet() {
  // Built once on the first call and shared by all callers.
  static const KnownCalculatedSheet kSheet = [] {
    KnownCalculatedSheet sheet;
    sheet.title = "Radio Link Path Loss";
    sheet.quantities = {
        {"TxWattsTEdit", "Power (Watts)", "tx_watts", "Transmit power", ""},
        {"TxDbmTEdit", "Power (dbm)", "tx_dbm", "Transmit dbm", "", false},
        {"TxGainTEdit", "Antenna Gain (dbi)", "tx_gain", "Transmit gain", "", false, "0"},
        {"PathLengthTEdit", "path length (m)", "path_length", "Path length", ""},
        {"RxFieldStrengthTEdit", "Field Strength ( V/m)", "field_strength", "Field strength", ""},
        {"RxPowerDensityTEdit", "Power density (W/m2)", "power_density", "Power density", ""},
        {"RxGainTEdit", "Antenna gain (dbi)", "rx_gain", "Receive gain", "", false, "0"},
        {"FrequencyTEdit", "Frequency (Hz)", "frequency", "Frequency", ""},
        {"RxAreaTEdit", "Antenna effective area (m2)", "rx_area", "Antenna effective area", ""},
        {"RxWattsTEdit", "Power available at terminals (W)", "rx_watts", "Received power", ""},
        {"RxDbmTEdit", "Power available at terminals (dbm)", "rx_dbm", "Received dbm", "", false},
    };
    // The same order as the PathLossQuantity enum.
    sheet.readOrder = {PathPt, PathPtDbm, PathGt, PathD,  PathE,    PathS,
                       PathGr, PathF,     PathAe, PathPr, PathPrDbm};
    const int Pt = PathPt, PtDbm = PathPtDbm, Gt = PathGt, D = PathD, E = PathE, S = PathS,
              Gr = PathGr, f = PathF, Ae = PathAe, Pr = PathPr, PrDbm = PathPrDbm;
    // Each mask lists the given-bits of one accepted combination; derivePathLoss fills in the
    // quantities a mask leaves out.
    sheet.rules = {
        fieldMask({Pt, Gt, D, Gr, f}),
        fieldMask({Pt, Gt, D, f, Ae}),
        fieldMask({Pt, Gt, D, Ae}),
        fieldMask({Gt, D, Gr, f, Pr}),
        fieldMask({Gt, D, f, Ae, Pr}),
        fieldMask({Gt, D, Ae, Pr}),
        fieldMask({Pt, Gt, Gr, f, Pr}),
        fieldMask({Pt, Gt, Gr, f, PrDbm}),
        fieldMask({PtDbm, Gt, Gr, f, Pr}),
        fieldMask({PtDbm, Gt, Gr, f, PrDbm}),
        fieldMask({Pt, Gt, f, Ae, Pr}),
        fieldMask({Pt, Gt, f, Ae, PrDbm}),
        fieldMask({PtDbm, Gt, f, Ae, Pr}),
        fieldMask({PtDbm, Gt, f, Ae, PrDbm}),
        fieldMask({Pt, Gt, Ae, Pr}),
        fieldMask({Pt, Gt, Ae, PrDbm}),
        fieldMask({PtDbm, Gt, Ae, Pr}),
        fieldMask({PtDbm, Gt, Ae, PrDbm}),
        fieldMask({Gt, D, S, Gr, f}),
        fieldMask({Gt, D, S, Ae}),
        fieldMask({Gt, D, E, Gr, f}),
        fieldMask({Gt, D, E, Ae}),
        fieldMask({Pt, Gt, D}),
        fieldMask({PtDbm, Gt, D}),
        fieldMask({Gt, D, S}),
        fieldMask({Gt, D, E}),
        fieldMask({S, Ae}),
        fieldMask({S, Gr, f}),
        fieldMask({E, Ae}),
        fieldMask({E, Gr, f}),
        fieldMask({Gr, f, Pr}),
        fieldMask({Gr, f, PrDbm}),
        fieldMask({Ae, Pr}),
        fieldMask({Ae, PrDbm}),
        fieldMask({Gr, Ae}),
        fieldMask({Gr, f}),
        fieldMask({f, Ae}),
        fieldMask({Pt, Pr}),
        fieldMask({Pt, PrDbm}),
        fieldMask({PtDbm, Pr}),
        fieldMask({PtDbm, PrDbm}),
        fieldMask({Pt}),
        fieldMask({PtDbm}),
        fieldMask({Pr}),
        fieldMask({PrDbm}),
        fieldMask({S}),
        fieldMask({E}),
    };
    // The wording also allows a blank field.
    sheet.badNumberMessage = "number needed - or blank !";
    sheet.digits = 4;
    sheet.derive = &derivePathLoss;
    return sheet;
  }();
  return kSheet;
}

}  // namespace kalvex
