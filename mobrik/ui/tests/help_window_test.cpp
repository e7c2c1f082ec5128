// The help window: every context the program opens (the Help menu's 1 and 200, each window's F1
// page and every lesson step) shows its page in English and in Russian, a change of language
// shows the same page in the other language, and F1 opens the page of the window in use.
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "lessons/help_contexts.h"
#include "lessons/lesson.h"
#include "ui/help_window.h"
#include "ui/language.h"
#include "ui/tests/ui_test_support.h"

using namespace mobrik;

namespace {

// Every help page the tests open is read from the help folder of the shipped data.
std::filesystem::path helpFolder() { return shippedData() / "help"; }

// Every context the program opens: the Help menu, the windows and the steps of every lesson.
std::vector<int> usedContexts() {
  // The fixed contexts come first: the Help menu's entries and the F1 page of each window and
  // dialog.
  std::vector<int> contexts{help::kContents,        help::kUserGuide,     help::kMainWindow,
                            help::kGraphWindow,     help::kGraphVariables, help::kAnimationWindow,
                            help::kOptions,         help::kPointGraphEditor,
                            help::kParameterDialogs, help::kFormulaEditor, help::kLessons};
  // Each step of each lesson adds its own context, so a context shared by several steps is listed
  // and checked more than once.
  for (int number = 1; number <= kLessonCount; ++number) {
    const auto script = ReadLessonScript(LessonScriptPath(shippedData() / "lessons", number));
    // A missing lesson script stops the whole run at once, because without it the list of contexts
    // would be incomplete.
    if (!script) qFatal("lesson %d has no script", number);
    for (const LessonStep& step : script->steps) contexts.push_back(step.context);
  }
  return contexts;
}

QString shownText(const THelpWindow& window) { return window.browser()->toPlainText(); }

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The language is global, so each test returns it to English; otherwise a test after a Russian
  // one would start in Russian.
  void cleanup() { SetLanguage(Language::English); }

  // One window is reused for every context, so each page must replace the one before it.
  void everyContextOpensInBothLanguages() {
    THelpWindow window(helpFolder());
    for (Language language : {Language::English, Language::Russian}) {
      SetLanguage(language);
      for (int context : usedContexts()) {
        QVERIFY2(window.showContext(context), qPrintable(QString::number(context)));
        QCOMPARE(window.context(), context);
        const QString text = shownText(window);
        // More than 100 characters means an empty page or a stub fails, and the failure message
        // names the context.
        QVERIFY2(text.size() > 100, qPrintable(QString::number(context)));
        // A Russian page is in Russian.
        const bool cyrillic =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
        // An English page must have no Cyrillic character at all, and a Russian page must have at
        // least one.
        QCOMPARE(cyrillic, language == Language::Russian);
      }
    }
  }

  void contextsOpenTheirPagesAndAnchors() {
    THelpWindow window(helpFolder());
    QVERIFY(window.showContext(200));
    QCOMPARE(window.browser()->source().fileName(), QString("guide.html"));
    QCOMPARE(window.browser()->documentTitle(), QString("Simple user's guide"));
    // Context 1103 is expected to open a page at an anchor inside it, not only at the top of a
    // file.
    QVERIFY(window.showContext(1103));
    QCOMPARE(window.browser()->source().fileName(), QString("lesson1.html"));
    QCOMPARE(window.browser()->source().fragment(), QString("step3"));
    QCOMPARE(window.windowTitle(), QString("Mobrik help"));
    // Setting a lesson adds " - Lesson N" to the window title.
    window.setLesson(1);
    QCOMPARE(window.windowTitle(), QString("Mobrik help - Lesson 1"));
  }

  void languageChangeShowsTheSamePageInTheOtherLanguage() {
    THelpWindow window(helpFolder());
    QVERIFY(window.showContext(200));
    QCOMPARE(window.browser()->documentTitle(), QString("Simple user's guide"));
    // Changing the language while a page is shown reloads that page from the "ru" subfolder and
    // translates the window title and the buttons.
    SetLanguage(Language::Russian);
    QCOMPARE(window.browser()->documentTitle(), QString("Краткое руководство"));
    QCOMPARE(window.windowTitle(), QString("Справка Mobrik"));
    QCOMPARE(window.findChild<QPushButton*>("HelpContents")->text(), QString("&Содержание"));
    QVERIFY(window.browser()->source().path().endsWith("/ru/guide.html"));
  }

  void anUnknownContextSaysWhatIsMissing() {
    THelpWindow window(helpFolder());
    // An unknown context returns false and shows a line naming the number; a help folder that does
    // not exist also returns false.
    QVERIFY(!window.showContext(9999));
    QCOMPARE(shownText(window), QString("The help page cannot be found: 9999"));
    THelpWindow nowhere("/no/such/help");
    QVERIFY(!nowhere.showContext(1));
  }

  void linksFollowAndBackReturns() {
    THelpWindow window(helpFolder());
    QVERIFY(window.showContext(help::kContents));
    auto* back = window.findChild<QPushButton*>("HelpBack");
    QVERIFY(!back->isEnabled());
    // The relative link is resolved against the current page, and following it enables the Back
    // button.
    window.browser()->setSource(QUrl("options.html#precision"));
    QCOMPARE(window.browser()->documentTitle(), QString("Parameters"));
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(window.browser()->documentTitle(), QString("Mobrik help"));
  }

  void f1OpensThePageOfTheWindowInUse() {
    THelpWindow help(helpFolder());
    THelpKey key(&help, nullptr);
    QWidget graph;
    // Only the parent widget carries a help context; the focused button inside it has none, yet F1
    // still opens the parent's page.
    SetHelpContext(&graph, help::kGraphWindow);
    auto* inside = new QPushButton("x", &graph);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    inside->setFocus();
    QTest::keyClick(inside, Qt::Key_F1);
    QCOMPARE(help.context(), help::kGraphWindow);
    QVERIFY(help.isVisible());
    QWidget plain;
    plain.show();
    // A window with no help context falls back to the contents page.
    QTest::keyClick(&plain, Qt::Key_F1);
    QCOMPARE(help.context(), help::kContents);
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
