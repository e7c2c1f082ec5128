// The project model with fake worksheet windows: page order, moves and their errors, deletes,
// modified rules, copies, keeping windows on the screen, saving and loading, reopening windows.
#include "project/project.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "project/date_time.h"
#include "project/safe_write.h"
#include "project/worksheet_kinds.h"

namespace fs = std::filesystem;

namespace {

using kalvex::TProject;
using kalvex::TProjectPage;
using kalvex::WindowRect;

class FakeScreen : public kalvex::TScreenMetrics {
 public:
  // A caption of 20 plus a menu bar of 18 give the 38-pixel top from which new pages cascade in
  // the tests below.
  int captionHeight() const override { return 20; }
  int menuBarHeight() const override { return 18; }
  // Only x chooses the screen; the y argument is ignored.
  WindowRect availableScreenNear(int x, int) const override {
    // Two screens side by side: 0..1279 and 1280..2559, both 1024 high.
    return x >= 1280 ? WindowRect{1280, 0, 1280, 1024} : WindowRect{0, 0, 1280, 1024};
  }
};

// A worksheet with one text input, stored as the page data bytes.
class FakeWindow : public kalvex::TWorksheetWindow {
 public:
  explicit FakeWindow(bool resizable) : resizable(resizable) {}
  // The page is kept so that pageStore and pageLoad can reach its data.
  void pageAttach(TProjectPage* p) override { page = p; }
  // Stores the typed text as the page data and clears modified. stores counts calls, so tests can
  // show that a path discarded the typing instead of storing it.
  void pageStore() override {
    page->storeData(std::vector<std::uint8_t>(input.begin(), input.end()));
    modified = false;
    ++stores;
  }
  // With failLoad set, the load throws before anything is copied, so input stays empty.
  void pageLoad() override {
    if (failLoad) throw std::runtime_error("Incompatible version not loaded.");
    ++loads;
    // Copies the stored bytes back into the input. loads counts how often, so a test can show that
    // a second open did not reload.
    input.assign(page->data().begin(), page->data().end());
    modified = false;
  }
  bool pageQueryModified() const override { return modified; }
  WindowRect windowRect() const override { return rect; }
  bool isResizable() const override { return resizable; }
  void moveWindow(int left, int top) override { rect.left = left, rect.top = top; }
  void resizeWindow(int width, int height) override { rect.width = width, rect.height = height; }
  void setCaption(const std::string& text) override { caption = text; }
  void showWindow() override { shown = true; }
  // Dropping the page pointer means a released window can no longer store into its page.
  void releaseWindow() override { released = true, page = nullptr; }

  void type(const std::string& text) {
    input = text;
    modified = true;  // a worksheet marks itself modified on any edit of a stored input
  }

  bool resizable;
  TProjectPage* page = nullptr;
  std::string input;
  bool modified = false, shown = false, released = false, failLoad = false;
  int stores = 0, loads = 0;
  std::string caption;
  // Tests overwrite rect to stand for the user moving or resizing the window.
  WindowRect rect{0, 0, 300, 200};
};

class ProjectModel : public ::testing::Test {
 protected:
  ProjectModel() {
    // Attenuator windows are resizable, LCR windows fixed, path-loss windows fail to construct.
    project.registerWorksheet("TAttenuatorForm", [this] { return make(true); });
    project.registerWorksheet("TLCRForm", [this] { return make(false); });
    project.registerWorksheet("TPathLossForm", []() -> kalvex::TWorksheetWindow* {
      throw std::runtime_error("no such window");
    });
    // Each test starts with an open project.
    project.setOpen(true);
  }
  // The fixture's vector owns every fake window; the factory hands the project a raw pointer to
  // the newest one.
  FakeWindow* make(bool resizable) {
    windows.push_back(std::make_unique<FakeWindow>(resizable));
    return windows.back().get();
  }
  // The downcast holds only because every factory registered in these tests makes a FakeWindow.
  FakeWindow* windowOf(const TProjectPage& page) {
    return static_cast<FakeWindow*>(page.window());
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (int i = 0; i < project.pageCount(); ++i) out.push_back(project.page(i).title());
    return out;
  }
  fs::path tempFile(const std::string& name) {
    // One folder per process id keeps parallel runs apart.
    const fs::path folder = fs::temp_directory_path() / ("kalvex-model-" + std::to_string(getpid()));
    fs::create_directories(folder);
    return folder / name;
  }

