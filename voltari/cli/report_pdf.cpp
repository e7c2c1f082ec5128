// The PDF writer of the grade report, on libharu.  Helvetica with WinAnsiEncoding takes the
// Windows-1252 texts of the records as they are.
#include "cli/report_pdf.h"

#include <hpdf.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace voltari {
namespace {

struct PdfErrors {
  std::string text;
};

void onPdfError(HPDF_STATUS error, HPDF_STATUS detail, void* data) {
  auto* errors = static_cast<PdfErrors*>(data);
  if (errors->text.empty()) {
    char code[64];
    std::snprintf(code, sizeof code, "PDF library error 0x%04X (detail %u)",
                  static_cast<unsigned>(error), static_cast<unsigned>(detail));
    errors->text = code;
  }
}

}  // namespace

ReportPdfResult writeReportPdf(const std::vector<GradeReportRow>& rows, const std::string& path,
                               int fontPoints) {
  ReportPdfResult result;
  PdfErrors errors;
  HPDF_Doc pdf = HPDF_New(onPdfError, &errors);
  if (pdf == nullptr) {
    result.error = "cannot start a PDF document";
    return result;
  }
  HPDF_Font font = HPDF_GetFont(pdf, "Helvetica", "WinAnsiEncoding");
  // A4 in points.
  constexpr double kPageWidth = 595.276;
  constexpr double kPageHeight = 841.89;
  const double size = fontPoints;
  ReportMetrics metrics{kPageWidth, kPageHeight, size, 0};
  if (font != nullptr) {
    metrics.xWidth = HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>("x"), 1).width *
                     size / 1000.0;
  }
  const double ascentPerPoint = font != nullptr ? HPDF_Font_GetAscent(font) / 1000.0 : 0.7;

  const std::vector<ReportPage> pages = layoutGradeReport(rows, metrics);
  for (const ReportPage& texts : pages) {
    if (!errors.text.empty()) break;
    HPDF_Page page = HPDF_AddPage(pdf);
    HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(kPageWidth));
    HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(kPageHeight));
    HPDF_Page_BeginText(page);
    for (const ReportText& t : texts) {
      const double points = t.large ? 2 * size : size;
      HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(points));
      // PDF places the baseline, counting upwards from the bottom of the page.
      const double baseline = kPageHeight - t.top - ascentPerPoint * points;
      HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(t.x), static_cast<HPDF_REAL>(baseline),
                        t.text.c_str());
    }
    HPDF_Page_EndText(page);
  }
  const std::string temporary = path + ".tmp";
  if (errors.text.empty() && HPDF_SaveToFile(pdf, temporary.c_str()) != HPDF_OK) {
    // A file that cannot be opened is the usual case (a missing folder, no permission); the
    // library then gives the system's error number as its detail.
    errors.text = "cannot write " + path;
    if (HPDF_GetError(pdf) == HPDF_FILE_OPEN_ERROR) {
      errors.text += std::string(": ") + std::strerror(static_cast<int>(HPDF_GetErrorDetail(pdf)));
    }
  }
  HPDF_Free(pdf);
  std::error_code fsError;
  if (errors.text.empty()) {
    std::filesystem::rename(temporary, path, fsError);
    if (fsError) errors.text = "cannot write " + path + ": " + fsError.message();
  }
  if (!errors.text.empty()) {
    std::filesystem::remove(temporary, fsError);
    result.error = errors.text;
    return result;
  }
  result.pages = pages.size();
  return result;
}

}  // namespace voltari
