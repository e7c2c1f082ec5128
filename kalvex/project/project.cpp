// The project and its worksheet pages.
#include "project/project.h"

#include <algorithm>
#include <exception>

#include "project/date_time.h"
#include "project/worksheet_kinds.h"

namespace kalvex {
namespace {

// Window geometry is stored in 16 bits; a larger desktop coordinate is kept at the limit.
std::int16_t toInt16(int value) {
  // Values inside the 16-bit range pass unchanged; outside it they stop at the nearest limit, so
  // 40000 becomes 32767 and -40000 becomes -32768.
  return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

// The kind is used directly as an index into worksheetKinds(), so it must be a row of that table;
// addPage and loadFromFile get it from worksheetKindOf.
const WorksheetKind& kindRow(int kind) { return worksheetKinds()[static_cast<std::size_t>(kind)]; }

}  // namespace

// Only left and top move, and each axis is corrected on at most one side. The top is never allowed
// above the screen top, so the caption bar stays within reach.
WindowRect keepOnScreen(WindowRect window, const WindowRect& screen, int captionHeight) {
  const int right = screen.left + screen.width;
  const int bottom = screen.top + screen.height;
  // For example, with a screen from 0 to 1920 and a caption height of 20, a window at left 1950 is
  // pulled back to 1900.
  if (window.left > right - captionHeight) {
    window.left = right - captionHeight;
  } else if (window.left + window.width < screen.left + captionHeight) {
    // The window's right edge is placed a caption height inside the screen. For example, a window
    // 300 wide at left -500 (right edge -200) moves to left 20 - 300 = -280.
    window.left = screen.left + captionHeight - window.width;
  }
  if (window.top > bottom - captionHeight) {
    window.top = bottom - captionHeight;
  } else if (window.top < screen.top) {
    window.top = screen.top;
  }
  return window;
}

// ---- TProjectPage ----

TProjectPage::TProjectPage(TProject& project, int kind) : m_project(project), m_kind(kind) {
  // The record carries the class name, which is what the file stores to identify the kind.
  m_record.className = kindRow(kind).className;
}

// The window is released without storing, so anything not stored before is dropped.
TProjectPage::~TProjectPage() { dropWindow(); }

std::string TProjectPage::kindName() const { return std::string(kindRow(m_kind).kindName); }
std::string TProjectPage::description() const { return std::string(kindRow(m_kind).description); }
std::string TProjectPage::keywords() const { return std::string(kindRow(m_kind).keywords); }
std::string TProjectPage::caption() const { return kindName() + " : " + m_record.title; }

void TProjectPage::setTitle(const std::string& title) {
  m_record.title = title;
  m_modified = true;
  m_record.altered = nowDateTime();
  if (m_window != nullptr) m_window->setCaption(caption());
}

void TProjectPage::storeData(std::vector<std::uint8_t> bytes) {
  m_record.data = std::move(bytes);
  // Setting the version together with the data keeps them matched; a worksheet's load checks the
  // version before reading the data.
  m_record.dataVersion = 1;
}

bool TProjectPage::countsAsModified() const {
  // A window opened or closed since the last save or read already counts as a change, so the open
  // flag in the file is kept up to date.
  if (m_modified || (m_window != nullptr) != m_record.open) return true;
  if (m_window == nullptr) return false;
  const WindowRect rect = m_window->windowRect();
  return rect.left != m_record.left || rect.top != m_record.top || rect.width != m_record.width ||
         rect.height != m_record.height || m_window->pageQueryModified();
}

void TProjectPage::openWindow() {
  if (m_window != nullptr) {
    // Already open: only brought to the front.  Loading the stored data again would throw away
    // what the user typed since the last store, and the page's position is the one of the last
    // close or save, not where the user has put the window since.
    m_window->showWindow();
    m_project.noteActivated(this);
    return;
  }
  // An unknown class name throws here, before the page refers to any window.
  TWorksheetWindow* window = m_project.constructWindow(m_record.className);
  try {
    m_window = window;
    window->pageAttach(this);
    window->setCaption(caption());
  } catch (...) {
    // The page must not keep a pointer to a window it is releasing, so the pointer is cleared
    // before the release and the error is passed on.
    m_window = nullptr;
    window->releaseWindow();
    throw;
  }
  // A load that fails leaves the worksheet's defaults; the window still opens, then the error
  // is passed on for display.
  std::exception_ptr loadError;
  // A page whose data was never stored (a new page) has nothing to load, and the worksheet keeps
  // its defaults.
  if (!m_record.data.empty()) {
    try {
      m_window->pageLoad();
    } catch (...) {
      loadError = std::current_exception();
    }
  }
  const WindowRect current = m_window->windowRect();
  // The stored position is checked with the window's current size, against the screen area nearest
  // that stored point.
  const WindowRect kept =
      keepOnScreen({m_record.left, m_record.top, current.width, current.height},
                   m_project.screen().availableScreenNear(m_record.left, m_record.top),
                   m_project.screen().captionHeight());
  // The corrected position is written back to the record, so a later countsAsModified compares
  // against where the window really is.
  m_record.left = toInt16(kept.left);
  m_record.top = toInt16(kept.top);
  m_window->moveWindow(m_record.left, m_record.top);
  // A width or height of 0 means no size was ever stored, as for a page from addPage, so the
  // window keeps its own size.
  if (m_window->isResizable() && m_record.width != 0 && m_record.height != 0) {
    m_window->resizeWindow(m_record.width, m_record.height);
  }
  m_window->showWindow();
  m_project.noteActivated(this);
  // The window stays open and attached even when the load failed; reopenWindows turns the rethrown
  // error into a message.
  if (loadError) std::rethrow_exception(loadError);
}

void TProjectPage::closeWindow() {
  if (m_window == nullptr) return;
  if (countsAsModified()) {
    // Because countsAsModified is also true just after the window was opened, a window that was
    // only opened and closed still stores its data.
    m_window->pageStore();
    // The page stays modified until the next successful save, so the project keeps reporting
    // unsaved changes.
    m_modified = true;
  }
  const WindowRect rect = m_window->windowRect();
  if (rect.left != m_record.left || rect.top != m_record.top) {
    m_record.left = toInt16(rect.left);
    m_record.top = toInt16(rect.top);
    m_modified = true;
  }
  // The size is kept only for resizable windows; a fixed-size window's record size is left alone.
  if (m_window->isResizable() && (rect.width != m_record.width || rect.height != m_record.height)) {
    m_record.width = toInt16(rect.width);
    m_record.height = toInt16(rect.height);
    m_modified = true;
  }
  dropWindow();
}

void TProjectPage::dropWindow() {
  if (m_window == nullptr) return;
  TWorksheetWindow* window = m_window;
  // The pointer is cleared before the release, so the page never refers to a window that is being
  // released.
  m_window = nullptr;
  window->releaseWindow();
}

PageRecord TProjectPage::saveRecord(double now) {
  if (m_window != nullptr) {
    if (countsAsModified()) {
      m_window->pageStore();
      m_modified = true;  // cleared only once the file is written
    }
    // Every open page gets the save time as its altered time and its full current geometry,
    // whether or not anything changed.
    m_record.altered = now;
    const WindowRect rect = m_window->windowRect();
    m_record.left = toInt16(rect.left);
    m_record.top = toInt16(rect.top);
    m_record.width = toInt16(rect.width);
    m_record.height = toInt16(rect.height);
  }
  PageRecord record = m_record;
  // The returned record shows the current open state, but m_record.open is updated only after the
  // file is written. If the write fails, countsAsModified therefore still reports the difference.
  record.open = m_window != nullptr;
  return record;
}

// ---- TProject ----

TProject::TProject(const TScreenMetrics& screen) : m_screen(screen) {}

TProject::~TProject() { empty(); }

void TProject::registerWorksheet(const std::string& className, TWorksheetConstructor constructor) {
  // Registering a class name a second time replaces its constructor.
  m_constructors[className] = std::move(constructor);
}

TWorksheetWindow* TProject::constructWindow(const std::string& className) const {
  const auto it = m_constructors.find(className);
  if (it == m_constructors.end()) throw UnknownClassNameError(className);
  return it->second();
}

void TProject::empty() {
  // The activation list is cleared before the pages are freed, so it never holds pointers to
  // destroyed pages.
  m_activation.clear();
  m_cascade = 0;
  for (const auto& page : m_pages) page->dropWindow();
  m_pages.clear();
  m_title.clear();
  m_fileName.clear();
  // The open flag, window state and constructor table are left unchanged.
  m_modified = false;
}

void TProject::setOpen(bool open) {
  if (!open) empty();
  m_open = open;
}

void TProject::setTitle(const std::string& title) {
  m_title = title;
  m_modified = true;
}

bool TProject::isModified() const {
  return m_modified || std::any_of(m_pages.begin(), m_pages.end(), [](const auto& page) {
           return page->countsAsModified();
         });
}

void TProject::loadFromFile(const std::string& name) {
  empty();
  // The whole file is decoded before any page is added. If reading or decoding throws, the project
  // stays empty, as empty() left it, with no file name.
  const ProjectFileContent content = readProjectFile(name);
  m_title = content.title;
  m_windowState = content.windowState;
  for (const PageRecord& record : content.pages) {
    TProjectPage& page = addEmptyPage(worksheetKindOf(record.className));
    // The file's record replaces the one the constructor set up, class name included.
    page.m_record = record;
    page.m_modified = false;
  }
  m_modified = false;
}

void TProject::saveToFile(const std::string& name) {
  ProjectFileContent content{m_title, m_windowState, {}};
  const double now = nowDateTime();
  // saveRecord may call pageStore, so the data of every open window with changes is written into
  // its page before encoding.
  for (const auto& page : m_pages) content.pages.push_back(page->saveRecord(now));
  writeProjectFile(name, content);
  // Flags are cleared only after writeProjectFile returns. If it throws, the pages and the project
  // stay modified.
  for (const auto& page : m_pages) {
    page->m_record.open = page->m_window != nullptr;
    page->m_modified = false;
  }
  m_modified = false;
}

TProjectPage& TProject::addEmptyPage(int kind) {
  // Pages are held by unique_ptr, so their addresses stay fixed when the vector grows or pages are
  // swapped; the activation list and callers keep raw pointers to them.
  m_pages.push_back(std::make_unique<TProjectPage>(*this, kind));
  return *m_pages.back();
}

TProjectPage& TProject::addPage(const std::string& className, const std::string& title) {
  // worksheetKindOf throws for an unknown name before any page is added.
  TProjectPage& page = addEmptyPage(worksheetKindOf(className));
  page.m_record.created = nowDateTime();
  page.m_record.altered = page.m_record.created;
  page.m_record.title = title;
  // New windows cascade: each a caption height right of and below the one added before, starting
  // again at the top once the next would pass the middle of the screen.
  const int step = m_screen.captionHeight();
  const int top = m_screen.newWindowTop();
  const WindowRect screen = m_screen.availableScreenNear(0, top);
  // For example, with caption 20, top 40, and a screen from 0 to 1000 high: cascade 23 gives 500,
  // which is not past 500, but cascade 24 gives 520 and starts again at 0.
  if (top + m_cascade * step > screen.top + screen.height / 2 ||
      m_cascade * step > screen.width / 2) {
    m_cascade = 0;
  }
  // The cascade starts at the left edge of the screen area, not at x = 0.
  page.m_record.left = toInt16(screen.left + m_cascade * step);
  page.m_record.top = toInt16(top + m_cascade * step);
  ++m_cascade;
  page.m_modified = true;
  m_modified = true;
  return page;
}

TProjectPage& TProject::copyPage(const TProjectPage& source, const std::string& newTitle) {
  // addPage advances the cascade and sets the new-page flags, but the record assignment below
  // replaces the cascade position with the source's geometry.
  TProjectPage& copy = addPage(source.className(), newTitle);
  // Everything the page keeps, the data as last stored included; the copy has no window.
  copy.m_record = source.m_record;
  copy.m_record.open = false;
  copy.m_modified = source.m_modified;
  copy.m_record.created = nowDateTime();
  copy.m_record.altered = copy.m_record.created;
  // setTitle marks the copy modified and renews its altered time, whatever the source's flag was.
  copy.setTitle(newTitle);
  return copy;
}

void TProject::movePage(int from, int to) {
  // The distance check comes first, so from 0 to 2 reports a non-adjacent move. from equal to to
  // passes both checks, swaps nothing, yet marks the project modified.
  if (std::abs(from - to) >= 2) throw EProjectError("Non-adjacent move TProjectPage Error");
  if (from < 0 || to < 0 || from >= pageCount() || to >= pageCount()) {
    throw EProjectError("PageIndex out of range");
  }
  std::swap(m_pages[static_cast<std::size_t>(from)], m_pages[static_cast<std::size_t>(to)]);
  m_modified = true;
}

void TProject::deletePage(TProjectPage* page) {
  const int index = indexOf(page);
  if (index < 0) return;
  // The page is removed from the activation list before it is destroyed, so the list never refers
  // to freed pages.
  std::erase(m_activation, page);
  // Erasing destroys the page, and its destructor releases the window without storing.
  m_pages.erase(m_pages.begin() + index);
  m_modified = true;
}

int TProject::indexOf(const TProjectPage* page) const {
  for (std::size_t i = 0; i < m_pages.size(); ++i) {
    if (m_pages[i].get() == page) return static_cast<int>(i);
  }
  return -1;
}

TProjectPage* TProject::findPageByWindow(const TWorksheetWindow* window) const {
  // Pages without a window hold nullptr, so a null query would otherwise match the first closed
  // page.
  if (window == nullptr) return nullptr;
  for (const auto& page : m_pages) {
    if (page->window() == window) return page.get();
  }
  return nullptr;
}

std::vector<std::string> TProject::reopenWindows() {
  std::vector<std::string> failures;
  for (const auto& page : m_pages) {
    // openFlag is the open state read from the file, so only pages saved open are reopened.
    if (!page->openFlag()) continue;
    try {
      page->openWindow();
    } catch (const std::exception&) {
      failures.push_back("Unable to open form TYPE : " + page->kindName() +
                         ", TITLE : " + page->title());
    }
  }
  return failures;
}

void TProject::noteActivated(const TProjectPage* page) {
  // Removing the page first keeps one entry per page, with the newest at the end.
  std::erase(m_activation, page);
  m_activation.push_back(page);
}

TProjectPage* TProject::activePage() const {
  // Entries whose window has closed are skipped but not removed; indexOf also skips any page that
  // is no longer in the project.
  for (auto it = m_activation.rbegin(); it != m_activation.rend(); ++it) {
    const int index = indexOf(*it);
    if (index >= 0 && page(index).window() != nullptr) return &page(index);
  }
  return nullptr;
}

}  // namespace kalvex
