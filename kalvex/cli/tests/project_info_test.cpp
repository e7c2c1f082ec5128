// The facts kvp-info prints, for a project written out by hand.
#include "cli/project_info.h"

#include <gtest/gtest.h>

#include "project/date_time.h"

namespace {

// Neither width, height nor open is set on the page, so each prints as 0. The kind line, "Series
// Parallel", is derived from the class name and not from any field set here.
TEST(ProjectInfo, ListsTheProjectAndEveryPage) {
  kalvex::ProjectFileContent project;
  // The tab must come out as \x09, so a control character in a title cannot split or distort the
  // key=value lines.
  project.title = "Line\tone";
  project.windowState = kalvex::kWindowMinimised;
  kalvex::PageRecord page;
  page.className = "TSerParForm";
  page.title = "RC";
  page.created = kalvex::encodeDateTime(2024, 2, 29, 6, 7, 8);
  // Adding 0.5 moves the time half a day: 06:07:08 plus 12 hours is 18:07:08 on the same date,
  // which is the altered line expected below.
  page.altered = page.created + 0.5;
  page.dataVersion = 1;
  page.left = -5;
  page.top = 44;
  // Only the byte count reaches the output, as data_size=3; the bytes themselves are not printed.
  page.data = {1, 2, 3};
  project.pages = {page};
  EXPECT_EQ(kalvex::describeProject(project),
            "title=Line\\x09one\n"
            "window_state=minimised\n"
            "pages=1\n"
            "page.0.kind=Series Parallel\n"
            "page.0.class=TSerParForm\n"
            "page.0.title=RC\n"
            "page.0.created=2024-02-29 06:07:08\n"
            "page.0.altered=2024-02-29 18:07:08\n"
            "page.0.left=-5\n"
            "page.0.top=44\n"
            "page.0.width=0\n"
            "page.0.height=0\n"
            "page.0.open=0\n"
            "page.0.data_version=1\n"
            "page.0.data_size=3\n");
}

}  // namespace
