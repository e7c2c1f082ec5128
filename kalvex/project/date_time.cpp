// Time stamps of project pages.
#include "project/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace kalvex {
namespace {

namespace chr = std::chrono;

// Day 0 of the count is 1899-12-30; the valid range is 0001-01-01 .. 9999-12-31 23:59:59.
constexpr chr::sys_days kEpoch = chr::year{1899} / chr::December / 30;
constexpr double kFirstDay = -693593.0;
constexpr double kLastDay = 2958466.0;
constexpr double kSecondsPerDay = 86400.0;

}  // namespace

double encodeDateTime(int year, int month, int day, int hour, int minute, int second) {
  const chr::sys_days date = chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                             chr::day{static_cast<unsigned>(day)};
  return static_cast<double>((date - kEpoch).count()) +
         (hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay;
}

double nowDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return encodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec);
}

bool isValidDateTime(double days) {
  return std::isfinite(days) && days >= kFirstDay && days < kLastDay;
}

std::string formatDateTime(double days) {
  if (!isValidDateTime(days)) return {};
  // Negative counts before 1899-12-30 keep the time of day as a positive fraction of their day,
  // as the stored format does: -1.25 is 1899-12-29 06:00.
  const double wholeDays = std::trunc(days);
  long long seconds = std::llround(std::fabs(days - wholeDays) * kSecondsPerDay);
  long long dayNumber = static_cast<long long>(wholeDays);
  if (seconds >= 86400) {
    seconds -= 86400;
    dayNumber += 1;  // the next calendar day, also for counts before day 0
  }
  const chr::year_month_day date{kEpoch + chr::days{dayNumber}};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

}  // namespace kalvex
