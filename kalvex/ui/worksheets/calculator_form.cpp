// The base of every calculating worksheet window.
#include "ui/worksheets/calculator_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/print_document.h"
#include "ui/user_dialogs.h"

namespace kalvex {
namespace {

// The widest a printed picture is, in the report's pixels (a page's text width of about 16 cm).
constexpr int kPictureWidth = 600;

// Shows the tab page that holds `widget`, so that a field named by a message is visible.
void showTabOf(QWidget* widget) {
  // The loop walks from the widget up through its ancestors. A QTabWidget keeps its pages in a
  // QStackedWidget, so any ancestor whose parent is a stack inside a tab widget is a page, and it
  // is selected. Nested tab widgets are each switched, from the inside out.
  for (QWidget* page = widget; page != nullptr; page = page->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    if (stack == nullptr) continue;
    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
      tabs->setCurrentWidget(page);
    }
  }
}

// Builds the report as HTML with every caption and text escaped, one table per section, and
// multi-line texts broken with <br>.
QString reportHtml(const WorksheetReport& report) {
  QString html = "<h2>" + QString::fromStdString(report.title).toHtmlEscaped() + "</h2>";
  for (const ReportSection& section : report.sections) {
    html += "<h3>" + QString::fromStdString(section.heading).toHtmlEscaped() + "</h3><table>";
    for (const ResultText& line : section.lines) {
      // A line with an empty text is left out of the table.
      if (line.text.empty()) continue;
      html += "<tr><td>" + QString::fromStdString(line.caption).toHtmlEscaped() +
              "&nbsp;&nbsp;</td><td>" +
              QString::fromStdString(line.text).toHtmlEscaped().replace('\n', "<br>") +
              "</td></tr>";
    }
    html += "</table>";
  }
  return html;
}

}  // namespace

TCalculatorForm::TCalculatorForm(TUserDialogs& dialogs) : TWorksheetForm(dialogs) {}

// Sets m_quiet around recalculateAll so that no message or focus change happens during the load.
// If recalculateAll throws, the flag is cleared before the exception is passed on, so the form is
// not left quiet for good.
void TCalculatorForm::recalculateAfterLoad() {
  m_quiet = true;
  try {
    recalculateAll();
  } catch (...) {
    m_quiet = false;
    throw;
  }
  m_quiet = false;
}

// A blank field or no stop shows nothing, an error goes to the error dialog, and a bad number
// shows an information box and then focuses and selects the field named by the stop.
void TCalculatorForm::showStop(const CalcStop& stop) {
  if (m_quiet) return;
  switch (stop.kind) {
    case CalcStop::Kind::None:
    case CalcStop::Kind::BlankField:
      return;
    case CalcStop::Kind::Error:
      dialogs().error(this, fromStd(stop.message));
      return;
    case CalcStop::Kind::BadNumber:
      break;
  }
  // stop.field is an object name; when no child has that name, the message is still shown but no
  // field gets the focus.
  auto* field = findChild<QLineEdit*>(fromStd(stop.field));
  // The key joins the field's name and its current text with a newline, so the same name with a
  // different text counts as new.
  const QString reported = fromStd(stop.field) + '\n' + (field ? field->text() : QString());
  // A repeat is only suppressed during a recalculation on leaving a field; Calculate and Enter
  // always show the message, and each shown message updates m_lastReported.
  if (m_leaving && reported == m_lastReported) return;
  m_lastReported = reported;
  dialogs().information(this, fromStd(stop.message));
  if (field != nullptr) {
    showTabOf(field);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
  }
}

QLineEdit* TCalculatorForm::addField(QGridLayout* grid, const QString& caption,
                                     const QString& objectName, const QString& text,
                                     QLabel** captionLabel) {
  const int row = grid->rowCount();
  auto* label = new QLabel(caption);
  auto* field = new QLineEdit(text);
  field->setObjectName(objectName);
  // With the field as its buddy, the caption's mnemonic moves the focus to the field.
  label->setBuddy(field);
  grid->addWidget(label, row, 0);
  grid->addWidget(field, row, 1);
  watchInput(field);
  if (captionLabel != nullptr) *captionLabel = label;
  return field;
}

