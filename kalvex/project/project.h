// The project and its worksheet pages.  A page is the lasting record of one worksheet (kind,
// title, times, window geometry, page data); while the user has it open a worksheet window shows
// it.  The window is reached only through TWorksheetWindow, so the rules of storing, modified
// state, moving, copying and deleting run and are tested without any window system.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "project/project_file.h"

namespace kalvex {

class TProject;
class TProjectPage;

struct WindowRect {
  int left = 0, top = 0, width = 0, height = 0;
};

// The five requests a page makes of the worksheet window that shows it, and the window facts the
// page keeps.  Every worksheet window implements it.  A worksheet marks itself modified on any
// edit of an input it stores (not only when it recalculates), so a typed value is never lost.
class TWorksheetWindow {
 public:
  virtual ~TWorksheetWindow() = default;

  // Attach: the page the window stores into and reads from.
  virtual void pageAttach(TProjectPage* page) = 0;
  // Store: empty the page data, write the inputs with version 1, clear the own modified flag.
  virtual void pageStore() = 0;
  // Load: check the version, read the inputs, recalculate ignoring errors, clear the flag.
  virtual void pageLoad() = 0;
  // Query modified: whether an input changed since the last store or load.
  virtual bool pageQueryModified() const = 0;
  // The queued second load step, for worksheets whose load needs the results of a first
  // recalculation; it is dropped when the window or its page has gone meanwhile.
  virtual void pageLoadStages() {}

  virtual WindowRect windowRect() const = 0;
  virtual bool isResizable() const = 0;
  virtual void moveWindow(int left, int top) = 0;
  virtual void resizeWindow(int width, int height) = 0;
  virtual void setCaption(const std::string& caption) = 0;
  // Shows the window and brings it to the front.
  virtual void showWindow() = 0;
  // Detaches the window from its page; it is destroyed once its own event handling has finished.
  virtual void releaseWindow() = 0;
};

// What the project needs to know about the screen.
class TScreenMetrics {
 public:
  virtual ~TScreenMetrics() = default;
  virtual int captionHeight() const = 0;
  virtual int menuBarHeight() const = 0;
  // The top edge of a new worksheet window: below the main window's caption and menu bar.
  virtual int newWindowTop() const { return captionHeight() + menuBarHeight(); }
  // The available area of the screen nearest to a point.
  virtual WindowRect availableScreenNear(int x, int y) const = 0;
};

// The window position kept on a screen: at least a caption height of the window stays reachable
// on every side (left and top are corrected; the window is never resized).
WindowRect keepOnScreen(WindowRect window, const WindowRect& screen, int captionHeight);

// Constructs the worksheet window of a page kind; may throw.
using TWorksheetConstructor = std::function<TWorksheetWindow*()>;

class TProjectPage {
 public:
  TProjectPage(TProject& project, int kind);
  ~TProjectPage();
  TProjectPage(const TProjectPage&) = delete;
  TProjectPage& operator=(const TProjectPage&) = delete;

  TProject& project() const { return m_project; }
  TWorksheetWindow* window() const { return m_window; }

  int kind() const { return m_kind; }
  const std::string& className() const { return m_record.className; }
  std::string kindName() const;
  std::string description() const;
  std::string keywords() const;
  std::string caption() const;  // kind name, " : ", title

  const std::string& title() const { return m_record.title; }
  // Sets the title; the page is modified, altered now, and an open window's caption renewed.
  void setTitle(const std::string& title);

  double created() const { return m_record.created; }
  double altered() const { return m_record.altered; }
  WindowRect geometry() const {
    return {m_record.left, m_record.top, m_record.width, m_record.height};
  }
  bool openFlag() const { return m_record.open; }
  bool modifiedFlag() const { return m_modified; }

  // The page data a worksheet reads from and writes to.
  std::int16_t dataVersion() const { return m_record.dataVersion; }
  const std::vector<std::uint8_t>& data() const { return m_record.data; }
  // What a worksheet's store does: the data replaced and its version set to 1.
  void storeData(std::vector<std::uint8_t> bytes);

