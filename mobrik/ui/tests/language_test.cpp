// Every window in both languages (the main window, graph and animation windows, the dialogs of
// graph variables, options and point graphs, the help window): each caption, hint, label, tab and list item has a text; a
// window switched to the other language shows exactly the texts of one opened in it; Russian
// windows show no English text of the table; and the texts the documentation quotes appear.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <set>

#include "ui/animation_window.h"
#include "ui/graph_force_form.h"
#include "ui/graph_variables_dialog.h"
#include "ui/graph_window.h"
#include "ui/help_window.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/option_form.h"
#include "ui/tests/ui_test_support.h"

using namespace mobrik;

namespace {

// Every text a window shows, each with the object it belongs to ("SetVariables.toolTip: ...").
// A control without any text of its own (a button with only an icon and no hint) is listed as
// "<name>: no text".
QStringList textsOf(QWidget* window) {
  QStringList texts;
  const auto add = [&](const QObject* object, const char* what, const QString& text) {
    texts << object->objectName() + "." + what + ": " + text;
  };
  add(window, "windowTitle", window->windowTitle());
  QList<QObject*> objects = window->findChildren<QObject*>();
  for (QObject* object : objects) {
    if (auto* action = qobject_cast<QAction*>(object)) {
      if (action->isSeparator() || action->menu() != nullptr) continue;
      if (qobject_cast<QWidget*>(action->parent()) == nullptr) continue;
      if (action->objectName().isEmpty() && action->text().isEmpty()) continue;  // a shortcut only
      add(action, "text", action->text());
      add(action, "toolTip", action->toolTip());
    } else if (auto* bar = qobject_cast<QMenuBar*>(object)) {
      for (QAction* entry : bar->actions()) {
        if (entry->menu() != nullptr) add(entry->menu(), "title", entry->menu()->title());
      }
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
      if (button->text().isEmpty() && button->toolTip().isEmpty() &&
          (button->objectName().startsWith("qt_") || button->objectName().startsWith("Scroll"))) {
        continue;  // the inner buttons of Qt's own widgets (tool bar extension, tab scrolling)
      }
      add(button, "text", button->text().isEmpty() ? button->toolTip() : button->text());
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
      if (!label->text().isEmpty()) add(label, "text", label->text());
    } else if (auto* tabs = qobject_cast<QTabWidget*>(object)) {
      for (int i = 0; i < tabs->count(); ++i) add(tabs, "tab", tabs->tabText(i));
    } else if (auto* list = qobject_cast<QComboBox*>(object)) {
      for (int i = 0; i < list->count(); ++i) add(list, "item", list->itemText(i));
    } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
      add(group, "title", group->title());
    } else if (auto* spin = qobject_cast<QSpinBox*>(object)) {
      if (!spin->specialValueText().isEmpty()) add(spin, "special", spin->specialValueText());
    }
  }
  return texts;
}

