// TTabListBox: a list box whose items are drawn with tab stops, set by the text property
// `Tabvalues` (comma-separated, in dialog units: a quarter of the average width of the font's
// letters).
#pragma once

#include <QListWidget>

#include <vector>

namespace druck {

class MessageService;

class TTabListBox : public QListWidget {
  Q_OBJECT

 public:
  TTabListBox(MessageService& messages, QWidget* parent = nullptr);

  // Sets the tab stops; a faulty list shows "Fehler in TabValues" and leaves no tab stops.
  void setTabvalues(const QString& text);
  QString tabvalues() const { return m_text; }
  const std::vector<int>& tabStops() const { return m_stops; }

  // Where the text after a TAB begins (pixels from the text's start) when the text before it ends
  // at `x`: the first tab stop beyond `x`; past the last stop, every 32 dialog units.
  int tabPosition(int x) const;

  // Pixels per dialog unit of the box's font, or more where fitTabStopsToItems needs it.
  double dialogUnit() const;
  // Widens the dialog unit so that every field of the items fits before its next tab stop.
  void fitTabStopsToItems();

  // Where each TAB-separated field of `text` begins (pixels from the text's start).
  std::vector<int> fieldPositions(const QString& text) const;

  // The width the items need at their tab stops.
  int itemsWidth() const;

 private:
  MessageService& m_messages;
  QString m_text;
  std::vector<int> m_stops;  // dialog units
  double m_fittingUnit = 0;
};

}  // namespace druck
