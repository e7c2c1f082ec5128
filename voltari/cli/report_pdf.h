// The grade report as a PDF file, laid out as the program prints it, for instructors who keep
// grades outside the program.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "grades/grade_report.h"

namespace voltari {

struct ReportPdfResult {
  std::optional<std::string> error;  // why the file could not be written
  std::size_t pages = 0;
};

// Writes the rows as an A4 report in Helvetica of `fontPoints` points to `path` (through a
// temporary file renamed into place).
ReportPdfResult writeReportPdf(const std::vector<GradeReportRow>& rows, const std::string& path,
                               int fontPoints);

}  // namespace voltari
