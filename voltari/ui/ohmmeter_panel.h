// The ohmmeter of the main menu: a meter face with its reading and range captions, six resistor
// pictures in two groups of three in parallel (the groups in series), and the "on" and "off"
// buttons.  A click on a picture (or Space on a picture that has the keyboard focus) switches that
// resistor to its next state.
#pragma once

#include <array>

#include <QAbstractButton>
#include <QGroupBox>

#include "menu/ohmmeter.h"

class QFrame;
class QLabel;
class QPushButton;

namespace voltari {

// One resistor picture: a colour-banded resistor of 270, 560 or 1200 ohms, a plain wire for the
// short, a broken wire for the open.
class TResistorImage : public QAbstractButton {
  Q_OBJECT

 public:
  explicit TResistorImage(QWidget* parent = nullptr);
  void setState(int state);
  int state() const { return m_state; }
  QSize sizeHint() const override { return {76, 20}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_state = kOhms270;
};

class TOhmmeterPanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit TOhmmeterPanel(QWidget* parent = nullptr);

  // Shows the pictures and the reading of the meter's resistors (start-up and after each click).
  void showMeter();
  bool isOn() const { return m_on; }
  const Ohmmeter& meter() const { return m_meter; }

  QFrame* MeterFace = nullptr;
  QLabel* OhmmeterReading = nullptr;  // the first 7 characters of the reading, "9999999", ".00001"
  QLabel* RangeLabel = nullptr;       // blank, "Over Range" or "Under Range"
  std::array<TResistorImage*, kOhmmeterResistors> images{};  // ImageR1 ... ImageR6 (a ... f)
  QPushButton* OhmmeterOnButton = nullptr;                   // "on"
  QPushButton* OhmmeterOffButton = nullptr;                  // "off"

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ImageClick(int resistor);
  void OhmmeterOnButtonClick();
  void OhmmeterOffButtonClick();
  void paintFace();

  Ohmmeter m_meter;
  bool m_on = true;
};

}  // namespace voltari
