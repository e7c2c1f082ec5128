// The single-layer inductor worksheet: designs an air-cored solenoid for a wanted inductance
// (turns and whole-turn length for a given wire, or a real wire for a given length) and analyses a
// given coil.  The coil model is a current-sheet formula with corrections for the round wire and
// its pitch, a self-capacitance fit for the self-resonant frequency and a fit for the unloaded Q.
// Lengths inside the model are in inches; the fields may be in millimetres.
//
// The calculation works on the field texts exactly as typed, so the window, kalvex-calc and a
// stored page all give the same results and messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/page_data.h"
#include "worksheets/calc_result.h"

namespace kalvex {

// The wire systems of the "Wire Sizes" group, in its order.
enum class WireSystem { Swg = 0, Awg = 1, StandardMm = 2, ExactMm = 3 };
// The length units of the "Units" group, in its order.
enum class LengthUnit { Inches = 0, Millimetres = 1 };

inline constexpr double kInchesPerMm = 0.039370078740157480;
inline constexpr double kMmPerInch = 25.4;
// Winding pitch = wire diameter x this factor: the wire fills 70 % of the winding length.
inline constexpr double kPitchFactor = 1.4285714285714286;

// Wire diameters in inches (single precision as tabled): SWG gauge 1..50 at index g - 1, AWG gauge
// 0..46 at index g; the standard millimetre sizes in millimetres, descending.
inline constexpr int kSwgFirst = 1, kSwgLast = 50, kAwgLast = 46, kStandardMmCount = 12;
float swgDiameterIn(int gauge);
float awgDiameterIn(int gauge);
float standardMmSize(int index);

// The model, all lengths in inches:
// inductance in henries of `turns` turns (need not be whole) on a former of diameter formDiamIn,
// winding length lengthIn, wire diameter wireDiamIn.
double coilInductanceH(double turns, double formDiamIn, double lengthIn, double wireDiamIn);
// Self-resonant frequency in hertz of a coil of inductanceH.
double selfResonantFrequencyHz(double inductanceH, double wireDiamIn, double formDiamIn,
                               double lengthIn);
// Q at frequencyHz, falling to 0 at the self-resonant frequency and below 0 above it.
double coilQ(double frequencyHz, double srfHz, double wireDiamIn, double formDiamIn,
             double lengthIn);

// A wire field's number turned into a diameter: the gauge or size kept (SWG 1..50, AWG 0..46, the
// largest standard size not above the number) and the text the field is rewritten with (none for
// exact millimetres).
struct WireSize {
  double diameterIn = 0.0;
  std::optional<std::string> fieldText;
};
WireSize wireSizeOf(WireSystem system, double number);

// The wire field's text after its up or down spin button: the next gauge or standard size, or 0.1
// mm more or less.  A text that is not a number is returned unchanged.
std::string spinWireText(WireSystem system, std::string_view text, bool up);

// Captions that depend on the groups: "Wire Size (AWG)", "Wire Diameter (mm)", ...; "inches", "mm".
std::string inductorWireCaption(WireSystem system);
std::string inductorUnitName(LengthUnit units);

// Every input of the window: the option groups, the design tab's choice of input field, and the
// texts of the fields.  The defaults are those of a new page.
struct InductorRequest {
  int tab = 0;                             // TabbedNotebook1: 0 design, 1 analyse
  bool wireIsInput = false;                // design: the wire field is the input, length computed
  WireSystem wireSizes = WireSystem::Awg;  // WireSizesTRadioGroup
  LengthUnit units = LengthUnit::Inches;   // UnitsTRadioGroup
  // Design tab: wanted inductance in microhenries, former diameter, wire, length (in `units`),
  // frequency for Q in megahertz.
  std::string inductance = "55";
  std::string formDiamD = "0.5";
  std::string wireDiamD = "22";
  std::string lengthD = "1";
  std::string qFrequD = "7";
  // Analyse tab: former diameter, wire, length, turns, frequency for Q.
  std::string formDiamA = "1";
  std::string wireDiamA = "24";
  std::string lengthA = "1";
  std::string turnsA = "35";
  std::string qFrequA = "10";
};

// The design tab's label texts ("" where nothing is shown).  The self-resonant frequency and Q
// describe the wanted inductance at the length before the whole-turn adjustment.
struct InductorDesignResult {
  bool wireDiameterShown = false;            // "Wire Diameter =" shows: the length is the input
  std::string adjustedLength;                // LengthTLabelD, in the length unit
  std::string turns;                         // TurnsTLabelD
  std::string wireDiameter;                  // WireDiamTLabelD, "22 AWG", " 0.560 mm"
  std::string resonance;                     // ResonanceTLabelD
  std::string q;                             // QTLabelD
  std::string warning;                       // WarningTLabelD
  std::optional<std::string> wireFieldText;  // WireDiamTEditD rewritten by the wire reading
  CalcStop stop;
};

// The analyse tab's label texts.
struct InductorAnalyseResult {
  std::string inductance;                    // InductanceTLabelA
  std::string resonance;                     // ResonanceTLabelA
  std::string q;                             // QTLabelA
  std::string warning;                       // WarningTLabelA
  std::optional<std::string> wireFieldText;  // WireDiamTEditA rewritten by the wire reading
  CalcStop stop;
};

InductorDesignResult calculateInductorDesign(const InductorRequest& request);
InductorAnalyseResult calculateInductorAnalyse(const InductorRequest& request);

// The texts of each tab with their captions and kalvex-calc keys, in the window's order.
std::vector<ResultText> inductorDesignTexts(const InductorDesignResult& result);
std::vector<ResultText> inductorAnalyseTexts(const InductorAnalyseResult& result);

// Inputs and results of both tabs for the clipboard and the printer.
WorksheetReport inductorReport(const InductorRequest& request, const InductorDesignResult& design,
                               const InductorAnalyseResult& analyse);

// The page data of the worksheet (class TInductorForm) and back; an option stored as "none" reads
// as the group's default.
PageContent inductorPageContent(const InductorRequest& request);
InductorRequest inductorRequestFromPage(const PageContent& content);

}  // namespace kalvex
