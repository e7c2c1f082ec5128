// The worksheet table of kalvex-calc and the helpers its entries share.
#include "cli/calc_worksheets.h"

#include <algorithm>

#include "worksheets/rectifier.h"

namespace kalvex {

namespace {

// The rectifier's options, with the rows of its diode list.
std::string rectifierHelp() {
  // The descriptions start at column 32, as in the other worksheets' help, so --help lines up
  // across worksheets.
  std::string help =
      "  --circuit half-wave|bridge|centre-tapped|doubler  the circuit (bridge)\n"
      "  --primary-volts TEXT          supply volts, RMS (240)\n"
      "  --primary-ohms TEXT           primary winding resistance in ohms (50)\n"
      "  --secondary-volts TEXT        no-load secondary volts, RMS; centre tapped: one half (12)\n"
      "  --secondary-ohms TEXT         secondary winding resistance in ohms; centre tapped: one\n"
      "                                half (0.51)\n"
      "  --leakage TEXT                leakage inductance referred to the secondary in H (0)\n"
      "  --microfarads TEXT            filter capacitor in uF (5000)\n"
      "  --esr TEXT                    the capacitor's ESR in ohms (0.1)\n"
      "  --load-amps TEXT              load current in A (1)\n"
      "  --rs TEXT                     extra series resistance in ohms (0)\n"
      "  --frequency TEXT              supply frequency in Hz (50)\n"
      "  --diode N|none                row of the diode list (0):\n";
  const auto& diodes = rectifierDiodes();
  // One-digit indices get one more leading space than two-digit ones, so the diode names line up
  // in a single column for up to 100 rows.
  for (std::size_t i = 0; i < diodes.size(); ++i) {
    help +=
        (i < 10 ? "                                   " : "                                  ") +
        std::to_string(i) + "  " + std::string(diodes[i].name) + "\n";
  }
  help += "  --series prints the waveforms from switch-on as CSV: time_ms,current_a,output_v\n";
  return help;
}

}  // namespace

// kRectifierHelp is a function-local static built before the table. The table's help field is a
// string_view into it, so the string must exist first and live as long as the table; as a static
// it lasts until exit. Both statics are built once, on the first call. run() and computePage()
// take the first entry whose name or className matches, and helpText() lists the entries in this
// order. A trailing true sets hasSeries, which only lowpass, rectifier and curve-fit have; the
// rest keep the default false and reject --series.
const std::vector<CalcWorksheet>& calcWorksheets() {
  static const std::string kRectifierHelp = rectifierHelp();
  static const std::vector<CalcWorksheet> kWorksheets = {
      {"inductor", "TInductorForm",
       "  --tab design|analyse          the tab to compute (design)\n"
       "  --wire-sizes swg|awg|mm|exact-mm  wire system (awg): SWG, AWG gauge numbers, standard\n"
       "                                or exact millimetre diameters\n"
       "  --units inches|mm             unit of former diameter and length (inches)\n"
       "  --input length|wire           design: the field given, the other one is computed\n"
       "                                (length: the wire is picked)\n"
       "  --inductance TEXT             design: wanted inductance in uH (55)\n"
       "  --form-diam TEXT              former diameter (design 0.5, analyse 1)\n"
       "  --wire TEXT                   wire gauge or diameter in mm (design 22, analyse 24)\n"
       "  --length TEXT                 winding length (1)\n"
       "  --turns TEXT                  analyse: number of turns (35)\n"
       "  --q-freq TEXT                 frequency for Q in MHz (design 7, analyse 10)\n",
       &inductorFromOptions, &inductorFromPage},
      {"lowpass", "TLowPassForm",
       "  --type butterworth|chebychev  filter type (butterworth)\n"
       "  --order N                     order 1..20 (2)\n"
       "  --freq TEXT                   corner frequency in --units, SI letters allowed (1)\n"
       "  --ripple TEXT                 chebychev: pass-band ripple in dB (1)\n"
       "  --units hz|rad                unit of the corner frequency and the sweep (hz)\n"
       "  --sweep auto|manual           sweep limits from the poles, or --lower and --upper\n"
       "                                (auto)\n"
       "  --lower TEXT, --upper TEXT    manual sweep limits (1, 1; upper <= lower becomes\n"
       "                                10 x lower)\n"
       "  --display s|wq|fq             pole table: sigma and j omega, Wo and Q, or Fo and Q (fq)\n"
       "  --mfb-c2, --mfb-c5, --mfb-ho TEXT  every stage's MFB C2, C5 and gain (1n0, 1n0, 1)\n"
       "  --sv-c, --sv-r TEXT           every stage's state-variable C and R (1n0, 50K)\n"
       "  --rlc-c TEXT                  every stage's RLC capacitor (1n0)\n"
       "  --series prints the response as CSV: frequency_hz (or frequency_rad_s), magnitude_db,\n"
       "           phase_deg\n",
       &lowPassFromOptions, &lowPassFromPage, true},
      {"rectifier", "TRectifierForm", kRectifierHelp, &rectifierFromOptions, &rectifierFromPage,
       true},
      {"match", "TMatchForm",
       "  --r1 TEXT                     the higher resistance in ohms (1000); 4k7 and the like\n"
       "                                are read with their multiplier, as in every field here\n"
       "  --r2 TEXT                     the lower resistance in ohms (100)\n"
       "  --q TEXT                      loaded Q (12)\n"
       "  --freq TEXT                   frequency in Hz (1M)\n"
       "  --network tapped-c|transformer|pi|l-network|lcc-1|lcc-2|t|top-c\n"
       "                                the network the window draws (top-c); all are computed\n",
       &matchFromOptions, &matchFromPage},
      {"bias", "TBipolarBiasForm",
       "  --circuit standard|c-b|c-b-div|c-b-e|c-b-e-div|vbb|vbb-div  bias circuit (standard)\n"
       "  --series e6|e12|e24           preferred values of the spin buttons (e12)\n"
       "  --vcc TEXT  --vbb TEXT        supply voltages (10, 4; Vbb in the vbb circuits only)\n"
       "  --rb1 TEXT  --rb2 TEXT        base resistors in ohms (8200, 4700; Rb2 in the divider\n"
       "                                circuits only)\n"
       "  --rc TEXT  --re TEXT          collector and emitter resistors in ohms (1000, 470; Re\n"
       "                                not in c-b and c-b-div)\n"
       "  --vbe TEXT  --hfe TEXT        base-emitter voltage and current gain (0.7, 100)\n",
       &biasFromOptions, &biasFromPage},
      {"attenuator", "TAttenuatorForm",
       "  --attenuation TEXT            attenuation of each section in dB (10)\n"
       "  --r0 TEXT                     characteristic resistance in ohms (50)\n",
       &attenuatorFromOptions, &attenuatorFromPage},
      {"gate-osc", "TGateOscForm",
       "  --frequency TEXT              wanted frequency in Hz (1000; 32k and the like)\n"
       "  --capacitor auto|manual       capacitor picked from E6, or given (auto)\n"
       "  --capacitance TEXT            manual: the capacitor in farads (10e-9; 10n)\n"
       "  --family 4000|hc              gate family: 74C or 4000 series, 74HC and faster (4000)\n",
       &gateOscFromOptions, &gateOscFromPage},
      {"lcr", "TLCRForm",
       "  Give the known quantities (two or three); the others are calculated where the first\n"
       "  rule whose quantities are all given allows (`rule`, none: nothing is calculated).\n"
       "  --frequency TEXT  --c TEXT  --l TEXT   frequency in Hz, C in farads, L in henries\n"
       "  --x TEXT                      reactance of L or C at resonance in ohms\n"
       "  --rp TEXT  --rs TEXT  --q TEXT  parallel and series loss resistance in ohms, Q\n",
       &lcrFromOptions, &lcrFromPage},
      {"series-parallel", "TSerParForm",
       "  Give the frequency and a series or a parallel pair; the other pair is calculated.\n"
       "  --frequency TEXT              frequency in Hz\n"
       "  --rs TEXT  --cs TEXT  --ls TEXT  --xs TEXT  series R, C, L or X (ohms, farads, henries)\n"
       "  --rp TEXT  --cp TEXT  --lp TEXT  --xp TEXT  parallel R, C, L or X\n",
       &seriesParallelFromOptions, &seriesParallelFromPage},
      {"path-loss", "TPathLossForm",
       "  Give the known quantities of a free-space line-of-sight link; the others are calculated\n"
       "  where the first rule whose quantities are all given allows (c = 3e8 m/s, Z0 = 376.9911).\n"
       "  --tx-watts TEXT  --tx-dbm TEXT  transmit power in W or dBm\n"
       "  --tx-gain TEXT                transmit antenna gain in dBi (0)\n"
       "  --path-length TEXT            path length in m\n"
       "  --frequency TEXT              frequency in Hz\n"
       "  --field-strength TEXT         field strength at the receiver in V/m\n"
       "  --power-density TEXT          power density at the receiver in W/m2\n"
       "  --rx-gain TEXT                receive antenna gain in dBi (0)\n"
       "  --rx-area TEXT                receive antenna effective area in m2\n"
       "  --rx-watts TEXT  --rx-dbm TEXT  power available at the receive terminals in W or dBm\n",
       &pathLossFromOptions, &pathLossFromPage},
      {"noise-power", "TNoisePwrForm",
       "  Give the known quantities; the others are calculated where the first rule whose\n"
       "  quantities are all given allows (noise power k T B with k = 1.380622e-23 J/K).\n"
       "  --watts TEXT  --dbm TEXT      power in W or dBm\n"
       "  --volts TEXT                  RMS volts the resistance delivers into a matched load\n"
       "  --resistance TEXT             resistance in ohms\n"
       "  --bandwidth TEXT              noise bandwidth in Hz\n"
       "  --temperature TEXT            temperature in K (room temperature: 298)\n",
       &noisePowerFromOptions, &noisePowerFromPage},
      {"resistor-combinations", "TNonStandardForm",
       "  --target TEXT                 the wanted value, a plain number (1234)\n"
       "  --series e6|e12|e24           the preferred values to combine (e12)\n",
       &combinationsFromOptions, &combinationsFromPage},
      {"curve-fit", "TCurveFitForm",
       "  --order N                     order of the polynomial, 1 to 20 (4); lowered to the\n"
       "                                number of points less one\n"
       "  --point X,Y                   one line of the point list, repeated per point (a new\n"
       "                                page's seven points when neither this nor a file is given)\n"
       "  --points-file FILE            the point list from a file, one x,y line each (- is\n"
       "                                standard input); at most 100 points\n"
       "  --series prints the points and the curve as CSV: series,x,y (series point or curve)\n",
       &curveFitFromOptions, &curveFitFromPage, true},
  };
  return kWorksheets;
}

// Every key gets the prefix and a dot, so prefix "match" gives "match.status", "match.field" and
// so on. Status is "warning" only when nothing stopped and a "warning" text is present and
// non-empty; an empty warning text still gives "ok". Field and message follow only for a stop, and
// then every text is added, the warning text included. A blank field maps to kCalcOk while a bad
// number or an error maps to kCalcStopped, which matches the documented exit codes.
int addResults(CalcOutput& out, std::string_view prefix, const std::vector<ResultText>& texts,
               const CalcStop& stop) {
  const std::string key = std::string(prefix) + ".";
  // Only the first text keyed "warning" is looked at.
  const auto warning = std::find_if(texts.begin(), texts.end(),
                                    [](const ResultText& t) { return t.key == "warning"; });
  const bool warned = warning != texts.end() && !warning->text.empty();
  switch (stop.kind) {
    case CalcStop::Kind::None:
      out.add(key + "status", warned ? "warning" : "ok");
      break;
    case CalcStop::Kind::BlankField:
      out.add(key + "status", "blank");
      break;
    case CalcStop::Kind::BadNumber:
      out.add(key + "status", "bad_number");
      break;
    case CalcStop::Kind::Error:
      out.add(key + "status", "error");
      break;
  }
  if (stop.stopped()) {
    out.add(key + "field", stop.field);
    out.add(key + "message", std::string(stopMessage(stop)));
  }
  // Texts are added in the order the worksheet returns them, and jsonText keeps that order inside
  // the object.
  for (const ResultText& text : texts) out.add(key + text.key, text.text);
  return stop.kind == CalcStop::Kind::BadNumber || stop.kind == CalcStop::Kind::Error ? kCalcStopped
                                                                                      : kCalcOk;
}

// The value is the following argument taken as it is, even when it starts with "--":
// {"--r1","--q"} sets r1 to "--q". {"--r1","4k7","--q","12"} gives [("r1","4k7"), ("q","12")].
// Repeats are all kept in order, and an empty list gives an empty result. A bare "--" leaves an
// empty name, which is never listed, so it counts as unknown.
std::vector<std::pair<std::string, std::string>> parseOptions(
    const std::vector<std::string>& options, const std::vector<std::string_view>& names) {
  std::vector<std::pair<std::string, std::string>> parsed;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const std::string& option = options[i];
    // rfind from position 0 is a prefix test for "--".
    const bool known = option.rfind("--", 0) == 0 &&
                       std::find(names.begin(), names.end(), option.substr(2)) != names.end();
    if (!known) throw UsageError("unknown option " + option);
    // Checked before the increment below, so reading the value never runs past the end.
    if (i + 1 == options.size()) throw UsageError(option + " needs a value");
    // The pre-increment consumes the value, so the loop resumes at the next option name.
    parsed.emplace_back(option.substr(2), options[++i]);
  }
  return parsed;
}

// The match is exact and case-sensitive, and the result is the position in `choices`, so each
// caller's list must follow the order of the field it sets. A miss lists the choices, as in
// "--series takes e6|e12|e24, not E12".
int choiceIndex(std::string_view option, std::string_view value,
                const std::vector<std::string_view>& choices) {
  const auto it = std::find(choices.begin(), choices.end(), value);
  if (it != choices.end()) return static_cast<int>(it - choices.begin());
  std::string list;
  for (const std::string_view choice : choices)
    list += (list.empty() ? "" : "|") + std::string(choice);
  throw UsageError("--" + std::string(option) + " takes " + list + ", not " + std::string(value));
}

}  // namespace kalvex
