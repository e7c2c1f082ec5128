// The tab-stop list box.
#include "ui/tab_list_box.h"

#include "databases/tab_values.h"
#include "ui/message_service.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

#include <cmath>

namespace druck {
namespace {

// Draws an item's text in pieces, each piece after a TAB at the box's next tab stop.
class TabDelegate : public QStyledItemDelegate {
 public:
  // The list box becomes the delegate's parent and so owns it.
  explicit TabDelegate(TTabListBox& box) : QStyledItemDelegate(&box), m_box(box) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The style draws the item's background, selection and focus with the text cleared. Only the
    // pieces painted below then appear as text.
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    const QString text = plain.text;
    plain.text.clear();
    QStyle* style = plain.widget != nullptr ? plain.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);

    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &plain, plain.widget)
                           .adjusted(2, 0, -2, 0);
    painter->save();
    painter->setFont(plain.font);
    painter->setPen(plain.palette.color(QPalette::Normal, (option.state & QStyle::State_Selected)
                                                              ? QPalette::HighlightedText
                                                              : QPalette::Text));
    const QStringList pieces = text.split('\t');
    // fieldPositions splits the text on the same TAB character, so there is one start for each
    // piece.
    const std::vector<int> starts = m_box.fieldPositions(text);
    for (int i = 0; i < pieces.size(); ++i) {
      const int x = starts[static_cast<std::size_t>(i)];
      // Each piece may run from its own start to the right edge of the area, so later pieces get
      // narrower rectangles.
      painter->drawText(QRect(area.left() + x, area.top(), area.width() - x, area.height()),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
    }
    painter->restore();
  }

 private:
  TTabListBox& m_box;
};

}  // namespace

TTabListBox::TTabListBox(MessageService& messages, QWidget* parent)
    : QListWidget(parent), m_messages(messages) {
  setItemDelegate(new TabDelegate(*this));
  setUniformItemSizes(true);
}

void TTabListBox::setTabvalues(const QString& text) {
  m_text = text;
  const TabValues parsed = ParseTabValues(text.toStdString());
  m_stops = parsed.stops;
  // The parsed stops are taken even when the list has an error, and the message is shown after
  // that.
  if (parsed.error) m_messages.inform(this, *parsed.error);
  viewport()->update();
}

double TTabListBox::dialogUnit() const {
  // A horizontal dialog unit is a quarter of the average width of the letters of the font.
  static const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // The 52 letters give the average letter width, and a quarter of it is one unit. For example,
  // 364 pixels gives an average of 7 and a unit of 1.75. A larger fitting unit wins.
  return std::max(fontMetrics().horizontalAdvance(letters) / 52.0 / 4.0, m_fittingUnit);
}

void TTabListBox::fitTabStopsToItems() {
  // Fonts differ in width from the one the stops were chosen for: the unit grows until every
  // field ends a few pixels before the next stop.
  const QFontMetrics metrics(font());
  const int gap = metrics.horizontalAdvance("  ");
  // Resetting to 0 makes the fit start again from the font's own unit.
  m_fittingUnit = 0;
  for (int row = 0; row < count(); ++row) {
    const QStringList pieces = item(row)->text().split('\t');
    int previous = 0;
    // Only fields that are followed by a TAB and have a stop are measured. The last field of an
    // item has no stop to end before.
    for (std::size_t i = 0; i < m_stops.size() && i + 1 < static_cast<std::size_t>(pieces.size());
         ++i) {
      const int room = m_stops[i] - previous;
      if (room > 0) {
        const int width = metrics.horizontalAdvance(pieces[static_cast<int>(i)]) + gap;
        // Each field needs its width plus two spaces, divided by its room in dialog units, in
        // pixels per unit. A 40-pixel field with an 8-pixel gap and 16 units of room needs 3.
        m_fittingUnit = std::max(m_fittingUnit, static_cast<double>(width) / room);
      }
      previous = m_stops[i];
    }
  }
  viewport()->update();
}

int TTabListBox::tabPosition(int x) const {
  const double unit = dialogUnit();
  for (int stop : m_stops) {
    const int position = static_cast<int>(stop * unit + 0.5);
    // Stops are rounded to whole pixels, and the stop must lie strictly beyond x, so text ending
    // exactly on a stop moves on to the next one.
    if (position > x) return position;
  }
  const double step = 32 * unit;
  // Past the last stop, text moves to the next multiple of 32 units above x. With a unit of 2, the
  // step is 64 and x = 130 gives 192.
  return static_cast<int>((std::floor(x / step) + 1) * step + 0.5);
}

std::vector<int> TTabListBox::fieldPositions(const QString& text) const {
  const QFontMetrics metrics(font());
  std::vector<int> starts;
  int x = 0;
  const QStringList pieces = text.split('\t');
  for (int i = 0; i < pieces.size(); ++i) {
    // The first field always starts at 0, and each later one starts at the tab position after the
    // end of the previous field.
    if (i > 0) x = tabPosition(x);
    starts.push_back(x);
    x += metrics.horizontalAdvance(pieces[i]);
  }
  return starts;
}

int TTabListBox::itemsWidth() const {
  const QFontMetrics metrics(font());
  int widest = 0;
  for (int row = 0; row < count(); ++row) {
    const QString text = item(row)->text();
    // back() always exists, because splitting even an empty text gives one piece. The last field's
    // width is added to its start.
    widest = std::max(widest, fieldPositions(text).back() +
                                  metrics.horizontalAdvance(text.section('\t', -1)));
  }
  return widest;
}

}  // namespace druck
