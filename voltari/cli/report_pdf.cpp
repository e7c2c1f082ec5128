// The PDF writer of the grade report, on libharu.  Helvetica with WinAnsiEncoding takes the
// Windows-1252 texts of the records as they are.
#include "cli/report_pdf.h"

#include <hpdf.h>

#include <cstdio>

namespace voltari {
namespace {

struct PdfErrors {
  std::string text;
};

void onPdfError(HPDF_STATUS error, HPDF_STATUS detail, void* data) {
  auto* errors = static_cast<PdfErrors*>(data);
  // Reading the finished document back ends with this "error" at its last byte.
  if (error == HPDF_STREAM_EOF) return;
  if (errors->text.empty()) {
    char code[64];
    std::snprintf(code, sizeof code, "PDF library error 0x%04X (detail %u)",
                  static_cast<unsigned>(error), static_cast<unsigned>(detail));
    errors->text = code;
  }
}

}  // namespace

ReportPdfResult reportPdf(const std::vector<GradeReportRow>& rows, int fontPoints) {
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
  // The document is kept in memory; the caller writes it where it belongs.
  if (errors.text.empty() && HPDF_SaveToStream(pdf) == HPDF_OK) {
    result.bytes.resize(HPDF_GetStreamSize(pdf));
    HPDF_UINT32 length = static_cast<HPDF_UINT32>(result.bytes.size());
    const HPDF_STATUS read =
        HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE*>(result.bytes.data()), &length);
    if (read != HPDF_OK && read != HPDF_STREAM_EOF && errors.text.empty()) {
      errors.text = "cannot read the PDF document back";
    }
    result.bytes.resize(length);
  }
  HPDF_Free(pdf);
  if (!errors.text.empty()) {
    result.error = errors.text;
    result.bytes.clear();
    return result;
  }
  result.pages = pages.size();
  return result;
}

}  // namespace voltari
