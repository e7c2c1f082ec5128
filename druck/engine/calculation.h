// The pressure-drop calculation of one pipe element: velocities and Reynolds numbers, flow
// regime, friction number, resistance coefficient, pressure drop, gas compressibility correction
// and quantity.  The caller supplies the panels (or a ready request) and a roughness source and
// gets back the request, the result, the outcome as a CalcStatus, and the messages in order;
// nothing here opens a window.  What differs from element to element is described with the
// element (engine/elements); this is the sequence they all go through.
#pragma once

#include "engine/calc_status.h"
#include "engine/catalogue.h"
#include "engine/element_inputs.h"
#include "engine/medium_inputs.h"
#include "engine/messages.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace druck {

// Reynolds number below which the flow is laminar.
inline constexpr double kLaminarLimit = 2320;

// One calculation, every value in internal units.
struct CalcRequest {
  std::string mediumName;
  bool isGas = false;
  double flowM3h = 0;            // Q
  double branchFlowM3h = 0;      // Qb, elements 5.5 and 5.6
  double densityKgM3 = 0;        // ρ
  double viscosityMicroPaS = 0;  // η in 10⁻⁶ kg/(m·s)
  double pressureBar = 0;        // p1, gas only
  double temperatureInK = 0;     // T1, gas only
  double temperatureOutK = 0;    // T2, gas only
  ElementKind element;
  std::array<double, 4> v{};  // V1..V4 as the element's fields say
  double quantity = 1;        // n, 1 for gases
  int option = 0;             // the element's option; for 4.4 the surface option
  double roughnessMm = 0.1;   // k: in quiet mode the value used; otherwise filled in by the run
  double keptZeta = 0;        // quiet mode: ζ of 2.1, 2.4, 4.1, 4.4, 6.2, 7.1, 9.5 from the last
                              // normal calculation
};

struct Velocities {
  double w1 = 0;  // m/s
  double w2 = 0;  // m/s
  double dh = 0;  // hydraulic diameter, mm
  double re1 = 0;
  double re2 = 0;
};

struct CalcResult {
  double w1 = 0;  // m/s
  double w2 = 0;  // m/s
  double dh = 0;  // mm
  double re1 = 0;
  double re2 = 0;
  bool laminar = false;
  double lambda = 0;        // λ
  double zeta = 0;          // ζ of one element
  double zetaBranch = 0;    // ζb, 5.5 and 5.6
  double dpBar = 0;         // pressure drop of n elements, bar
  double dpBranchMbar = 0;  // pressure drop of the branch, mbar, 5.5 and 5.6
  double roughnessMm = 0;   // k used (turbulent elements that need the friction number)
  bool roughnessUsed = false;
  bool pressureDropFound = false;  // ζ and dp were computed (not for a laminar-only element)
  bool rejected = false;           // the result must not be added to the table
};

// Where the roughness comes from when a turbulent element needs the friction number: the
// roughness question of a normal calculation, the value of a re-calculated table column, or a
// fixed value of a script.
class RoughnessSource {
 public:
  virtual ~RoughnessSource() = default;
  // The roughness in mm, or nullopt when the user cancelled (the result is then rejected).
  virtual std::optional<double> roughnessMm(const CalcRequest& request) = 0;
  // The outcome of a run that got no roughness: Cancelled for a question the user cancelled; a
  // source that reads a typed value tells whether it could not be read or failed its check.
  virtual CalcStatus withoutRoughness() const { return CalcStatus::Cancelled; }
};

// A roughness source that always answers with the same value.
class FixedRoughness : public RoughnessSource {
 public:
  explicit FixedRoughness(double valueMm) : m_valueMm(valueMm) {}
  std::optional<double> roughnessMm(const CalcRequest&) override { return m_valueMm; }

 private:
  double m_valueMm;
};

// The roughness question's texts and its reading.
inline constexpr std::string_view kRoughnessTitle = "Roughness of pipe";
inline constexpr std::string_view kRoughnessLabel = "Roughness:";
inline constexpr std::string_view kRoughnessDefault = "0.1";
// Reads the roughness field (unit index 0 "mm", 1 "in."), in mm; nullopt with the "Incorrect
// input" message naming "Roughness:" when it cannot be read, or with the "must be bigger than
// zero" message when it is negative (0 is a smooth pipe).
std::optional<double> ReadRoughness(std::string_view text, int unitIndex, Messages& messages);

