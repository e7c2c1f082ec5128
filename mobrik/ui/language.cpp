// Captions in both languages and the change of language.
#include "ui/language.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QStringList>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

#include "ui/user_dialogs.h"

namespace mobrik {
namespace {

// Dynamic properties holding the two texts: "mobrikCaption:<property>", "mobrikCaption#tab:<n>"
// and "mobrikCaption#item:<n>".
const QByteArray kPrefix = "mobrikCaption";
// Both prefixes begin with kPrefix, so Recaption's startsWith(kPrefix) finds tab and item captions
// as well as property captions.
const QByteArray kTabPrefix = "mobrikCaption#tab:";
const QByteArray kItemPrefix = "mobrikCaption#item:";

// The order is fixed: index 0 holds English and index 1 Russian, which inLanguage() relies on.
QStringList bothOf(const LocalText& text) {
  return {QString::fromStdString(text.english), QString::fromStdString(text.russian)};
}

QString inLanguage(const QVariant& both) {
  const QStringList texts = both.toStringList();
  // A property that does not hold exactly two strings gives an empty text.
  if (texts.size() != 2) return QString();
  return texts[InterfaceLanguage() == Language::Russian ? 1 : 0];
}

void apply(QObject* object, const QByteArray& name, const QVariant& both) {
  if (name.startsWith(kTabPrefix)) {
    auto* tabs = qobject_cast<QTabWidget*>(object);
    // The tab number is the name's suffix, e.g. "mobrikCaption#tab:2" gives 2. An index at or
    // beyond the current count, such as a tab removed since, is skipped.
    const int index = name.mid(kTabPrefix.size()).toInt();
    if (tabs != nullptr && index < tabs->count()) tabs->setTabText(index, inLanguage(both));
  } else if (name.startsWith(kItemPrefix)) {
    auto* list = qobject_cast<QComboBox*>(object);
    const int index = name.mid(kItemPrefix.size()).toInt();
    if (list != nullptr && index < list->count()) list->setItemText(index, inLanguage(both));
  } else if (name.startsWith(kPrefix + ":")) {
    // Strips "mobrikCaption:" to get the property to set, e.g. "mobrikCaption:toolTip" sets
    // "toolTip".
    object->setProperty(name.mid(kPrefix.size() + 1).constData(), inLanguage(both));
  }
}

// Both texts are stored on the object before they are applied, so Recaption() can apply them again
// after a change of language.
void remember(QObject* object, const QByteArray& name, const LocalText& text) {
  const QVariant both = bothOf(text);
  object->setProperty(name.constData(), both);
  apply(object, name, both);
}

// Qt's own texts (the buttons of message boxes, file dialogs, the menus of edit fields) from the
// translations that come with Qt, when they are installed.
void translateQtTexts(Language language) {
  // The static pointer holds the one translator this function installed. Each call removes and
  // deletes it first, so switching to English leaves none installed.
  static QTranslator* installed = nullptr;
  if (installed != nullptr) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  // Only Russian gets a translator. Without an application object nothing is installed.
  if (language != Language::Russian || QCoreApplication::instance() == nullptr) return;
  auto* translator = new QTranslator(QCoreApplication::instance());
  // Loading fails when Qt's translations are not installed. The translator is then deleted and
  // Qt's own texts stay untranslated.
  if (translator->load(QLocale(QLocale::Russian), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator)) {
    installed = translator;
  } else {
    delete translator;
  }
}

}  // namespace

QString Text(TextId id) { return Text(InterfaceText(id)); }

void Caption(QObject* object, const char* property, const LocalText& text) {
  remember(object, kPrefix + ":" + property, text);
}

void Caption(QObject* object, const char* property, TextId id) {
  Caption(object, property, InterfaceText(id));
}

void CaptionTab(QTabWidget* tabs, int index, const LocalText& text) {
  remember(tabs, kTabPrefix + QByteArray::number(index), text);
}

void CaptionItem(QComboBox* list, int index, const LocalText& text) {
  remember(list, kItemPrefix + QByteArray::number(index), text);
}

void Recaption(QObject* root) {
  // The root is added to its children so that its own captions, such as a window title, are redone
  // too.
  QList<QObject*> objects = root->findChildren<QObject*>();
  objects.prepend(root);
  for (QObject* object : objects) {
    for (const QByteArray& name : object->dynamicPropertyNames()) {
      // Dynamic properties without the prefix are left alone.
      if (name.startsWith(kPrefix)) apply(object, name, object->property(name.constData()));
    }
  }
}

void SetLanguage(Language language) {
  SetInterfaceLanguage(language);
  translateQtTexts(language);
  // The change first (Qt's own widgets reset their standard texts on it), then the captions.
  for (QWidget* widget : QApplication::allWidgets()) {
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(widget, &change);
  }
  // Recaption() on each top-level window reaches every object below it, so child widgets need no
  // call of their own.
  for (QWidget* window : QApplication::topLevelWidgets()) Recaption(window);
}

}  // namespace mobrik
