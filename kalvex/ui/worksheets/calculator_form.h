// The base of every calculating worksheet window.  A worksheet builds its fields and result labels
// with addField/addResult, reads its fields into the request of its core, and shows the core's
// result; this base does the rest the same way for every worksheet:
// - a stop of the core as the user sees it: "number needed !" in an information box with the
//   focus on the field (its tab page shown first), errors through the general error display,
//   nothing for a blank field, and nothing at all while a stored page loads;
// - Enter recalculates and the arrow keys move the focus, whatever control has it;
// - a field left with Tab or the mouse can recalculate, without repeating a message the user has
//   already seen for the same text;
// - "Calculate", "Copy results" (the report as text on the clipboard) and "Print..." (the report
//   on a page, to a printer or a PDF file).
#pragma once

#include <QImage>

#include <functional>
#include <vector>

#include "ui/worksheet_form.h"
#include "worksheets/calc_result.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kalvex {

class TCalculatorForm : public TWorksheetForm {
  Q_OBJECT

 public:
  explicit TCalculatorForm(TUserDialogs& dialogs);

  // The inputs and results as the clipboard and the printer show them.
  virtual WorksheetReport report() const = 0;

  // A picture printed after the report (a chart, a schematic), under its caption (none when
  // empty, e.g. for a chart with its own title).
  struct ReportPicture {
    QString caption;
    QImage image;
  };

  void copyResults();
  void printResults();
  // The pictures "Print..." adds, for the user manual's figures.
  std::vector<ReportPicture> printedPictures() const { return reportPictures(); }

 protected:
  // The pictures "Print..." adds after the report, once the report is up to date; none unless a
  // worksheet has some.
  virtual std::vector<ReportPicture> reportPictures() const { return {}; }

  // Recalculates every tab once a stored page's inputs are in place (quietly: see above).
  virtual void recalculateAll() { recalculate(); }
  void recalculateAfterLoad() override;

  // Shows why a recalculation stopped, unless quiet.
  void showStop(const CalcStop& stop);
  // True while a load recalculates: no message, no focus change.
  bool isQuiet() const { return m_quiet; }

  // A caption and an input field in the next row of `grid`; the field is named, watched for
  // edits (they mark the worksheet modified) and gets `text`.
  QLineEdit* addField(QGridLayout* grid, const QString& caption, const QString& objectName,
                      const QString& text, QLabel** captionLabel = nullptr);
  // A caption and a result label (its text selectable) in the next row of `grid`.
  QLabel* addResult(QGridLayout* grid, const QString& caption, const QString& objectName,
                    QLabel** captionLabel = nullptr);
  // An option group: a titled column of choices named PREFIX0, PREFIX1, ...; a click marks the
  // worksheet modified and calls `clicked`.  The buttons are appended to `buttons`.
  QGroupBox* addOptionGroup(const QString& title, const QString& objectName,
                            const QStringList& choices, const QString& prefix,
                            std::vector<QRadioButton*>& buttons, std::function<void()> clicked);
  // The index of the checked choice, or -1.
  static int checkedIndex(const std::vector<QRadioButton*>& buttons);
  // The row of "Calculate", "Copy results" and "Print..." buttons.
  QWidget* createButtonRow();
  // Recalculates with `recalculation` when the user leaves `field` for another control.
  void recalculateOnLeaving(QLineEdit* field, std::function<void()> recalculation);

  static std::string textOf(const QLineEdit* field);
  static QString fromStd(const std::string& text) { return QString::fromStdString(text); }

  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool handlePreviewKey(int key);
  void refreshResults();

  bool m_quiet = false;
  bool m_leaving = false;
  bool m_previewInstalled = false;
  // The field and text of the last "number needed !" shown, so that leaving the same field with
  // the same text does not ask again.
  QString m_lastReported;
  std::vector<std::pair<QLineEdit*, std::function<void()>>> m_leaveActions;
};

}  // namespace kalvex
