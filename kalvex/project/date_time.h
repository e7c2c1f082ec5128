// Time stamps of project pages: a double counting days since 1899-12-30 00:00 in local time, the
// fraction being the time of day.
#pragma once

#include <string>

namespace kalvex {

// The current local time as such a day count.
double nowDateTime();

// Whether a stored time stamp lies within the years 1..9999 (and is finite).
bool isValidDateTime(double days);

// "YYYY-MM-DD HH:MM:SS" of a valid time stamp, "" of an invalid one.
std::string formatDateTime(double days);

// The day count of a local calendar time.
double encodeDateTime(int year, int month, int day, int hour, int minute, int second);

}  // namespace kalvex
