// The grade report as a PDF file, laid out as the program prints it, for instructors who keep
// grades outside the program.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "grades/grade_report.h"

namespace voltari {

struct ReportPdfResult {
  std::optional<std::string> error;  // why the document could not be made
  std::size_t pages = 0;
  std::string bytes;  // the PDF file
};

// The rows as an A4 report in Helvetica of `fontPoints` points, as the bytes of a PDF file.
ReportPdfResult reportPdf(const std::vector<GradeReportRow>& rows, int fontPoints);

}  // namespace voltari