// The English texts of the table that read differently in Russian.
std::set<QString> englishOnly() {
  std::set<QString> texts;
  for (int i = 0; i < InterfaceTextCount(); ++i) {
    const LocalText& text = InterfaceText(static_cast<TextId>(i));
    if (text.english != text.russian) texts.insert(QString::fromStdString(text.english));
  }
  return texts;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAnsweringDialogs> dialogs;
  std::unique_ptr<TSDIAppForm> main;
  TGraphicElement graph;

  // The windows of this test, opened in the current language: the graph and animation windows
  // of the pendulum example, a graph window's variables dialog and the help window.
  QList<QWidget*> openWindows() {
    dialogs = std::make_unique<TAnsweringDialogs>();
    main = std::make_unique<TSDIAppForm>(*dialogs);
    if (!main->startUp(shippedData()) || !main->openTask(example("pendulum.msf"))) {
      qFatal("the example does not open");
    }
    main->NewAnimationWindow1Click();
    TGraphWindow* graph = main->graphWindows()[0];
    graph->SetVariables();
    auto* variables = graph->findChild<TGrVarForm*>();
    main->Parameters1Click();
    auto* editor = new TGraphForceForm(this->graph, false, *dialogs, main.get());
    auto* scale = new TScaleForm(1.0, InterfaceText(TextId::UnitMetrePerLine), *dialogs, main.get());
    auto* point = new TPointForm(*dialogs, main.get());
    return {graph,  variables, main->animationWindows()[0], main->helpWindow(), main.get(),
            main->optionsDialog(), editor, scale, point};
  }

  static QList<QStringList> textsOfAll(const QList<QWidget*>& windows) {
    QList<QStringList> all;
    for (QWidget* window : windows) all << textsOf(window);
    return all;
  }

 private slots:
  void cleanup() {
    main.reset();
    SetLanguage(Language::English);
  }

  void everyTextIsThereInBothLanguages() {
    const std::set<QString> english = englishOnly();
    for (Language language : {Language::English, Language::Russian}) {
      SetLanguage(language);
      for (const QStringList& texts : textsOfAll(openWindows())) {
        for (const QString& entry : texts) {
          const QString text = entry.section(": ", 1);
          QVERIFY2(!text.trimmed().isEmpty(), qPrintable(entry));
          if (language == Language::Russian) {
            QVERIFY2(english.count(text) == 0, qPrintable(entry));
          }
        }
      }
      main.reset();
    }
  }

  void switchingShowsWhatAFreshWindowShows() {
    for (Language from : {Language::English, Language::Russian}) {
      const Language to = from == Language::English ? Language::Russian : Language::English;
      SetLanguage(to);
      const QList<QStringList> fresh = textsOfAll(openWindows());
      main.reset();
      SetLanguage(from);
      const QList<QWidget*> windows = openWindows();
      QVERIFY(textsOfAll(windows) != fresh);
      SetLanguage(to);
      const QList<QStringList> switched = textsOfAll(windows);
      for (int i = 0; i < fresh.size(); ++i) {
        for (const QString& text : fresh[i]) QVERIFY2(switched[i].contains(text), qPrintable(text));
      }
      QCOMPARE(switched, fresh);
      main.reset();
    }
  }

  // Qt's own texts follow too: the buttons of the message boxes and file dialogs.
  void qtsOwnTextsFollow() {
    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    SetLanguage(Language::Russian);
    QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text(), QString("&Да"));
    QCOMPARE(buttons.button(QDialogButtonBox::No)->text(), QString("&Нет"));
    SetLanguage(Language::English);
    QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text(), QString("&Yes"));
  }

  void quotedTextsAppearInTheirWindows() {
    SetLanguage(Language::Russian);
    const QList<QWidget*> windows = openWindows();
    const QStringList graph = textsOf(windows[0]);
    QVERIFY(graph.contains("GraphWindow.windowTitle: Показ графиков"));
    QVERIFY(graph.contains("OrdinateScaleButton.text: Изменение масштаба по оси ординат"));
    QVERIFY(graph.contains("SetVariables.text: Разметка осей координат и выбор графических переменных"));
    QVERIFY(textsOf(windows[1]).contains("GrVarForm.windowTitle: Выбор графических переменных"));
    QVERIFY(textsOf(windows[2]).contains(
        "CopyToClipboard.text: Поместить содержимое окна в клипбоард"));
    const QStringList main = textsOf(windows[4]);
    QVERIFY(main.contains("SDIAppForm.windowTitle: Механический конструктор Mobrik"
                          " " + example("pendulum.msf")) ||
            main.contains("SDIAppForm.windowTitle: Механический конструктор " +
                          example("pendulum.msf")));
    QVERIFY(main.contains("Lesson21.text: Урок 2: Груз на пружине"));
    QVERIFY(main.contains("Animation1.text: &Анимация"));
    QVERIFY(textsOf(windows[5]).contains("DelayCheck.text: замедление до реального"));
    QVERIFY(textsOf(windows[6]).contains("GraphForceForm.windowTitle: Редактирование графика функции"));
    SetLanguage(Language::English);
    QVERIFY(textsOf(windows[4]).contains("StopLesson1.text: Stop the lesson"));
    QVERIFY(textsOf(windows[5]).contains("OptionForm.windowTitle: Parameters"));
    QVERIFY(textsOf(windows[0]).contains("LeftBorderButton.text: Shift left graph border"));
    QVERIFY(textsOf(windows[1]).contains(
        ".text: Here you can define the variable assigned to the abscissa axis: time t or one of "
        "the preliminarily defined variables"));
  }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
