// The tab-stop list box.
#include "ui/tab_list_box.h"

#include "databases/tab_values.h"
#include "ui/message_service.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace druck {
namespace {

// Draws an item's text in pieces, each piece after a TAB at the box's next tab stop.
class TabDelegate : public QStyledItemDelegate {
 public:
  explicit TabDelegate(TTabListBox& box) : QStyledItemDelegate(&box), m_box(box) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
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
    const QFontMetrics metrics(plain.font);
    int x = 0;
    const QStringList pieces = text.split('\t');
    for (int i = 0; i < pieces.size(); ++i) {
      if (i > 0) x = m_box.tabPosition(x);
      painter->drawText(QRect(area.left() + x, area.top(), area.width() - x, area.height()),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
      x += metrics.horizontalAdvance(pieces[i]);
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
  if (parsed.error) m_messages.inform(this, *parsed.error);
  viewport()->update();
}

int TTabListBox::tabPosition(int x) const {
  const int unit = fontMetrics().averageCharWidth();  // four dialog units
  for (int stop : m_stops) {
    const int position = stop * unit / 4;
    if (position > x) return position;
  }
  const int step = 32 * unit / 4;
  return (x / step + 1) * step;
}

int TTabListBox::itemsWidth() const {
  const QFontMetrics metrics(font());
  int widest = 0;
  for (int row = 0; row < count(); ++row) {
    int x = 0;
    const QStringList pieces = item(row)->text().split('\t');
    for (int i = 0; i < pieces.size(); ++i) {
      if (i > 0) x = tabPosition(x);
      x += metrics.horizontalAdvance(pieces[i]);
    }
    widest = std::max(widest, x);
  }
  return widest;
}

}  // namespace druck
