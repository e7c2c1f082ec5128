// The name-to-constructor table of the worksheet windows.
#pragma once

namespace kalvex {

class TProject;
class TUserDialogs;

// Fills the project's table with the window of every worksheet kind: the worksheets built so far,
// and for the others a placeholder that keeps the page's data as it is.
void registerWorksheets(TProject& project, TUserDialogs& dialogs);

}  // namespace kalvex
