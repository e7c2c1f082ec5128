// The help window.
#include "ui/help_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>

#include "ui/language.h"
#include "ui/user_dialogs.h"

namespace mobrik {
namespace {

// SetHelpContext stores a widget's help page number under this property name, and HelpContextOf
// reads it back.
const char* const kContextProperty = "mobrikHelpContext";

// The reverse of encodeName: the path's native string is decoded with the local file-name
// encoding.
QString localName(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

}  // namespace

THelpWindow::THelpWindow(const std::filesystem::path& helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_helpFolder(helpFolder), m_browser(new QTextBrowser(this)) {
  setObjectName("HelpWindow");
  // If no contexts can be read, m_pages keeps its previous contents.
  m_pages = help::ReadHelpContexts(helpFolder / "contexts").value_or(m_pages);
  m_browser->setObjectName("HelpBrowser");
  // Links are followed inside the browser, and external ones are not handed on to the system.
  m_browser->setOpenLinks(true);
  m_browser->setOpenExternalLinks(false);

  auto* contents = new QPushButton(this);
  contents->setObjectName("HelpContents");
  Caption(contents, "text", TextId::HelpContents);
  connect(contents, &QPushButton::clicked, this, [this] { showContext(help::kContents); });
  m_back = new QPushButton(this);
  m_back->setObjectName("HelpBack");
  Caption(m_back, "text", TextId::HelpBack);
  m_back->setEnabled(false);
  connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
  // The back and forward buttons follow whether the browser's history allows each step.
  connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
  m_forward = new QPushButton(this);
  m_forward->setObjectName("HelpForward");
  Caption(m_forward, "text", TextId::HelpForward);
  m_forward->setEnabled(false);
  connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
  connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
  auto* close = new QPushButton(this);
  close->setObjectName("HelpClose");
  Caption(close, "text", TextId::HelpClose);
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(m_back);
  buttons->addWidget(m_forward);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(m_browser, 1);
  resize(560, 520);
  updateTitle();
}

// The window is always shown and raised, even when the page is missing, and the return value says
// whether the page was found. Placement happens only once, at the first showing with a parent.
bool THelpWindow::showContext(int context) {
  const bool found = load(context);
  if (!isVisible() && !m_placed && parentWidget() != nullptr) {
    // Beside the window it helps with, so that both can be seen, as far as the screen allows.
    m_placed = true;
    const QRect owner = parentWidget()->window()->frameGeometry();
    QPoint at = owner.topRight() + QPoint(8, 0);
    if (const QScreen* screen = parentWidget()->screen()) {
      const QRect room = screen->availableGeometry();
      // The point is clamped into the screen's free area. Example: owner right edge 1500, window
      // 560 wide, screen right 1919, so x becomes min(1508, 1359) = 1359.
      at.setX(std::max(room.left(), std::min(at.x(), room.right() - width())));
      at.setY(std::max(room.top(), std::min(at.y(), room.bottom() - height())));
    }
    move(at);
  }
  show();
  raise();
  return found;
}

bool THelpWindow::load(int context) {
  // The context is remembered even when its page is missing, so a language change tries it again.
  m_context = context;
  const auto page = m_pages.find(context);
  const std::filesystem::path folder = help::LanguageFolder(m_helpFolder, InterfaceLanguage());
  const std::filesystem::path file =
      page != m_pages.end() ? folder / page->second.file : std::filesystem::path();
  if (page == m_pages.end() || !std::filesystem::is_regular_file(file)) {
    const QString name = page != m_pages.end() ? localName(file) : QString::number(context);
    // History is cleared, so Back cannot return to a page from before the missing one.
    m_browser->clearHistory();
    m_browser->setPlainText(Text(TextId::HelpPageMissing) + name);
    return false;
  }
  // The language folder is the search path, so relative images and links in the page resolve. An
  // anchor scrolls to its place.
  m_browser->setSearchPaths({localName(folder)});
  QUrl url = QUrl::fromLocalFile(localName(file));
  if (!page->second.anchor.empty()) url.setFragment(QString::fromStdString(page->second.anchor));
  m_browser->setSource(url);
  return true;
}

void THelpWindow::setLesson(int lesson) {
  m_lesson = lesson;
  updateTitle();
}

void THelpWindow::updateTitle() {
  setWindowTitle(m_lesson > 0 ? Text(TextId::HelpLessonTitle) + QString::number(m_lesson)
                              : Text(TextId::HelpTitle));
}

void THelpWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    updateTitle();
    // The same page in the other language.
    if (m_context != 0) load(m_context);
  }
  QWidget::changeEvent(event);
}

void SetHelpContext(QWidget* window, int context) { window->setProperty(kContextProperty, context); }

// The search walks up through the parents, and the first positive property wins. It returns 0 when
// no widget up the chain has one.
int HelpContextOf(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    const QVariant context = widget->property(kContextProperty);
    if (context.isValid() && context.toInt() > 0) return context.toInt();
  }
  return 0;
}

THelpKey::THelpKey(THelpWindow* help, QObject* parent) : QObject(parent), m_help(help) {
  // Installed on the whole application, so F1 is seen in every window.
  qApp->installEventFilter(this);
}

bool THelpKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
      m_help != nullptr && m_enabled) {
    // A key press reaches the filter first for the window system's window (not a widget), then
    // for the widget with the focus: that widget's window names the page.
    auto* widget = qobject_cast<QWidget*>(watched);
    // For a non-widget the filter returns false, so the same press comes back for the focused
    // widget. While disabled, F1 passes through untouched.
    if (widget == nullptr) return false;
    const int context = HelpContextOf(widget);
    m_help->showContext(context > 0 ? context : help::kContents);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace mobrik
