// The interface language of the windows.  A window gives each caption, hint and label its text in
// both languages (from the text table) through Caption(); SetLanguage() then re-captions every
// open window at once.  Texts a window composes (a title with a file name, a caption that changes
// with the state) are re-made by the window itself on QEvent::LanguageChange, which SetLanguage()
// sends to every widget first.
#pragma once

#include <QString>

#include "formula/local_text.h"
#include "language/interface_texts.h"

class QComboBox;
class QObject;
class QTabWidget;

namespace mobrik {

// The text of the table in the current language.
QString Text(TextId id);

// Sets a text property of the object ("text", "toolTip", "statusTip", "windowTitle", "title",
// "placeholderText", "specialValueText") in the current language and remembers both languages, so
// that a change of language sets it again.
void Caption(QObject* object, const char* property, const LocalText& text);
void Caption(QObject* object, const char* property, TextId id);
// The same for a tab's caption and a list item's text.
void CaptionTab(QTabWidget* tabs, int index, const LocalText& text);
void CaptionItem(QComboBox* list, int index, const LocalText& text);

// Sets every remembered text of the object and of all objects below it in the current language.
void Recaption(QObject* root);

// Switches the language of every open window: QEvent::LanguageChange to every widget, then the
// remembered texts of every top-level window.
void SetLanguage(Language language);

}  // namespace mobrik
