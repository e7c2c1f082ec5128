// The introductory page of the troubleshooting exercises: what opens and shorts do in the chosen
// kind of circuit, how an item is worked and scored, and a resistor animated on the program-wide
// animation timer through normal, shorted, normal, open and a pause.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/exercise_form.h"

namespace voltari {

// A resistor shown normal, shorted (a wire across it) or open (its body cracked).
class TResistorAnimation : public QWidget {
  Q_OBJECT

 public:
  enum class Look { Normal, Shorted, Open };
  explicit TResistorAnimation(QWidget* parent = nullptr);
  void setLook(Look look);
  Look look() const { return m_look; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Look m_look = Look::Normal;
};

class TIntroVoltageSources : public TExerciseForm {
  Q_OBJECT

 public:
  // `exercise` is the troubleshooting window that "&Begin" opens.
  TIntroVoltageSources(ProgramContext& context, TExerciseForm& exercise, QWidget* parent = nullptr);

  // The steps of the animation cycle.
  static constexpr int kAnimationSteps = 5;
  int animationStep() const { return m_step; }

  QLabel* TitleLabel = nullptr;
  QLabel* IntroText = nullptr;
  TResistorAnimation* Resistor = nullptr;
  QLabel* ValueLabel = nullptr;    // "270Ω", "0Ω", "∞Ω"
  QLabel* StepCaption = nullptr;   // "Normal", "Shorted!", "Open!", blank in the pause
  QPushButton* BeginButton = nullptr;  // "&Begin"
  QPushButton* QuitButton = nullptr;   // "&Quit"

 protected:
  void FormShow() override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void AnimationTick();
  void showStep();
  void BeginClick();
  void QuitClick();

  TExerciseForm& m_exercise;
  int m_step = 0;
};

}  // namespace voltari
