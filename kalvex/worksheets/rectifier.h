// The rectifier worksheet's calculation: a mains transformer, rectifier diodes and a
// capacitor-input filter simulated in the time domain from switch-on, 200 steps per supply cycle,
// until the RMS transformer current settles.  Four circuits (half wave, bridge, centre tapped,
// full-wave doubler), the diode table and model, the field reading of the window, the report text,
// the waveforms as CSV and the page data of the worksheet.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "project/page_data.h"
#include "worksheets/calc_result.h"

namespace kalvex {

// Circuit index, as the circuit tabs are ordered.
enum class RectifierCircuit { HalfWave = 0, Bridge = 1, CentreTapped = 2, Doubler = 3 };

// The circuit name used in the report ("Half Wave", "Bridge", "Centre Tapped", "Fullwave Doubler").
std::string_view rectifierCircuitName(RectifierCircuit circuit);

// One row of the diode table.  The model's forward voltage at a current I >= 0 is
//   Vd(I) = 0.025 V * (2 - A/(A + I)) * ln(I/Is + 1) + I*Rd,
// an emission coefficient that moves from 1 at small currents to 2 at large ones (halfway at A).
struct RectifierDiode {
  std::string_view name;
  double halfwayAmps;     // A
  double saturationAmps;  // Is
  double bulkOhms;        // Rd
};

// The 15 diodes of the worksheet's list, in list order.  The values are those of single-precision
// numbers, as the table has always stored them.
const std::array<RectifierDiode, 15>& rectifierDiodes();

// Forward voltage in volts of a diode at `amps` >= 0.
double diodeForwardVolts(const RectifierDiode& diode, double amps);

// The worksheet's inputs as the user typed them, with the notebook page, circuit tab and diode
// choice: what its page data stores.  The defaults are those of a new worksheet.
struct RectifierRequest {
  int notebookPage = 0;  // 0 Schematic, 1 Values, 2 Results, 3 Report
  int circuitTab = 1;    // RectifierCircuit index
  int diode = 0;         // row of rectifierDiodes(), -1 when none is selected
  std::string primaryVolts = "240";
  std::string primaryOhms = "50";
  std::string secondaryVolts = "12";
  std::string secondaryOhms = "0.51";
  std::string leakage = "0";
  std::string microfarads = "5000";
  std::string esr = "0.1";
  std::string loadAmps = "1";
  std::string seriesOhms = "0";
  std::string frequency = "50";
};

// The inputs read as numbers, in SI units: volts RMS, ohms, henries, farads, amperes, hertz.
struct RectifierValues {
  RectifierCircuit circuit = RectifierCircuit::Bridge;
  double primaryVolts = 240;    // Vp, RMS supply
  double primaryOhms = 50;      // Rp, primary winding
  double secondaryVolts = 12;   // Vs, RMS at no load (centre tapped: one half)
  double secondaryOhms = 0.51;  // Rsec (centre tapped: one half)
  double leakageHenries = 0;    // Lk, referred to the secondary
  double capacitanceFarads = 5000e-6;
  double esrOhms = 0.1;
  int diode = 0;  // row of rectifierDiodes()
  double loadAmps = 1;
  double seriesOhms = 0;  // Rs, extra series resistance
  double frequencyHz = 50;
};

// A simulation that cannot run or cannot solve a step.  The message is shown as it stands.
class RectifierError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The values read, the results of the final (settled) cycle, and the waveforms from switch-on.
// After a stop only `stop` (and the values read before it) mean anything.
// How a calculation ends early: a blank field (nothing is said, the report and charts stay
// empty), a field that is not a number ("number needed !" in an information box, the field
// focused on the "Values" page), or an error for the general error display ("Selection needed !"
// with the field `DiodeTComboBox`; a zero or negative frequency, capacitance, voltage or
// resistance, with no field).
struct RectifierResult {
  CalcStop stop;
  RectifierValues values;
  double sourcePeakVolts = 0;      // Vpk = Vs * sqrt(2)
  double turnsRatio = 0;           // n = Vs / Vp
  double totalOhms = 0;            // Rtot = Rp*n^2 + Rsec + Rs, seen from the secondary
  int cycles = 0;                  // simulated cycles, the final one included
  double secondaryRmsAmps = 0;     // transformer secondary RMS current (centre tapped: per half)
  double capacitorRmsAmps = 0;     // capacitor ripple RMS current
  double diodeWatts = 0;           // mean dissipation per diode
  double diodePeakAmps = 0;        // peak repetitive diode current
  double seriesResistorWatts = 0;  // mean dissipation in Rs
  double outputDcVolts = 0;        // mean output voltage
  double outputPeakVolts = 0;      // highest output voltage (ripple peak)
  double outputMinimumVolts = 0;   // lowest output voltage (ripple minimum)
  // One point per time step since switch-on: time in ms, rectified current in A, output voltage.
  std::vector<double> timeMs;
  std::vector<double> currentAmps;
  std::vector<double> outputVolts;
};

// Reads the fields in the window's order (Vp, Rp, Vs, Rsec, Lk, C in microfarads, ESR, the diode,
// then Iload, Rs, f) into `values`; the first blank or bad field, or a missing diode, stops.
CalcStop readRectifierRequest(const RectifierRequest& request, RectifierValues& values);

// Runs the simulation of values already read.  Throws RectifierError for inputs that leave it
// undefined and when a step has no solution.
RectifierResult simulateRectifier(const RectifierValues& values);

// The whole recalculation of the worksheet: reads the texts, then simulates; every way of
// stopping comes back in `stop`.
RectifierResult calculateRectifier(const RectifierRequest& request);

// The report lines (tabs included) of a completed calculation, as the report page shows them;
// none after a stop.
std::vector<std::string> rectifierReport(const RectifierResult& result);

// The results of the report with their kalvex-calc keys and the report's captions: the circuit,
// the diode, the cycles simulated, the component ratings and the output voltage.  After a stop
// every text is empty.
std::vector<ResultText> rectifierResultTexts(const RectifierResult& result);

// The inputs and results for the clipboard and the printed page: the design values (as the
// report words them, or as typed when the calculation stopped), the component ratings, the output
// voltage and the message of a stop.
WorksheetReport rectifierWorksheetReport(const RectifierRequest& request,
                                         const RectifierResult& result);

// The waveforms as CSV: a header line, then one line per time step (time in ms, current in A,
// output voltage in V), with "." as decimal separator.
std::string rectifierSeriesCsv(const RectifierResult& result);

// The page data of the worksheet (integers notebook page, circuit tab, diode, then the input
// texts) and back; values out of range are already replaced by their defaults in `content`.
PageContent rectifierPageContent(const RectifierRequest& request);
RectifierRequest rectifierRequestFromPage(const PageContent& content);

}  // namespace kalvex