  // Declared before project, so screen and windows are built before the project that uses them and
  // destroyed after it.
  FakeScreen screen;
  std::vector<std::unique_ptr<FakeWindow>> windows;
  TProject project{screen};
};

TEST_F(ProjectModel, AddedPagesStartModifiedBelowTheMenuBar) {
  const double before = kalvex::nowDateTime();
  TProjectPage& page = project.addPage("TLCRForm", "Tank");
  EXPECT_EQ(page.kind(), 7);
  EXPECT_EQ(page.kindName(), "L C R Calculator");
  EXPECT_EQ(page.geometry().top, 20 + 18);  // caption plus menu bar
  EXPECT_EQ(page.geometry().width, 0);
  EXPECT_EQ(page.dataVersion(), 0);
  // Allows 1e-9 of a day between the two clock readings.
  EXPECT_GE(page.created(), before - 1e-9);
  EXPECT_EQ(page.altered(), page.created());
  // A new page counts as unsaved, and so does the project holding it.
  EXPECT_TRUE(page.modifiedFlag());
  EXPECT_TRUE(project.isModified());
  // Class names must match exactly, so a different case is an unknown class.
  try {
    project.addPage("TLcrForm", "case matters");
    FAIL();
  } catch (const kalvex::UnknownClassNameError& error) {
    EXPECT_STREQ(error.what(), "Unknown ClassName : TLcrForm");
  }
}

TEST_F(ProjectModel, NewWindowsCascadeAndStayInTheUpperHalfOfTheScreen) {
  // Each new page a caption height (20) right of and below the one before, from below the menu
  // bar (38); the cascade starts again before it passes the middle of the 1024-high screen.
  std::vector<WindowRect> places;
  for (int i = 0; i < 60; ++i) places.push_back(project.addPage("TLCRForm", "p").geometry());
  EXPECT_EQ(places[0].left, 0);
  EXPECT_EQ(places[0].top, 38);
  EXPECT_EQ(places[1].left, 20);
  EXPECT_EQ(places[1].top, 58);
  EXPECT_EQ(places[2].top, 78);
  for (const WindowRect& place : places) {
    EXPECT_LE(place.top, 38 + 512);
    EXPECT_EQ(place.top - 38, place.left);
  }
  // 23 steps reach 38 + 460 = 498, still within the upper half.
  EXPECT_EQ(places[23].top, 38 + 23 * 20);
  EXPECT_EQ(places[24].top, 38);  // 38 + 24 * 20 would pass 512
  EXPECT_EQ(places[25].top, 58);
  // An emptied project starts its cascade again.
  project.setOpen(false);
  // Reopening the emptied project sets the next page back to the first cascade place.
  project.setOpen(true);
  EXPECT_EQ(project.addPage("TLCRForm", "q").geometry().top, 38);
}

TEST_F(ProjectModel, MovesSwapNeighboursOnly) {
  for (const char* title : {"a", "b", "c"}) project.addPage("TLCRForm", title);
  // Moving index 1 to 2 swaps b and c, its neighbour.
  project.movePage(1, 2);
  EXPECT_EQ(titles(), (std::vector<std::string>{"a", "c", "b"}));
  project.movePage(1, 0);
  EXPECT_EQ(titles(), (std::vector<std::string>{"c", "a", "b"}));
  const struct {
    int from, to;
    const char* message;
  } errors[] = {{0, 2, "Non-adjacent move TProjectPage Error"},
                {2, 0, "Non-adjacent move TProjectPage Error"},
                {2, 3, "PageIndex out of range"},
                {-1, 0, "PageIndex out of range"}};
  // Each rejected move throws EProjectError, and the check after the loop shows the order was left
  // as it was.
  for (const auto& e : errors) {
    try {
      project.movePage(e.from, e.to);
      ADD_FAILURE() << e.from << " -> " << e.to;
    } catch (const kalvex::EProjectError& error) {
      EXPECT_STREQ(error.what(), e.message);
    }
  }
  EXPECT_EQ(titles(), (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(ProjectModel, DeletingAPageReleasesItsWindowWithoutStoring) {
  TProjectPage& page = project.addPage("TAttenuatorForm", "pad");
  project.addPage("TLCRForm", "other");
  page.openWindow();
  FakeWindow* window = windowOf(page);
  // The typing stays unstored, so stores staying at 0 shows that deleting discards it.
  window->type("10 dB");
  project.deletePage(&page);
  EXPECT_TRUE(window->released);
  EXPECT_EQ(window->stores, 0);
  EXPECT_EQ(titles(), (std::vector<std::string>{"other"}));

  TProject otherProject(screen);
  TProjectPage& foreign = otherProject.addPage("TLCRForm", "foreign");
  // A page of another project is ignored: nothing throws, and the count stays at 1.
  project.deletePage(&foreign);
  EXPECT_EQ(project.pageCount(), 1);
}

TEST_F(ProjectModel, ATypedInputIsStoredWhenTheWindowCloses) {
  TProjectPage& page = project.addPage("TAttenuatorForm", "pad");
  // Saving first clears the modified state, so the checks after it see only the effect of opening
  // and closing.
  project.saveToFile(tempFile("typed.kvp").string());
  EXPECT_FALSE(project.isModified());

  page.openWindow();
  EXPECT_TRUE(project.isModified());  // open now, stored as closed
  windowOf(page)->type("20 dB");
  page.closeWindow();
  // Closing stores the typed input. The page then holds it with data version 1, and the project
  // stays modified until it is saved.
  EXPECT_TRUE(project.isModified());
  EXPECT_EQ(page.dataVersion(), 1);
  EXPECT_EQ(std::string(page.data().begin(), page.data().end()), "20 dB");

  // Reopening loads the stored bytes into the new window. The caption joins the kind name and the
  // page title.
  page.openWindow();
  EXPECT_EQ(windowOf(page)->input, "20 dB");
  EXPECT_EQ(windowOf(page)->caption, "Attenuator : pad");
}

TEST_F(ProjectModel, OpeningAnOpenWindowAgainKeepsWhatTheUserTypedAndWhereItIs) {
  // Asking for a page that already has a window (the manager's Open, the Open Worksheet dialog)
  // only brings it to the front: reloading the stored data would throw away unstored typing, and
  // moving it would undo the user's own placement.
  TProjectPage& page = project.addPage("TAttenuatorForm", "pad");
  page.openWindow();
  windowOf(page)->type("3 dB");
  page.closeWindow();
  page.openWindow();
  FakeWindow* window = windowOf(page);
  // One load so far, from the open after the close.
  ASSERT_EQ(window->loads, 1);
  window->type("6 dB, not stored yet");
  // Stands for the user moving the window and hiding it, to see whether a second open disturbs
  // either.
  window->rect.left = 700;
  window->rect.top = 333;
  window->shown = false;
  page.openWindow();
  EXPECT_EQ(windowOf(page), window);
  EXPECT_EQ(window->loads, 1);
  EXPECT_EQ(window->input, "6 dB, not stored yet");
  EXPECT_EQ(window->rect.left, 700);
  EXPECT_EQ(window->rect.top, 333);
  // Only visibility and the active page change.
  EXPECT_TRUE(window->shown);
  EXPECT_EQ(project.activePage(), &page);
  // The typing still reaches the page when the window closes.
  page.closeWindow();
  EXPECT_EQ(std::string(page.data().begin(), page.data().end()), "6 dB, not stored yet");
}

TEST_F(ProjectModel, OnlyResizableWindowsRecordTheirSize) {
  TProjectPage& fixed = project.addPage("TLCRForm", "fixed");
  TProjectPage& sizable = project.addPage("TAttenuatorForm", "sizable");
  for (TProjectPage* page : {&fixed, &sizable}) {
    page->openWindow();
    FakeWindow* window = windowOf(*page);
    window->rect = {100, 120, 640, 480};
    page->closeWindow();
  }
  // The fixed window's position is recorded, but its size stays at 0.
  EXPECT_EQ(fixed.geometry().left, 100);
  EXPECT_EQ(fixed.geometry().width, 0);
  EXPECT_EQ(fixed.geometry().height, 0);
  EXPECT_EQ(sizable.geometry().width, 640);
  EXPECT_EQ(sizable.geometry().height, 480);
  // Reopened, the resizable window gets its recorded size back.
  sizable.openWindow();
  // Only the resizable window gets its recorded 640-pixel width back when reopened.
  EXPECT_EQ(windowOf(sizable)->rect.width, 640);
}

TEST_F(ProjectModel, ACopyTakesTheDataAsLastStored) {
  TProjectPage& source = project.addPage("TAttenuatorForm", "pad");
  source.openWindow();
  windowOf(source)->type("3 dB");
  source.closeWindow();
  source.openWindow();
  windowOf(source)->type("6 dB unstored");
  const double before = kalvex::nowDateTime();
  TProjectPage& copy = project.copyPage(source, "pad copy");
  // The copy takes "3 dB", stored at the close, not the "6 dB unstored" still in the open window.
  EXPECT_EQ(std::string(copy.data().begin(), copy.data().end()), "3 dB");
  EXPECT_EQ(copy.title(), "pad copy");
  EXPECT_EQ(copy.className(), "TAttenuatorForm");
  // The copy starts closed, with no window, and counts as a new unsaved page.
  EXPECT_EQ(copy.window(), nullptr);
  EXPECT_FALSE(copy.openFlag());
  EXPECT_TRUE(copy.modifiedFlag());
  EXPECT_GE(copy.created(), before - 1e-9);
  // The copy takes the source's position.
  EXPECT_EQ(copy.geometry().left, source.geometry().left);
  EXPECT_EQ(project.pageCount(), 2);
}

TEST(KeepOnScreen, LeavesACaptionHeightReachable) {
  const WindowRect screen{0, 0, 1280, 1024};
  const struct {
    WindowRect window, expected;
  } cases[] = {
      {{1500, 100, 300, 200}, {1260, 100, 300, 200}},  // off the right edge: 1280 - 20
      {{-400, 100, 300, 200}, {-280, 100, 300, 200}},  // off the left edge: 20 - 300
      {{100, 1100, 300, 200}, {100, 1004, 300, 200}},  // below the bottom
      {{100, -50, 300, 200}, {100, 0, 300, 200}},      // above the top
      {{1000, 500, 300, 200}, {1000, 500, 300, 200}},  // partly off but reachable: unchanged
  };
  for (const auto& c : cases) {
    // 20 is the caption height that must stay reachable on the screen.
    const WindowRect kept = kalvex::keepOnScreen(c.window, screen, 20);
    EXPECT_EQ(kept.left, c.expected.left);
    EXPECT_EQ(kept.top, c.expected.top);
  }
  // A second screen to the right keeps windows on itself.
  const WindowRect kept = kalvex::keepOnScreen({2700, -10, 300, 200}, {1280, 0, 1280, 1024}, 20);
  // 2560 - 20 = 2540 on the second screen, and top -10 is raised to 0.
  EXPECT_EQ(kept.left, 2540);
  EXPECT_EQ(kept.top, 0);
}

TEST_F(ProjectModel, OpeningAWindowKeepsItOnTheNearestScreen) {
  TProjectPage& page = project.addPage("TAttenuatorForm", "far");
  page.openWindow();
  // Placed beyond both screens; left 3000 selects the right-hand screen.
  windowOf(page)->rect = {3000, 2000, 300, 200};
  page.closeWindow();
  page.openWindow();
  // 2560 - 20 and 1024 - 20 leave a caption height on screen at the right and bottom edges.
  EXPECT_EQ(windowOf(page)->rect.left, 2560 - 20);
  EXPECT_EQ(windowOf(page)->rect.top, 1024 - 20);
  // The adjusted position is also written back into the page's geometry.
  EXPECT_EQ(page.geometry().left, 2540);
  EXPECT_TRUE(windowOf(page)->shown);
}

TEST_F(ProjectModel, SavedProjectLoadsWithTheSamePagesAndOpenWindows) {
  project.setTitle("Receiver");
  project.setWindowState(kalvex::kWindowMaximised);
  project.addPage("TLCRForm", "first");
  TProjectPage& second = project.addPage("TAttenuatorForm", "second");
  project.addPage("TLCRForm", "third");
  // Moving index 2 to 1 gives first, third, second, so the page with the open window ends at index
  // 2.
  project.movePage(2, 1);
  second.openWindow();
  windowOf(second)->rect = {200, 150, 500, 400};
  // Left unstored on purpose: the loaded page holding "12 dB" shows that saving stores the input
  // of open windows.
  windowOf(second)->type("12 dB");
  const fs::path path = tempFile("saved.kvp");
  project.saveToFile(path.string());
  EXPECT_FALSE(project.isModified());

  TProject loaded(screen);
  loaded.registerWorksheet("TAttenuatorForm", [this] { return make(true); });
  loaded.registerWorksheet("TLCRForm", [this] { return make(false); });
  loaded.loadFromFile(path.string());
  EXPECT_EQ(loaded.title(), "Receiver");
  EXPECT_EQ(loaded.windowState(), kalvex::kWindowMaximised);
  ASSERT_EQ(loaded.pageCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const TProjectPage& a = project.page(i);
    const TProjectPage& b = loaded.page(i);
    EXPECT_EQ(b.title(), a.title());
    EXPECT_EQ(b.className(), a.className());
    EXPECT_DOUBLE_EQ(b.created(), a.created());
    EXPECT_DOUBLE_EQ(b.altered(), a.altered());
    EXPECT_EQ(b.geometry().left, a.geometry().left);
    EXPECT_EQ(b.geometry().width, a.geometry().width);
    // A page is saved as open exactly when it had a window at the time of the save.
    EXPECT_EQ(b.openFlag(), a.window() != nullptr);
    EXPECT_EQ(b.data(), a.data());
  }
  // A page stored open counts as modified until its window is open again.
  EXPECT_TRUE(loaded.isModified());
  // reopenWindows returns one message per page that failed, so an empty list means every page
  // stored open got a window.
  EXPECT_TRUE(loaded.reopenWindows().empty());
  const TProjectPage& reopened = loaded.page(2);
  ASSERT_NE(reopened.window(), nullptr);
  EXPECT_EQ(static_cast<FakeWindow*>(reopened.window())->input, "12 dB");
  // Width 500 comes back because attenuator windows are resizable.
  EXPECT_EQ(static_cast<FakeWindow*>(reopened.window())->rect.width, 500);
  EXPECT_FALSE(loaded.isModified());
}

TEST_F(ProjectModel, ReopeningGoesOnPastAWindowThatFails) {
  TProjectPage& broken = project.addPage("TPathLossForm", "link");
  TProjectPage& good = project.addPage("TAttenuatorForm", "pad");
  // The factory throws, and the page is left with no window.
  EXPECT_THROW(broken.openWindow(), std::runtime_error);
  EXPECT_EQ(broken.window(), nullptr);
  good.openWindow();
  const fs::path path = tempFile("reopen.kvp");
  // Stored with both flagged open: the path-loss page by a file edited to say so.
  project.saveToFile(path.string());
  TProject loaded(screen);
  loaded.registerWorksheet("TAttenuatorForm", [this] { return make(true); });
  loaded.registerWorksheet("TPathLossForm", []() -> kalvex::TWorksheetWindow* {
    throw std::runtime_error("no such window");
  });
  kalvex::ProjectFileContent content = kalvex::readProjectFile(path);
  // Index 0 is the path-loss page. It is flagged open by rewriting the file, because its window
  // never opened.
  content.pages[0].open = true;
  kalvex::writeProjectFile(path, content);
  loaded.loadFromFile(path.string());
  // The failure becomes a message with the page's kind and title, and reopening goes on, so page 1
  // still gets its window.
  EXPECT_EQ(loaded.reopenWindows(),
            (std::vector<std::string>{"Unable to open form TYPE : Path Loss, TITLE : link"}));
  EXPECT_NE(loaded.page(1).window(), nullptr);
}

TEST_F(ProjectModel, AFailedLoadLeavesAnEmptyProject) {
  project.setTitle("kept?");
  project.addPage("TLCRForm", "a");
  const fs::path path = tempFile("bad.kvp");
  // 600 bytes of 'x' are longer than the header but fail its signature.
  std::ofstream(path, std::ios::binary) << std::string(600, 'x');
  // The failed load also drops the page and title set before it, leaving a project that is not
  // modified.
  EXPECT_THROW(project.loadFromFile(path.string()), kalvex::EProjectError);
  EXPECT_EQ(project.pageCount(), 0);
  EXPECT_EQ(project.title(), "");
  EXPECT_FALSE(project.isModified());
}

TEST_F(ProjectModel, AFailedSaveKeepsTheProjectModified) {
  TProjectPage& page = project.addPage("TAttenuatorForm", "pad");
  page.openWindow();
  windowOf(page)->type("1 dB");
  // Writing into a folder that does not exist throws FileWriteError. Project and page both stay
  // modified, so the typing is not taken as saved.
  EXPECT_THROW(project.saveToFile("/nonexistent-folder/p.kvp"), kalvex::FileWriteError);
  EXPECT_TRUE(project.isModified());
  EXPECT_TRUE(page.modifiedFlag());
}

TEST_F(ProjectModel, APageLoadErrorStillOpensTheWindow) {
  TProjectPage& page = project.addPage("TAttenuatorForm", "pad");
  page.openWindow();
  windowOf(page)->type("x");
  page.closeWindow();
  windows.clear();
  // Registering again replaces the factory for later opens.
  project.registerWorksheet("TAttenuatorForm", [this] {
    FakeWindow* window = make(true);
    window->failLoad = true;
    return window;
  });
  // The load throws after the window was made, yet the page keeps the window and shows it, with
  // empty input.
  EXPECT_THROW(page.openWindow(), std::runtime_error);
  ASSERT_NE(page.window(), nullptr);
  EXPECT_TRUE(windowOf(page)->shown);
  EXPECT_EQ(windowOf(page)->input, "");
}

TEST_F(ProjectModel, TheActivePageIsTheLastActivatedOpenOne) {
  TProjectPage& a = project.addPage("TAttenuatorForm", "a");
  TProjectPage& b = project.addPage("TAttenuatorForm", "b");
  // No page is active until a window opens.
  EXPECT_EQ(project.activePage(), nullptr);
  a.openWindow();
  b.openWindow();
  EXPECT_EQ(project.activePage(), &b);
  // noteActivated makes the given open page the active one.
  project.noteActivated(&a);
  EXPECT_EQ(project.activePage(), &a);
  a.closeWindow();
  // Closing the active page's window passes activity to the page whose window is still open.
  EXPECT_EQ(project.activePage(), &b);
  project.deletePage(&b);
  // Deleting the last open page leaves no active page.
  EXPECT_EQ(project.activePage(), nullptr);
}

TEST_F(ProjectModel, ClosingTheProjectEmptiesIt) {
  TProjectPage& page = project.addPage("TAttenuatorForm", "a");
  page.openWindow();
  FakeWindow* window = windowOf(page);
  // Closing discards unstored typing: the window is released without a store, the pages are
  // removed and the modified state is cleared.
  project.setOpen(false);
  EXPECT_TRUE(window->released);
  EXPECT_EQ(window->stores, 0);
  EXPECT_EQ(project.pageCount(), 0);
  EXPECT_FALSE(project.isOpen());
  EXPECT_FALSE(project.isModified());
}

}  // namespace