  // Modified itself, or open/closed unlike the stored flag, or (while open) its window moved,
  // resized or reporting changed inputs.
  bool countsAsModified() const;

  // Opens the worksheet window with the stored inputs, kept on the screen; an open window is only
  // brought to the front (neither reloaded nor moved).
  void openWindow();
  // Stores what changed and releases the window; nothing happens without a window.
  void closeWindow();

 private:
  friend class TProject;

  // The record to write, after the window (if open) stored what changed.
  PageRecord saveRecord(double now);
  void dropWindow();  // releases the window without storing

  TProject& m_project;
  TWorksheetWindow* m_window = nullptr;
  int m_kind = 0;
  // What the file keeps of the page; `open` is the open flag as last saved or read.
  PageRecord m_record;
  bool m_modified = false;
};

class TProject {
 public:
  explicit TProject(const TScreenMetrics& screen);
  ~TProject();
  TProject(const TProject&) = delete;
  TProject& operator=(const TProject&) = delete;

  // The name-to-constructor table of the worksheet windows.
  void registerWorksheet(const std::string& className, TWorksheetConstructor constructor);
  TWorksheetWindow* constructWindow(const std::string& className) const;
  const TScreenMetrics& screen() const { return m_screen; }

  // Frees every page and its window (without storing), clears title and file name.
  void empty();
  bool isOpen() const { return m_open; }
  // Closing empties the project first.
  void setOpen(bool open);

  const std::string& title() const { return m_title; }
  void setTitle(const std::string& title);
  const std::string& fileName() const { return m_fileName; }
  void setFileName(const std::string& name) { m_fileName = name; }
  std::uint8_t windowState() const { return m_windowState; }
  void setWindowState(std::uint8_t state) { m_windowState = state; }

  bool isModified() const;

  // Empties the project and reads a file; on any error the project stays empty.
  void loadFromFile(const std::string& name);
  // Writes the file (through a temporary file); the project is unmodified afterwards.  On failure
  // it keeps its modified state.
  void saveToFile(const std::string& name);

  TProjectPage& addEmptyPage(int kind);
  // A new page of a kind, its window placed in a cascade below the main window so that new
  // windows do not hide each other; throws UnknownClassNameError.
  TProjectPage& addPage(const std::string& className, const std::string& title);
  // Copies a page under a new title; the copy has the data as last stored and no window.
  TProjectPage& copyPage(const TProjectPage& source, const std::string& newTitle);
  // Swaps two neighbouring pages; throws EProjectError otherwise.
  void movePage(int from, int to);
  // Frees the page and its window (without storing); nothing for a page not in the project.
  void deletePage(TProjectPage* page);

  int pageCount() const { return static_cast<int>(m_pages.size()); }
  TProjectPage& page(int index) const { return *m_pages.at(static_cast<std::size_t>(index)); }
  int indexOf(const TProjectPage* page) const;
  TProjectPage* findPageByWindow(const TWorksheetWindow* window) const;

  // Opens the windows of the pages stored open, in order; returns one message per page whose
  // window failed to open ("Unable to open form TYPE : %s, TITLE : %s").
  std::vector<std::string> reopenWindows();

  // The worksheet most recently activated by the user that still has an open window.
  void noteActivated(const TProjectPage* page);
  TProjectPage* activePage() const;

 private:
  const TScreenMetrics& m_screen;
  std::map<std::string, TWorksheetConstructor> m_constructors;
  std::vector<std::unique_ptr<TProjectPage>> m_pages;
  std::vector<const TProjectPage*> m_activation;  // most recent last
  std::string m_title;
  std::string m_fileName;
  bool m_open = false;
  bool m_modified = false;
  std::uint8_t m_windowState = kWindowNormal;
  int m_cascade = 0;  // the place of the next new window in the cascade
};

}  // namespace kalvex
