// The introductory page of the circuit-analysis exercises: the exercise's title, a text on the
// kind of circuit, a text on what the exercise gives and asks, the circuit's drawing and two
// decorations.  "&Begin" opens the exercise; "&Quit" returns to the main menu.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/exercise_form.h"

namespace voltari {

class TCircuitDiagram;

// A decoration of the page: a row of colour-banded resistors, or a battery beside a meter.
class TIntroDecoration : public QWidget {
  Q_OBJECT

 public:
  enum class Kind { Resistors, Battery };
  TIntroDecoration(Kind kind, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind m_kind;
};

class TIntro_Series_Parallel_Form : public TExerciseForm {
  Q_OBJECT

 public:
  // `exercise` is the answer sheet that "&Begin" opens.
  TIntro_Series_Parallel_Form(ProgramContext& context, TExerciseForm& exercise,
                              QWidget* parent = nullptr);

  QLabel* TitleLabel = nullptr;    // "Series One"
  QLabel* HeadingLabel = nullptr;  // "Series Circuits"
  QLabel* FamilyText = nullptr;    // the upper text: what such circuits do
  QLabel* VariantText = nullptr;   // the lower text: what is given; blank for the network
  TCircuitDiagram* Diagram = nullptr;
  TIntroDecoration* Decoration1 = nullptr;
  TIntroDecoration* Decoration2 = nullptr;  // hidden for the network
  QPushButton* BeginButton = nullptr;       // "&Begin"
  QPushButton* QuitButton = nullptr;        // "&Quit"

 protected:
  void FormShow() override;

 private:
  void BeginClick();
  void QuitClick();

  TExerciseForm& m_exercise;
};

}  // namespace voltari