QLabel* TCalculatorForm::addResult(QGridLayout* grid, const QString& caption,
                                   const QString& objectName, QLabel** captionLabel) {
  const int row = grid->rowCount();
  auto* label = new QLabel(caption);
  auto* value = new QLabel;
  value->setObjectName(objectName);
  // Result texts are selectable so the user can copy a single value.
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(label, row, 0);
  grid->addWidget(value, row, 1);
  if (captionLabel != nullptr) *captionLabel = label;
  return value;
}

// Each button gets the id of its position in an exclusive QButtonGroup owned by the group box.
// Buttons are appended to `buttons`, so a vector's index equals the choice index only if the
// vector was empty before the call.
QGroupBox* TCalculatorForm::addOptionGroup(const QString& title, const QString& objectName,
                                           const QStringList& choices, const QString& prefix,
                                           std::vector<QRadioButton*>& buttons,
                                           std::function<void()> clicked) {
  auto* group = new QGroupBox(title);
  group->setObjectName(objectName);
  auto* layout = new QVBoxLayout(group);
  auto* exclusive = new QButtonGroup(group);
  for (int i = 0; i < choices.size(); ++i) {
    auto* button = new QRadioButton(choices[i]);
    button->setObjectName(prefix + QString::number(i));
    exclusive->addButton(button, i);
    layout->addWidget(button);
    watchInput(button);
    connect(button, &QRadioButton::clicked, this, clicked);
    buttons.push_back(button);
  }
  layout->addStretch();
  return group;
}

// Returns the first checked button's position, or -1 when none is checked; callers either fall
// back to 0 or keep a default.
int TCalculatorForm::checkedIndex(const std::vector<QRadioButton*>& buttons) {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i]->isChecked()) return static_cast<int>(i);
  }
  return -1;
}

QWidget* TCalculatorForm::createButtonRow() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  const struct {
    const char* name;
    const char* text;
    const char* tip;
    // A null action stands for recalculate, which is virtual and cannot be stored as a plain
    // member pointer the way the other two actions are.
    void (TCalculatorForm::*action)();
  } buttons[] = {
      {"CalculateBtn", "&Calculate", "Recalculate the shown tab (Enter)", nullptr},
      {"CopyResultsBtn", "C&opy results", "Copy inputs and results to the clipboard as text",
       &TCalculatorForm::copyResults},
      {"PrintBtn", "&Print...", "Print inputs and results, or save them as a PDF file",
       &TCalculatorForm::printResults},
  };
  for (const auto& b : buttons) {
    auto* button = new QPushButton(tr(b.text));
    button->setObjectName(b.name);
    button->setToolTip(tr(b.tip));
    // Buttons never become the default, so Enter in a field is not taken by a push button and
    // reaches the form's own key handling.
    button->setAutoDefault(false);
    // The action is copied into the lambda, because `b` refers to the local array, which is gone
    // once this method returns.
    const auto action = b.action;
    connect(button, &QPushButton::clicked, this, [this, action] {
      guarded(dialogs(), this, [this, action] {
        if (action == nullptr) {
          recalculate();
        } else {
          (this->*action)();
        }
      });
    });
    layout->addWidget(button);
  }
  layout->addStretch();
  return row;
}

// Registers the field for the focus-out handling in eventFilter; if a field is registered twice,
// both recalculations run.
void TCalculatorForm::recalculateOnLeaving(QLineEdit* field, std::function<void()> recalculation) {
  field->installEventFilter(this);
  m_leaveActions.emplace_back(field, std::move(recalculation));
}

std::string TCalculatorForm::textOf(const QLineEdit* field) { return field->text().toStdString(); }

// The modified state is read before the quiet recalculation and restored afterwards, since
// recalculate marks the page modified.
void TCalculatorForm::refreshResults() {
  // The report shows the inputs as they stand now, so every tab is recalculated first, quietly
  // and without counting as an edit.
  const bool modified = pageQueryModified();
  recalculateAfterLoad();
  if (!modified) clearModified();
}

// The report is made after the refresh, and its title is replaced with the window title.
void TCalculatorForm::copyResults() {
  refreshResults();
  WorksheetReport shown = report();
  shown.title = windowTitle().toStdString();
  QApplication::clipboard()->setText(fromStd(reportText(shown)));
}

