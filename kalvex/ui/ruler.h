// The ruler above the text page's editor: a scale in inches from the left edge of the text, with
// three markers for the paragraph indents (first line above, left and right below).  Dragging a
// marker asks for new indents of the selected paragraphs.
#pragma once

#include <QWidget>

#include <optional>

#include "ui/rich_text_document.h"

namespace kalvex {

class TRuler : public QWidget {
  Q_OBJECT

 public:
  enum class Marker { FirstLine, Left, Right };

  explicit TRuler(QWidget* parent = nullptr);

  // Where the text starts in this widget's coordinates and how wide a line is, in pixels.
  void setTextArea(int leftPixel, int widthPixels);
  void setIndents(const ParagraphIndents& indents);
  const ParagraphIndents& indents() const { return m_indents; }

  // The centre of a marker's picture, for the tests' drags.
  QPoint markerPosition(Marker marker) const;

  QSize sizeHint() const override;

 signals:
  // A marker was dragged and let go: the indents shown now; the dragged marker says which of
  // them the selected paragraphs take.
  void indentsChosen(TRuler::Marker marker, const ParagraphIndents& indents);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int markerX(Marker marker) const;
  ParagraphIndents dragged(int x) const;

  ParagraphIndents m_indents;
  int m_textLeft = 0;
  int m_textWidth = 0;
  std::optional<Marker> m_dragging;
  ParagraphIndents m_dragStart;
};

}  // namespace kalvex
