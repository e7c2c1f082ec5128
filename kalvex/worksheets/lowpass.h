// The active low-pass filter worksheet: the poles of a Butterworth or Chebyshev low-pass filter of
// order 1..20, their table in three display modes, the normalised magnitude and phase response
// over a logarithmic sweep, and one op-amp (or RLC) stage per real pole or pole pair with its
// component values: multiple feedback, state variable and passive RLC with a buffer.
//
// Frequencies: the corner frequency and the sweep are in the worksheet's unit (Hz or rad/s);
// poles and every omega are in rad/s.  The calculation works on the field texts as typed, so the
// window, kalvex-calc and a stored page give the same results.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/page_data.h"
#include "worksheets/calc_result.h"

namespace kalvex {

// FilterTypeTCombobox, FreqUnitsTComboBox and DisplayModeTComboBox, in their orders.
enum class FilterType { Butterworth = 0, Chebyshev = 1 };
enum class FrequencyUnit { Hz = 0, RadPerSec = 1 };
enum class PoleDisplay { SPlane = 0, OmegaQ = 1, FrequencyQ = 2 };

inline constexpr int kLowPassMinOrder = 1;
inline constexpr int kLowPassMaxOrder = 20;
// The response is evaluated at this many frequencies, evenly spaced on the logarithmic axis.
inline constexpr int kSweepPoints = 601;

// A feature of a transfer function: a real pole or zero at re, or a pole or zero pair at
// re +- j im (re < 0 for the poles of a stable filter).  An unknown feature shows "?".
enum class FeatureKind { None = 0, RealPole = 1, RealZero = 2, PolePair = 3, ZeroPair = 4 };

struct TCustomFeature {
  double re = 0.0;  // rad/s
  double im = 0.0;  // rad/s, >= 0 for a pair
  bool unknown = false;
  FeatureKind kind = FeatureKind::None;
};

// "Real Pole", "Real Zero", "Pole Pair", "Zero Pair"; "" for None.
std::string_view featureKindName(FeatureKind kind);
bool isPair(const TCustomFeature& feature);
// The natural frequency in rad/s: |re| for a real feature, sqrt(re^2 + im^2) for a pair.
double featureOmega0(const TCustomFeature& feature);
// The pair's quality factor -omega0 / (2 re); 0 for a real feature.
double featureQ(const TCustomFeature& feature);

// The poles and the gain that makes the response 0 dB at 0.001 of the corner frequency.  The gain
// is kept as its decimal logarithm, so that a high order at a high frequency never overflows.
struct TFeatureList {
  std::vector<TCustomFeature> features;
  double log10Gain = 0.0;
};

// Butterworth poles of order n on the circle of radius omegaC (rad/s): the real pole first for an
// odd order, then the pairs from the lowest Q to the highest.
std::vector<TCustomFeature> butterworthPoles(int order, double omegaC);
// Chebyshev (type I) poles for a pass-band ripple in dB, the ripple band ending at omegaC.
std::vector<TCustomFeature> chebyshevPoles(int order, double rippleDb, double omegaC);

// The decimal logarithm of the gain that makes |H(j omega)| = 1.
double normalisingLog10Gain(const std::vector<TCustomFeature>& features, double omega);

// The response at omega (rad/s): 20 log10 |H| and arg H in degrees (-180, 180].
struct ResponsePoint {
  double frequency = 0.0;  // in the worksheet's unit
  double magnitudeDb = 0.0;
  double phaseDeg = 0.0;
};
ResponsePoint responseAt(const TFeatureList& list, double omega);

// The table of features: a header row ("", "Type", then "sigma" and "j omega", "Wo" and "Q", or
// "Fo" and "Q") and one row per feature (number from 1, kind name, two values).  Frequencies in
// the engineering format with 11 digits; Q as a plain number with 11 significant digits.
using PoleGridRow = std::array<std::string, 4>;
std::vector<PoleGridRow> poleGrid(const std::vector<TCustomFeature>& features, PoleDisplay display);

// The sweep in the worksheet's unit.
struct SweepLimits {
  double lower = 1.0;
  double upper = 10.0;
};
// From the features: two decades above the highest natural frequency and two below the lowest,
// at most six decades.  Each decade is that of the value rounded to 12 significant digits, so a
// natural frequency of 999.9999999999999 counts as 1000.
SweepLimits autoSweepLimits(const std::vector<TCustomFeature>& features, FrequencyUnit unit);
// kSweepPoints points from lower to upper.
std::vector<ResponsePoint> sweepResponse(const TFeatureList& list, SweepLimits limits,
                                         FrequencyUnit unit);
// The bottom axis label of a tick: the value in the engineering format with 2 digits when it is
// a whole power of ten, else "" (an unlabelled tick).
std::string decadeLabel(double value);

// The inputs of one stage tab: the sub-tab shown (0 MFB, 1 State Variable, 2 RLC) and its six
// fields.  The defaults are those of a new stage.
struct StageInputs {
  int topology = 0;
  std::string mfbC2 = "1n0";  // MFB_C2TEdit
  std::string mfbC5 = "1n0";  // MFB_C5TEdit
  std::string mfbHo = "1";    // MFB_HoTEdit, the pass-band gain
  std::string svC = "1n0";    // StateVariable_CTEdit
  std::string svR = "50K";    // StateVariable_RTEdit
  std::string rlcC = "1n0";   // RLC_CTEdit
};

// Every input of the worksheet; the defaults are a new page's.
struct LowPassRequest {
  FilterType type = FilterType::Butterworth;
  std::string ripple = "1";     // RippleTEdit, dB
  int order = 2;                // OrderTUpDown
  std::string frequency = "1";  // FreqTEdit, corner frequency in `units`
  FrequencyUnit units = FrequencyUnit::Hz;
  bool autoScale = true;
  std::string lowerFrequency = "1";  // LowerFreqTEdit
  std::string upperFrequency = "1";  // UpperFreqTEdit
  PoleDisplay display = PoleDisplay::FrequencyQ;
  std::vector<StageInputs> stages;  // one per stage tab, as stored
  int activeTab = 0;                // 0 Bode, 1 Poles, 2.. the stage tabs
};

// "Corner Freq (Hz)" or "Corner Freq (rad/sec)".
std::string cornerFrequencyCaption(FrequencyUnit unit);

// A recalculation of the worksheet.  It stops silently (BlankField) on a corner frequency or
// ripple that is not a number, and with a message (Error) on an unreadable manual sweep limit or a
// value that gives no filter; then nothing but `upperFieldText` is to be shown.
struct LowPassResult {
  CalcStop stop;
  // The manual upper limit rewritten as 10 x lower when it was not above the lower one.
  std::optional<std::string> upperFieldText;
  TFeatureList list;
  PoleDisplay display = PoleDisplay::FrequencyQ;
  FrequencyUnit units = FrequencyUnit::Hz;
  std::vector<PoleGridRow> grid;
  SweepLimits sweep;
  std::vector<ResponsePoint> response;
  std::string foot;  // a line naming the filter, under the chart
};

LowPassResult calculateLowPass(const LowPassRequest& request);

// The response as CSV: a header line and one line per point.
std::string lowPassSeriesCsv(const LowPassResult& result);

// --- Stages ---

// The multiple-feedback stage: R1 from the input to node A, C2 from node A to ground, R4 from
// node A to the output, R3 from node A to the inverting input, C5 from the output to the inverting
// input; gain -R4/R1.  Farads and ohms.
struct MfbDesign {
  double c2 = 0, c5 = 0, ho = 0;
  double r1 = 0, r3 = 0, r4 = 0;
};
// The state-variable stage: a summing amplifier (R6 from its output and R5 from the low-pass
// output to its inverting input; the input through R3, the band-pass output through R4 and R7 to
// ground on its non-inverting input) and two integrators (R1 with C1, R2 with C2).  r7 = 0: none.
struct StateVariableDesign {
  double c = 0, r = 0;
  double r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0, r6 = 0, r7 = 0;
  double c1 = 0, c2 = 0;
};
// The passive stage: R1 (a real pole) or L1 in series, C1 to ground and, for a pair, the load R1
// across C1; followed by a buffer.
struct RlcDesign {
  bool realPole = false;
  double c1 = 0, r1 = 0, l1 = 0;
};

// What a stage's components give: natural frequency (rad/s), Q (0 for a real pole) and the
// pass-band gain (its magnitude).
struct StageResponse {
  double omega0 = 0, q = 0, gain = 0;
};
StageResponse mfbResponse(const MfbDesign& design);
StageResponse stateVariableResponse(const StateVariableDesign& design);
StageResponse rlcResponse(const RlcDesign& design);

// The computed components rounded to the nearest E24 value (the chosen ones kept).
MfbDesign nearestE24(const MfbDesign& design);
StateVariableDesign nearestE24(const StateVariableDesign& design);
RlcDesign nearestE24(const RlcDesign& design);

// One drawn component: its name on the schematic and its value text ("4.700 nF", "1.125 k Ohms").
struct ComponentText {
  std::string name;
  std::string value;
};

// One sub-tab of a stage: the components to draw, the stage's pass-band gain, the line on what
// the nearest E24 values give, and a warning when the values are out of range (then no
// components).
struct StageDesignTexts {
  std::vector<ComponentText> components;
  std::string gain;
  std::string check;
  std::string warning;
};

// A stage designed for its pole (the pole's own display mode names the description's unit).
struct StageDesign {
  std::array<std::string, 2> description;
  bool pair = false;   // MFB and State Variable exist only for a pole pair
  StageInputs fields;  // the field texts after lenient reading and the E12 rewrite of C2
  MfbDesign mfb;
  StateVariableDesign stateVariable;
  RlcDesign rlc;
  StageDesignTexts mfbTexts, stateVariableTexts, rlcTexts;
};

// The two description lines of a pole in a display mode.
std::array<std::string, 2> stageDescription(const TCustomFeature& pole, PoleDisplay display);

// Designs the sub-tabs of a stage: all three, or only `topology` (the one shown, on Enter).
// Field texts that do not read as a positive number are replaced ("1", the RLC capacitor "1n0").
StageDesign designStage(const TCustomFeature& pole, PoleDisplay display, const StageInputs& inputs,
                        std::optional<int> topology = std::nullopt);

// Inputs and results for the clipboard and the printer; `stages` holds the design of each stage.
WorksheetReport lowPassReport(const LowPassRequest& request, const LowPassResult& result,
                              const std::vector<StageDesign>& stages);

// The page data of the worksheet (class TLowPassForm) and back: a stored order is clamped to
// 1..20; the stored stage groups are all kept (the window applies as many as it has tabs).
PageContent lowPassPageContent(const LowPassRequest& request);
LowPassRequest lowPassRequestFromPage(const PageContent& content);

}  // namespace kalvex