void TCalculatorForm::printResults() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(windowTitle());
  // If the printer dialog is cancelled, nothing is recalculated or printed.
  if (!dialogs().setUpPrinter(this, printer)) return;
  refreshResults();
  WorksheetReport shown = report();
  shown.title = windowTitle().toStdString();
  QTextDocument document;
  document.setHtml(reportHtml(shown));
  QTextCursor cursor(&document);
  cursor.movePosition(QTextCursor::End);
  const std::vector<ReportPicture> pictures = reportPictures();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // The name serves both as the resource URL and as the image's name, linking each inserted
    // image to its resource, for example picture0 for the first.
    const QString name = QStringLiteral("picture%1").arg(i);
    document.addResource(QTextDocument::ImageResource, QUrl(name), pictures[i].image);
    // Pictures keep their proportions within the width a page's text takes at most; a picture
    // drawn with several image pixels per pixel (for print) counts at its pixel size.
    const int width = std::min(
        qRound(pictures[i].image.width() / pictures[i].image.devicePixelRatio()), kPictureWidth);
    // The caption is a paragraph of its own printed on the page of its picture.
    QTextBlockFormat spaced;
    // With a caption, the caption block takes the 12-point top margin and the image follows with
    // none. Without one, the image block itself takes the margin.
    spaced.setTopMargin(12);
    if (!pictures[i].caption.isEmpty()) {
      QTextBlockFormat caption = spaced;
      caption.setProperty(kKeepWithNextProperty, true);
      QTextCharFormat bold;
      bold.setFontWeight(QFont::Bold);
      cursor.insertBlock(caption, bold);
      cursor.insertText(pictures[i].caption, bold);
      spaced.setTopMargin(0);
    }
    cursor.insertBlock(spaced, QTextCharFormat());
    QTextImageFormat image;
    image.setName(name);
    image.setWidth(width);
    // The height keeps the image's own proportions at the capped width; the bias image (1200 by
    // 1320 at ratio 4) gives a width of 300 and a height of 1320 * 300 / 1200 = 330.
    image.setHeight(pictures[i].image.height() * width / pictures[i].image.width());
    cursor.insertImage(image);
  }
  printTextDocument(document, printer, windowTitle());
}

// The filter goes once onto every child that exists at the first show; widgets created after that
// are not filtered.
void TCalculatorForm::showEvent(QShowEvent* event) {
  TWorksheetForm::showEvent(event);
  if (m_previewInstalled) return;
  // The form sees Enter and the arrow keys before the control that has the focus.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  m_previewInstalled = true;
}

// Returns true for keys it consumes: Enter recalculates, and Down and Up move the focus to the
// next or the previous control.
bool TCalculatorForm::handlePreviewKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      guarded(dialogs(), this, [this] { recalculate(); });
      return true;
    case Qt::Key_Down:
      focusNextChild();
      return true;
    case Qt::Key_Up:
      focusPreviousChild();
      return true;
    default:
      return false;
  }
}

bool TCalculatorForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    auto* key = static_cast<QKeyEvent*>(event);
    // A focused button takes Enter and Space for itself.
    const bool button = qobject_cast<QPushButton*>(watched) != nullptr;
    // Only keys with no modifier, or with just the keypad modifier, are intercepted, so
    // Shift+Enter and similar reach the control.
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      if (!(button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) &&
          handlePreviewKey(key->key())) {
        return true;
      }
    }
  }
  if (event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Only a move of the user to another control of this window counts as leaving; a message box
    // or menu taking the focus does not.
    const bool userMoved = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                           reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
    // No field recalculates on leaving while a load is quiet; m_leaving is set during each call so
    // that showStop can suppress a message the user has already seen.
    if (userMoved && !m_quiet) {
      for (const auto& [field, recalculation] : m_leaveActions) {
        if (field != watched) continue;
        m_leaving = true;
        guarded(dialogs(), this, recalculation);
        m_leaving = false;
      }
    }
  }
  // The event is always passed on to the base filter, and its answer decides whether the event is
  // consumed.
  return TWorksheetForm::eventFilter(watched, event);
}

}  // namespace kalvex
