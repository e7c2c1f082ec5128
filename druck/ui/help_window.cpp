// The help window and the F1 key.
#include "ui/help_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace druck {
namespace {

// The page shown for an empty page request, for the Contents button and for any window that
// neither it nor any of its parents has an entry for.
constexpr const char* kContents = "index.html";

// Each window's page, by the window's object name.
const QHash<QString, QString>& pages() {
  // The keys are the object names the windows give themselves with setObjectName, so renaming a
  // window without changing its key here sends F1 to the contents. The table is built once, on the
  // first call.
  static const QHash<QString, QString> byWindow{
      {"MyWindow", "main.html"},
      {"Ausgabe_Fenster", "table.html"},
      {"KurzAnzeige", "table.html#short"},
      {"BtnBottomDlg", "elements.html"},
      {"ZusatzElementfenster", "elements.html"},
      {"ZusatzVolumenstromfenster", "elements.html"},
      {"Gasdaten", "medium.html#gas"},
      {"RauDialog", "calculation.html"},
      {"Wasser_Dialog", "medium.html"},
      {"SattdampfDialog", "medium.html"},
      {"LuftDialog", "medium.html"},
      {"LuftDialog2", "medium.html"},
      {"StoffwerteGaseNeu", "medium.html"},
      {"Sonstige_Gase2_Dialog", "medium.html"},
      {"MedienDialog", "medium.html"},
      {"Ben_Daba_Dlg", "medium.html"},
      {"Ben_Daba_Dlg2", "medium.html"},
      {"DaDruDialog", "medium.html"},
      {"RauDatenbank", "databases.html#roughness"},
      {"ZetaDatenbank", "databases.html"},
      {"InfoRohr", "databases.html"},
      {"SpalteAendernDlg", "recalculation.html"},
      {"TabelleAendern", "recalculation.html"},
      {"TabelleAendernEndeDlg", "recalculation.html"},
      {"RauDialog2", "recalculation.html"},
      {"Anlagenkennlinie_Dlg", "curve.html"},
      {"Diagramm", "curve.html"},
      {"Kurve", "curve.html"},
      {"PSchnellAuslegung", "pump.html"},
      {"PSchnellAusgabe", "pump.html"},
      {"Nennw_Fl_Dlg", "tools.html#economic"},
      {"Nennw_Ga_Dlg", "tools.html#economic"},
      {"Foerderhoehe_Dlg", "tools.html"},
      {"NPSHDialog", "tools.html"},
      {"geschw_v", "tools.html"},
      {"v_geschw", "tools.html"},
      {"Norm_in_Betrieb_Dlg", "tools.html"},
      {"kv_in_Zeta_Dlg", "tools.html"},
      {"Cv_in_ZetaDlg", "tools.html"},
      {"InhaltDlg", "tools.html"},
      {"EinstellungenDlg", "settings.html"},
      {"ZellbreiteDlg", "settings.html"},
      {"HelpWindow", "keyboard.html"},
  };
  return byWindow;
}

}  // namespace

QString HelpPageFor(const QWidget* window) {
  // A window without a page of its own is explained on the page of the window it belongs to.
  for (const QWidget* w = window; w != nullptr; w = w->parentWidget()) {
    // The lookup goes from the window up through its parents. For example, a dialog without a
    // listed name whose parent is the main window gets "main.html".
    if (const auto at = pages().constFind(w->objectName()); at != pages().constEnd()) {
      return *at;
    }
  }
  // This is also reached for a null `window`, because the loop does not run at all.
  return kContents;
}

// Qt::Window makes this a top-level window of its own even though it has a parent.
THelpWindow::THelpWindow(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_folder(folder) {
  // HelpKey checks for this window itself and shows the keyboard page, so the "HelpWindow" entry
  // in the table only matters when HelpPageFor is called directly.
  setObjectName("HelpWindow");
  setWindowTitle("Strelo 5.0 - Help");
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  auto* contents = new QPushButton("&Contents", this);
  contents->setObjectName("ContentsBtn");
  auto* back = new QPushButton("&Back", this);
  back->setObjectName("BackBtn");
  auto* forward = new QPushButton("&Forward", this);
  forward->setObjectName("ForwardBtn");
  auto* close = new QPushButton("C&lose", this);
  close->setObjectName("CloseBtn");
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);
  m_browser = new QTextBrowser(this);
  m_browser->setObjectName("HelpBrowser");
  // Links inside a page navigate in the browser, and relative page names resolve against the help
  // folder through the search paths.
  m_browser->setOpenLinks(true);
  m_browser->setSearchPaths({folder});
  layout->addWidget(m_browser);
  connect(contents, &QPushButton::clicked, this, [this] { showPage(kContents); });
  connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
  // The Back and Forward buttons follow the browser's history, so each one is enabled only while
  // there is a page to go to.
  connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // There is no history before the first page, so both buttons start disabled.
  back->setEnabled(false);
  forward->setEnabled(false);
  resize(720, 600);
}

void THelpWindow::showPage(const QString& page) {
  const QString target = page.isEmpty() ? QString(kContents) : page;
  // Only the file part is checked on disk: "table.html#short" gives "table.html".
  const QString file = target.section('#', 0, 0);
  // If the page file is missing, an inline notice naming the folder is shown instead of a blank
  // browser; the folder is HTML-escaped because it goes into markup.
  if (!QFileInfo::exists(QDir(m_folder).filePath(file))) {
    m_browser->setHtml("<h1>Help</h1><p>The help pages could not be found in the folder " +
                       m_folder.toHtmlEscaped() + ".</p>");
  } else {
    QUrl url = QUrl::fromLocalFile(QDir(m_folder).filePath(file));
    // section('#', 1) takes everything after the first '#', so "table.html#short" gives the
    // fragment "short".
    if (target.contains('#')) url.setFragment(target.section('#', 1));
    m_browser->setSource(url);
  }
  // Above an open modal dialog the help must be modal itself, else it could not be used.
  const bool modal =
      QApplication::activeModalWidget() != nullptr && QApplication::activeModalWidget() != this;
  // The modality is changed only when it differs from what is needed, and the window is hidden
  // first, because Qt applies a new modality to a visible window only after it is shown again.
  if (modal != (windowModality() == Qt::ApplicationModal)) {
    hide();
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  }
  // Showing, raising and activating the window, then focusing the browser, lets the keys scroll
  // the page at once.
  show();
  raise();
  activateWindow();
  m_browser->setFocus();
}

// Escape closes the help window. Every other key goes on to the normal handling.
void THelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

HelpKey::HelpKey(THelpWindow& help, QObject* parent) : QObject(parent), m_help(help) {}

// The filter is installed on the application, so it sees the key presses of every object, modal
// dialogs included.
bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
  // Only a plain F1 is caught. Shift+F1, Ctrl+F1 and the like pass through unchanged.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
      static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
    // A modal dialog comes first, because it holds the input. Then the active window is used, and
    // last the window of the object that got the key.
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr) window = QApplication::activeWindow();
    if (window == nullptr) {
      if (auto* widget = qobject_cast<QWidget*>(watched)) window = widget->window();
    }
    // F1 inside the help itself shows the keyboard page. If no window was found,
    // HelpPageFor(nullptr) gives the contents.
    m_help.showPage(window == &m_help ? QString("keyboard.html") : HelpPageFor(window));
    // Returning true consumes the key, so no widget sees F1 as well.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace druck
