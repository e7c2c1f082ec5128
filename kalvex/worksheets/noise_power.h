// The noise and power worksheet: power in watts and dBm, the voltage a resistance delivers into a
// matched load (V = sqrt(W R)), and thermal noise power W = k T B for a bandwidth and temperature.
//
// Boltzmann's constant is the value of earlier versions of the worksheet, 1.380622e-23 J/K, kept
// so that stored pages give the results they always gave.
#pragma once

#include "worksheets/rule_table.h"

namespace kalvex {

// The quantities by given-bit: power in W and dBm, volts RMS, resistance in ohms, noise bandwidth
// in Hz, temperature in K.
enum NoisePowerQuantity : int { NoiseW = 0, NoiseDbm, NoiseV, NoiseR, NoiseB, NoiseT };

inline constexpr double kBoltzmann = 1.380622e-23;  // J/K
// The temperature the "Room Temp" button fills in, in kelvin.
inline constexpr const char* kRoomTemperatureText = "298";

// The worksheet (class TNoisePwrForm): six fields, 20 rules, shown with 4 digits.
const KnownCalculatedSheet& noisePowerSheet();

}  // namespace kalvex
