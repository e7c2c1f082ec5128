// The text table: every text exists in both languages, Russian texts are translations, and the
// texts the program's documentation quotes stand in the table exactly as quoted.
#include "language/interface_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace mobrik {
namespace {

// The bytes 0xD0 and 0xD1 lead the UTF-8 code points U+0400 to U+047F, which hold every Russian
// letter. In valid UTF-8 a continuation byte lies in 0x80 to 0xBF and ASCII lies below 0x80, so
// these values never turn up any other way, and one match settles it.
bool hasCyrillic(const std::string& text) {
  // Cyrillic letters are two UTF-8 bytes starting 0xD0 or 0xD1.
  return std::any_of(text.begin(), text.end(), [](char c) {
    // The cast is needed because char may be signed, where 0xD0 would read as a negative number
    // and never compare equal to 0xD0.
    const auto byte = static_cast<unsigned char>(c);
    return byte == 0xD0 || byte == 0xD1;
  });
}

// The test walks the whole table by index and checks every entry for the rules both languages
// share, then checks that an index one past the end is refused.
TEST(InterfaceTexts, EveryTextExistsInBothLanguages) {
  // Texts that read the same in both languages: formulas, the file filter's name, "OK".
  const std::set<std::string> same{"OK", "F(t,x,v) =", "T(t,x,v) =", "Mobrik Save File (*.msf)"};
  // The names seen so far are kept here, so a name that turns up a second time in the table fails
  // the check below.
  std::set<std::string> names;
  // InterfaceTextCount gives the table's size. Because the ids run from 0 upward, looping i from 0
  // to the count minus 1 reaches every id exactly once.
  for (int i = 0; i < InterfaceTextCount(); ++i) {
    // This cast gives a real enumerator for every i in the loop. The enum lists the .inc's ids
    // with no initializers, so they run 0, 1, 2 and on, in the same order the table is built. For
    // example, i = 0 is the first id of the .inc, and entry 0 holds its text.
    const auto id = static_cast<TextId>(i);
    const LocalText& text = InterfaceText(id);
    // Any failure in this pass of the loop is reported with the id's name, such as "MainTitle",
    // instead of just the loop index.
    SCOPED_TRACE(std::string(TextIdName(id)));
    // The insert's second value is false when the name is already in the set, so the second of two
    // entries with the same name fails here.
    EXPECT_TRUE(names.insert(std::string(TextIdName(id))).second);
    // Both languages must have some text; an empty string would leave a caption or message blank
    // in that language.
    EXPECT_FALSE(text.english.empty());
    EXPECT_FALSE(text.russian.empty());
    // English texts may hold no Cyrillic letters, so a Russian text copied into the English column
    // is caught here.
    EXPECT_FALSE(hasCyrillic(text.english));
    // Texts in the same set are the same in both languages by design (for example "OK" or
    // "F(t,x,v) ="). Their Russian is not required to hold Cyrillic; every other Russian text is.
    if (same.count(text.english) == 0) {
      EXPECT_TRUE(hasCyrillic(text.russian)) << text.russian;
    }
    // A key letter in one language has one in the other; a trailing blank or "<" (a name follows)
    // likewise.
    EXPECT_EQ(std::count(text.english.begin(), text.english.end(), '&'),
              std::count(text.russian.begin(), text.russian.end(), '&'));
    // Only whether each text ends in a blank is compared, not the texts themselves. So "analytic
    // torque " with a Russian text that also ends in a blank passes, and dropping the blank from
    // just one language fails. This matters because ComposeText puts a name or number right after
    // such a text.
    EXPECT_EQ(text.english.back() == ' ', text.russian.back() == ' ');
    // A trailing "<" likewise must close both languages or neither, so that a name added after it
    // with ComposeText is bracketed the same way in English and in Russian.
    EXPECT_EQ(text.english.back() == '<', text.russian.back() == '<');
  }
  // InterfaceTextCount() used as an id is one past the last entry, so entry() must throw
  // std::out_of_range here rather than return some other text.
  EXPECT_THROW(InterfaceText(static_cast<TextId>(InterfaceTextCount())), std::out_of_range);
}

// One row of the quoted texts: the id and the exact strings the documentation shows for it.
struct Quoted {
  TextId id;
  // This is compared with the table's English text for the whole string, so a single changed
  // character or a dropped "&" key letter fails.
  const char* english;
  // Rows that quote only the English leave the Russian text of the table unchecked by
  // QuotedTextsStandAsQuoted. It is still covered by the general checks of
  // EveryTextExistsInBothLanguages.
  const char* russian;  // nullptr: only the English text is quoted
};

// The texts as the documentation of the windows quotes them, typing errors included.
const Quoted kQuoted[] = {
    {TextId::MainTitle, "Mechanical constructor", "Механический конструктор"},
    {TextId::MainTitleLesson, "Mechanical constructor - Lesson ",
     "Механический конструктор - Урок "},
    {TextId::MenuFile, "&File", "&Файл"},
    {TextId::MenuOpen, "&Open", nullptr},
    {TextId::MenuSaveAs, "&Save as...", nullptr},
    {TextId::MenuClearMechanism, "&Clear mechanism", nullptr},
    {TextId::MenuDefaultView, "&Default view", nullptr},
    {TextId::MenuExit, "&Exit", nullptr},
    {TextId::MenuBodies, "&Bodies", "&Тела"},
    {TextId::MenuBrick, "&Brick", nullptr},
    {TextId::MenuDisk, "&Disk", nullptr},
    {TextId::MenuPendulum, "&Pendulum", nullptr},
    {TextId::MenuJoints, "&Joints", "&Шарниры"},
    {TextId::MenuRotational, "&Rotational", nullptr},
    {TextId::MenuTranslational, "&Translational", nullptr},
    {TextId::MenuTorques, "&Torques", "&Моменты"},
    {TextId::MenuAnaliticTorque, "&Analytic", nullptr},
    {TextId::MenuGraphicTorque, "&Graphic", nullptr},
    {TextId::MenuForces, "&Forces", "&Силы"},
    {TextId::MenuSpring, "&Spring", nullptr},
    {TextId::MenuOptions, "O&ptions", "&Опции"},  // "O": Alt+O opens the parameters
    {TextId::MenuNewGraphicWindow, "New &graphic window", nullptr},
    {TextId::MenuAnimate, "&Animate", "&Анимация"},
    {TextId::MenuStopAnimation, "&Stop animation", "Остановить &анимацию"},
    {TextId::MenuAssemble, "Ass&emble", nullptr},
    {TextId::MenuParameters, "&Parameters", nullptr},
    {TextId::MenuNewAnimationWindow, "New animation &window", "&Новое анимационное окно"},
    {TextId::HintNewAnimationWindow, "New animation window", nullptr},
    {TextId::MenuFirstLessons, "First lessons", "Первые уроки"},
    {TextId::MenuLesson1, "Lesson 1: Simple pendulum", "Урок 1: Простой маятник"},
    {TextId::MenuLesson2, "Lesson 2: Spring", "Урок 2: Груз на пружине"},
    {TextId::MenuLesson3, "Lesson 3: Graph", "Урок 3: Построение графика"},
    {TextId::MenuStopLesson, "Stop the lesson", "Остановить урок"},
    {TextId::MenuHelp, "&Help", "&Помощь"},
    {TextId::MenuAbout, "&About...", nullptr},
    {TextId::MenuHelpTopics, "&Help Topics", nullptr},
    {TextId::MenuSimpleGuide, "Simple user's guide", nullptr},
    {TextId::HintBrick, "Add brick", nullptr},
    {TextId::HintDisk, "Add disk", nullptr},
    {TextId::HintPendulum, "Add pendulum", nullptr},
    {TextId::HintRotational, "Add rotational joint", nullptr},
    {TextId::HintTranslational, "Add translational joint", nullptr},
    {TextId::HintAnaliticTorque, "Add analytic torque", nullptr},
    {TextId::HintGraphicTorque, "Add graphic torque", nullptr},
    {TextId::HintSpring, "Add spring", nullptr},
    {TextId::HintAnaliticForce, "Add analytic force", nullptr},
    {TextId::HintGraphicForce, "Add graphic force", nullptr},
    {TextId::HintNewGraphicWindow, "New graphic window", nullptr},
    {TextId::HintAnimate, "Animate", nullptr},
    {TextId::HintStopAnimation, "Stop animation", nullptr},
    {TextId::HintRightLeft, "Right/Left", nullptr},
    {TextId::HintUpDown, "Up/Down", nullptr},
    {TextId::HintZoom, "Zoom in/Zoom out", nullptr},
    {TextId::ContextChangeParameters, "Change parameters", "Изменить параметры"},
    {TextId::ContextDeleteElement, "Delete element", "Удалить элемент"},
    {TextId::ContextMoveBody, "Move body", "Переместить тело"},
    {TextId::ContextEditRotationalJoint, "Edit rotational joint", nullptr},
    {TextId::StatusPlaceBody, "Choose the placement of the body", "Выберите положение тела"},
    {TextId::StatusFirstBody, "Choose the first body", "Выберите первое тело"},
    {TextId::StatusBodyPointExactly, "Choose body-fixed point (F4-exactly)",
     "Выберите точку относительно тела (F4-точно)"},
    {TextId::StatusBodyPoint, "Choose body-fixed point", "Выберите точку относительно тела"},
    {TextId::StatusDirection, "Choose direction relative to the body",
     "Выберите направление относительно тела"},
    {TextId::StatusSecondBody, "Choose the second body", "Выберите второе тело"},
    {TextId::StatusRotationalHinge, "Choose the rotational hinge", "Выберите вращательный шарнир"},
    {TextId::AskClearTask, "Clear current task?", "Сбросить текущую задачу?"},
    {TextId::AskExit, "Do you really want to exit?", nullptr},
    {TextId::AskDeleteElement, "Do you really want to delete this element?", nullptr},
    {TextId::SameBodyChosen,
     "This body has been already assinged as first! Please, choose another body or cancel adding "
     "a new object by the right mouse button!",
     "Это тело уже выбрано в качестве первого! Пожалуйста, выберите другое тело или отмените "
     "добавление нажатием правой кнопки мыши!"},
    {TextId::TorqueNotAdded, "Rotational joint was not choosed! Torque was not added!",
     "Не выбран вращательный шарнир! Момент не добавлен!"},
    {TextId::AnaliticTorqueRemark, "analytic torque ", "аналитический момент "},
    {TextId::GraphicTorqueRemark, "graphic torque ", "графический момент "},
    {TextId::ImpossibleMassCentre, "Impossible initial position of mass center of body!",
     "Невозможное начальное положение центра масс тела!"},
    {TextId::CanNotDraw, "Can not draw mechanism with current position!",
     "Не могу нарисовать текущее положение механизма!"},
    {TextId::InternalError, "Mobrik Internal Error! Program aborted!",
     "Внутренняя ошибка! Программа прерывается!"},
    {TextId::SaveTaskAs, "Save task as...", nullptr},
    {TextId::TaskFileFilter, "Mobrik Save File (*.msf)", nullptr},
    {TextId::LessonFalseOperation, "False operation! Please, repeate it according to the help!",
     "Ошибочная операция! Повторите действие в соответствие с указниями!"},
    {TextId::LessonCongratulation,
     "Our congratulations! You have managed this lesson! We advise you to continue with another "
     "one.",
     "Наши поздравления! Вы прошли этот урок! Мы советуем Вам изучить и следующий урок тоже."},
    {TextId::DataFileNotFound, "Data file no found", "Не могу найти файл данных"},
    {TextId::AnimationTitle, "Animation window", "Анимационное окно"},
    {TextId::HintAnimLeftRight, "Left/Right", nullptr},
    {TextId::HintAnimUpDown, "Up/Down", nullptr},
    {TextId::HintAnimZoom, "Zoom in / Zoom out", nullptr},
    {TextId::HintCopyToClipboard, "Copy to clipboard", "Поместить содержимое окна в клипбоард"},
    {TextId::GraphTitle, "Show graphs", "Показ графиков"},
    {TextId::HintOrdinateScale, "Change ordinate scale", "Изменение масштаба по оси ординат"},
    {TextId::HintAbscissaScale, "Change abscissa scale", "Изменение масштаба по оси абсцисс"},
    {TextId::HintGraphLeftRight, "Left/Right", "Перемещение графика влево/вправо"},
    {TextId::HintGraphUpDown, "Up/Down", "Перемещение графика вверх/вниз"},
    {TextId::HintGraphZoom, "Zoom in / Zoom out", "Изменение масштаба графика"},
    {TextId::HintLeftBorder, "Shift left graph border", "Переместить левый край графика"},
    {TextId::HintGraphVariables, "Set graph variables",
     "Разметка осей координат и выбор графических переменных"},
    {TextId::HintCopyGraph, "Copy graph to clipboard", "Поместить содержимое окна в буфер обмена"},
    {TextId::ChooseReferencePoint, "Choose reference point", "Выбор точки роста"},
    {TextId::GraphVariablesTitle, "Choose graph variables", "Выбор графических переменных"},
    {TextId::TabVariable1, "Variable 1", nullptr},
    {TextId::TabVariable2, "Variable 2", nullptr},
    {TextId::TabAbscissa, "Abscissa axis", nullptr},
    {TextId::AbscissaExplanation,
     "Here you can define the variable assigned to the abscissa axis: time t or one of the "
     "preliminarily defined variables",
     nullptr},
    {TextId::IncorrectSymbol, "Error! Incorrect symbol!", "Ошибка! Некорректный символ!"},
    {TextId::OptionsTitle, "Parameters", "Параметры"},
    {TextId::PageIntegrator, "Integrator parameters", "Параметры интегратора"},
    {TextId::LabelTime, "Time (s)", "Время (с)"},
    {TextId::HintTime, "Animation time=", "Время интегрирования="},
    {TextId::HintTimeUnit, "sec", "с"},
    {TextId::LabelAccuracy, "Accuracy", "Точность"},
    {TextId::HintAccuracy, "Precision=", "Точность="},
    {TextId::LabelFrames, "Frame/s", "Кадров/с"},
    {TextId::HintFrames, " frame per sec", " кадров в секунду"},
    {TextId::ButtonAdvanced, "Advanced", "Дополнительно"},
    {TextId::LabelTimeLimits, "<= Time (sec) <=", "<= Время (сек) <="},
    {TextId::LabelFrameLimits, "<= Frame/second <=", "<= Кадров/секунду <="},
    {TextId::ButtonApplyLimits, "Apply", "Применить"},
    {TextId::ButtonDefaultLimits, "Default", "По умолчанию"},
    {TextId::CheckAutoAssembly, "auto-assembly", "автоматическая сборка"},
    {TextId::CheckGravity, "gravity", "сила тяжести"},
    {TextId::CheckDelayToRealTime, "delay to real time", "замедление до реального"},
    {TextId::PageMiscellaneous, "Miscellaneous", "Разное"},
    {TextId::CheckPromptOnDeletion, "prompt on deletion", "запрос при удалении"},
    {TextId::GroupSaveOptions, "Save options", "Опции сохранения"},
    {TextId::CheckApplyAutorun, "apply autorun", "применить автозапуск"},
    {TextId::GroupLanguage, "Language", nullptr},
    {TextId::ButtonOk, "OK", nullptr},
    {TextId::ParameterBelowZero, "Parameter cannot be less zero!",
     "Данный параметр не может быть меньше нуля!"},
    {TextId::MaximumBelowMinimum, "Maximum value cannot be less minimum value!",
     "Максимальное значение не может быть меньше минимального!"},
    {TextId::ParameterBelowTen, "Parameter cannot be less 10!",
     "Данный параметр не может быть меньше 10!"},
    {TextId::GraphEditorTitle, "Edit graph", "Редактирование графика функции"},
    {TextId::ButtonYes, "&Yes", "&Да"},
    {TextId::HintApplyGraph, "Apply this graph", nullptr},
    {TextId::ButtonDelete, "&Delete", "&Удалить"},
    {TextId::HintDeleteForceElement, "Delete force element", "Удалить данный силовой элемент"},
    {TextId::ButtonPolygon, "&Polygon", nullptr},
    {TextId::ButtonSpline, "&Spline", nullptr},
    {TextId::ButtonToPolygon, "To &polygon", nullptr},
    {TextId::ButtonToSpline, "To &spline", nullptr},
    {TextId::HintPolygonSpline, "Polygon/spline", nullptr},
    {TextId::LabelRemarkColon, "Remark:", nullptr},
    {TextId::ScaleTitle, "Scale", "Масштаб"},
    {TextId::UnitMetrePerLine, "m per line.", "м на отрезок."},
    {TextId::UnitVelocityPerLine, "m/s per line.", "м/с на отрезок."},
    {TextId::UnitSecondPerLine, "s per line.", "с на отрезок."},
    {TextId::UnitTorquePerLine, "N*m per line.", "Н*м на отрезок."},
    {TextId::UnitForcePerLine, "N per line.", "Н на отрезок."},
    {TextId::PointTitle, "Point coordinates", nullptr},
    {TextId::ButtonApply, "Apply", nullptr},
    {TextId::ButtonCancel, "Cancel", nullptr},
    {TextId::TooFewPoints, "There is cannot less then four points!",
     "Не может быть меньше четырех точек!"},
    {TextId::PointOutOfField, "Position of point is out of graph field!",
     "Точка находится за пределами поля графика! Действие отменяется!"},
    {TextId::IncorrectPoint, "Incorrect coordinates of point!", "Некорректные координаты точки!"},
    {TextId::BrickTitle, "Brick parameters", nullptr},
    {TextId::DiskTitle, "Disk parameters", nullptr},
    {TextId::PendulumTitle, "Pendulum parameters", nullptr},
    {TextId::RotationalTitle, "Parameters of rotational joint", nullptr},
    {TextId::TranslationalTitle, "Parameters of translational joint", nullptr},
    {TextId::SpringTitle, "Spring parameters", nullptr},
    {TextId::TitleBodyNumber, " (body ", " (тело "},
    {TextId::ButtonApplyAmp, "&Apply", nullptr},
    {TextId::ButtonCancelAmp, "&Cancel", nullptr},
    {TextId::ChoiceDisk, "Disk", "Диск"},
    {TextId::ChoiceRing, "Ring", "Кольцо"},
    {TextId::FieldGeneralized, "Generalized coordinate", nullptr},
    {TextId::CoordinatesOfPoint, "Coordinates of point", nullptr},
    {TextId::FormulaTitle, "Edit formula", "Редактирование формулы"},
    {TextId::LabelRemark, "Remark", "Примечание"},
    {TextId::DuplicateTorqueRemark,
     "The torque with like remark active in that joint alredy! Change the remark!",
     "Момент с таким же комментарием уже действует в данном шарнире! Измените комментарий!"},
};

// Every row of kQuoted is looked up and compared by exact string equality. Editing any quoted text
// in the .inc therefore fails this test until the row here is edited to match.
TEST(InterfaceTexts, QuotedTextsStandAsQuoted) {
  for (const Quoted& quoted : kQuoted) {
    // Every id in kQuoted is an enumerator, and the enum and the table come from the same .inc, so
    // this lookup stays in range and does not throw.
    const LocalText& text = InterfaceText(quoted.id);
    SCOPED_TRACE(std::string(TextIdName(quoted.id)));
    EXPECT_EQ(text.english, quoted.english);
    // A null Russian pointer means only the English was quoted, so comparing it would be
    // meaningless and it is skipped.
    if (quoted.russian != nullptr) {
      EXPECT_EQ(text.russian, quoted.russian);
    }
  }
}

}  // namespace
}  // namespace mobrik