// The outcome and output of one run, with the flags it was decided from.
struct CalcOutcome {
  CalcStatus status = CalcStatus::InputError;
  bool inputsRead = false;         // every field could be read
  bool inputsValid = false;        // every check passed
  bool arithmeticFailure = false;  // a non-finite number or a negative radicand came up
  bool gasLimit = false;           // the gas pressure drop exceeded half the inlet pressure
  CalcRequest request;
  CalcResult result;
  Messages messages;

  // The result goes into the calculation table.
  bool addToTable() const { return status == CalcStatus::Added; }
};

// The velocities and Reynolds numbers of the request's element.
Velocities ComputeVelocities(const CalcRequest& request);

// Turbulent pipe friction number λ for a diameter `d` and roughness `k` (both mm): the root of
// 1/√λ + 0.868588 · ln(2.51/(Re·√λ) + 0.269·k/d) = 0, by the difference-quotient iteration from
// 0.02 (step 1e-8, stop at a change below 1e-8 or after 100 steps).  A step that would leave
// (0, 1) is replaced by bisection of the bracket known so far.  NaN when there is no root.
double FrictionNumber(double d, double re, double k);

// Run mode: a quiet run (the pressure-drop curve) shows no messages, never asks for the
// roughness (it uses request.roughnessMm) and keeps request.keptZeta for elements whose ζ comes
// from an option.
struct CalcMode {
  bool quiet = false;
};

// ζ, λ and dp for velocities already computed, with the gas correction and the quantity.
// Messages (laminar, information, gas limit, arithmetic failure) are appended unless quiet.
void ComputeZetaAndDp(CalcRequest& request, const Velocities& velocities,
                      RoughnessSource& roughness, CalcMode mode, CalcOutcome& outcome);

// Runs a calculation of a ready request: velocities, ζ and dp, gas correction, quantity; checks
// every number for finiteness.  Does not re-check the inputs (inputsRead/inputsValid are set).
CalcOutcome Calculate(const CalcRequest& request, RoughnessSource& roughness, CalcMode mode = {});

// Reads and checks the panels into a request (element inputs, then medium, then all checks).  A
// gas is one element: its quantity is taken as 1, with kGasQuantityMessage when the panel says
// more.  False with the messages when anything failed; `outcome` tells which stage stopped.
bool BuildRequest(const ElementPanel& element, const MediumPanel& medium, CalcOutcome& outcome);

// The command "Calculate pressure drop": BuildRequest, then Calculate when it succeeded.
CalcOutcome CalculatePressureDrop(const ElementPanel& element, const MediumPanel& medium,
                                  RoughnessSource& roughness);

// The note shown when a result with 2200 <= Re1 <= 2320 is added to the table.
std::optional<Message> TransitionRangeMessage(const CalcResult& result);

// A gas is calculated as one element (the correction holds for one expansion): sets the
// quantity of `panel` to "1" and returns the information message for a quantity that was above 1
// or could not be read.
std::optional<Message> CheckGasQuantity(ElementPanel& panel);

// Message texts a caller may need to recognise.
inline constexpr std::string_view kLaminarMessage =
    "The specified data result a laminar flow. A calculation is for this element only possible "
    "in the turbulent range!\nPlease enlarge the rate of flow or reduce the diameter of pipe!";
inline constexpr std::string_view kArithmeticFailureMessage =
    "The volume flow is to much to calculate the selected element!!!";
inline constexpr std::string_view kGasQuantityMessage =
    "Calculation of gases: If the quantity of elements is >1 you can get errors!\nThe program "
    "sets this value to 1!";
inline constexpr std::string_view kGasLimitMessage =
    "For the gaseous medium is the pressure drop to big for calculating.\nWhat to do? Reduce the "
    "rate of flow or enlarge the diameter or enlarge the inline pressure.";

}  // namespace druck
