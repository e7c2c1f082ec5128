// The text page's document model and the editor's QTextDocument, both ways.
#include "ui/rich_text_document.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <cmath>

namespace kalvex {
namespace {

// The indents in twips, stored in the block format beside the margins they were shown with.
enum : int {
  // The three ids follow one another from a value above QTextFormat::UserProperty, so they cannot
  // collide with Qt's own format properties.
  kFirstIndentProperty = QTextFormat::UserProperty + 0x2701,
  kLeftIndentProperty,
  kRightIndentProperty,
};

// Turns a pixel margin read back from the editor into twips, rounding to the nearest twip and
// clamping to plus or minus kMaxIndentTwips; 24.4 pixels gives 366 twips.
int twipsOf(double pixels) {
  return std::clamp(static_cast<int>(std::lround(pixels * kTwipsPerPixel)),
                    -RichParagraph::kMaxIndentTwips, RichParagraph::kMaxIndentTwips);
}

// Two margins count as the same when they differ by less than half a twip (a thirtieth of a
// pixel), so the division in setBlockIndents never makes stored indents look stale.
bool samePixels(double a, double b) { return std::abs(a - b) < 0.5 / kTwipsPerPixel; }

RichAlignment richAlignment(Qt::Alignment alignment) {
  // Vertical bits and AlignAbsolute are masked off before matching, so AlignRight with
  // AlignAbsolute still reads as Right; left, leading or no alignment all fall to Left.
  switch (alignment & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) {
    case Qt::AlignHCenter:
      return RichAlignment::Center;
    case Qt::AlignRight:
      return RichAlignment::Right;
    case Qt::AlignJustify:
      return RichAlignment::Justify;
    default:
      return RichAlignment::Left;
  }
}

Qt::Alignment qtAlignment(RichAlignment alignment) {
  switch (alignment) {
    case RichAlignment::Center:
      return Qt::AlignHCenter;
    case RichAlignment::Right:
      return Qt::AlignRight;
    case RichAlignment::Justify:
      return Qt::AlignJustify;
    case RichAlignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

// The characters of a fragment the model can hold: a tab, U+2028 for a line break, no other
// control character and no object.
QString modelText(const QString& text, bool* droppedObjects) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    // The flag is only ever set to true here; documentContent clears it before the walk, so it
    // reports the whole document.
    if (c == QChar::ObjectReplacementCharacter) {
      if (droppedObjects != nullptr) *droppedObjects = true;
    } else if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
      out += QChar::LineSeparator;
    } else if (c == u'\t' || (c.unicode() >= 0x20 && c.unicode() != 0x7F)) {
      out += c;
    }
  }
  return out;
}

}  // namespace

QTextListFormat bulletListFormat() {
  QTextListFormat format;
  format.setStyle(QTextListFormat::ListDisc);
  format.setIndent(0);  // the paragraph's own left indent places it
  return format;
}

QTextCharFormat qtCharFormat(const RichCharFormat& format) {
  QTextCharFormat q;
  // An empty font name leaves the family unset, so the document's default font shows.
  if (!format.fontName.empty()) q.setFontFamilies({QString::fromStdString(format.fontName)});
  // Half points become points: 24 half points give 12 points.
  q.setFontPointSize(format.sizeHalfPoints / 2.0);
  q.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
  q.setFontItalic(format.italic);
  q.setFontUnderline(format.underline);
  // Without a colour the foreground stays unset and the text takes the editor's usual colour.
  if (format.colour) {
    q.setForeground(QColor(format.colour->red, format.colour->green, format.colour->blue));
  }
  return q;
}

RichCharFormat richCharFormat(const QTextCharFormat& q, const QFont& defaultFont) {
  RichCharFormat format;
  const QStringList families = q.fontFamilies().toStringList();
  format.fontName = (families.isEmpty() ? defaultFont.family() : families.first()).toStdString();
  // A point size of zero or less means unset, so the default font's size is taken, and 12 points
  // when that is unset too.
  const double points = q.fontPointSize() > 0          ? q.fontPointSize()
                        : defaultFont.pointSizeF() > 0 ? defaultFont.pointSizeF()
                                                       : 12.0;
  // Points are doubled and rounded before clamping to the model's range: 10.3 points give 20.6, so
  // 21 half points.
  format.sizeHalfPoints =
      std::clamp(static_cast<int>(std::lround(points * 2)), RichCharFormat::kMinSizeHalfPoints,
                 RichCharFormat::kMaxSizeHalfPoints);
  // Any weight of DemiBold or heavier counts as bold, so Medium reads as not bold.
  format.bold = (q.hasProperty(QTextFormat::FontWeight) ? q.fontWeight() : defaultFont.weight()) >=
                QFont::DemiBold;
  format.italic = q.hasProperty(QTextFormat::FontItalic) ? q.fontItalic() : defaultFont.italic();
  // Underline has no fallback to the default font: an unset underline reads as false.
  format.underline = q.fontUnderline();
  // A NoBrush foreground is treated as no colour at all, so the model's colour stays empty.
  if (q.hasProperty(QTextFormat::ForegroundBrush) && q.foreground().style() != Qt::NoBrush) {
    const QColor colour = q.foreground().color();
    format.colour = RgbColour{static_cast<std::uint8_t>(colour.red()),
                              static_cast<std::uint8_t>(colour.green()),
                              static_cast<std::uint8_t>(colour.blue())};
  }
  return format;
}

void setBlockIndents(QTextBlockFormat& format, const ParagraphIndents& indents, bool bullet) {
  // Twips are divided by 15 for the editor's pixels: 720 twips show as a 48 pixel margin.
  format.setLeftMargin(indents.leftTwips / kTwipsPerPixel);
  format.setRightMargin(indents.rightTwips / kTwipsPerPixel);
  // The editor draws a bullet just before the first line's text, so a hanging first line of a
  // bullet paragraph starts at the left indent with its bullet in the hanging space.
  const int shownFirst = bullet ? std::max(indents.firstTwips, 0) : indents.firstTwips;
  // A bullet paragraph with a first line of -360 twips shows a text indent of 0, while -360 is
  // still stored below.
  format.setTextIndent(shownFirst / kTwipsPerPixel);
  // The exact twips go beside the pixel margins so that rounding and the bullet's clamped first
  // line survive a round trip through the editor.
  format.setProperty(kFirstIndentProperty, indents.firstTwips);
  format.setProperty(kLeftIndentProperty, indents.leftTwips);
  format.setProperty(kRightIndentProperty, indents.rightTwips);
}

ParagraphIndents blockIndents(const QTextBlock& block) {
  const QTextBlockFormat format = block.blockFormat();
  // Blocks without the stored properties, such as pasted text, get their indents from the pixel
  // margins alone.
  if (format.hasProperty(kFirstIndentProperty)) {
    // The stored indents hold as long as the margins shown are still theirs.
    const ParagraphIndents stored{format.intProperty(kFirstIndentProperty),
                                  format.intProperty(kLeftIndentProperty),
                                  format.intProperty(kRightIndentProperty)};
    QTextBlockFormat shown;
    // The margins are worked out again from the stored twips with the block's present bullet
    // state; if the user moved a margin or the bullet was switched, they no longer match and the
    // stored twips are dropped.
    setBlockIndents(shown, stored, block.textList() != nullptr);
    if (samePixels(shown.leftMargin(), format.leftMargin()) &&
        samePixels(shown.rightMargin(), format.rightMargin()) &&
        samePixels(shown.textIndent(), format.textIndent())) {
      return stored;
    }
  }
  // Read from the pixel margins alone, a bullet's hanging first line comes back as zero, since
  // only the clamped text indent is shown.
  return {twipsOf(format.textIndent()), twipsOf(format.leftMargin()),
          twipsOf(format.rightMargin())};
}

void setDocumentContent(QTextDocument& document, const RichDocument& content) {
  document.clear();
  QTextCursor cursor(&document);
  // The whole load is grouped into one edit block, so the document sees a single change.
  cursor.beginEditBlock();
  QTextList* list = nullptr;
  for (std::size_t i = 0; i < content.paragraphs.size(); ++i) {
    const RichParagraph& paragraph = content.paragraphs[i];
    QTextBlockFormat blockFormat;
    blockFormat.setAlignment(qtAlignment(paragraph.alignment));
    setBlockIndents(
        blockFormat,
        {paragraph.firstIndentTwips, paragraph.leftIndentTwips, paragraph.rightIndentTwips},
        paragraph.bullet);
    const QTextCharFormat mark = qtCharFormat(paragraph.markFormat);
    // The cleared document already holds one empty block, so the first paragraph formats it
    // instead of inserting; otherwise the page would start with an extra empty paragraph.
    if (i == 0) {
      cursor.setBlockFormat(blockFormat);
      cursor.setBlockCharFormat(mark);
      // The cursor's own char format is set to the mark too, so the first block's current typing
      // format matches its mark.
      cursor.setCharFormat(mark);
    } else {
      // insertBlock gives the new block the mark format as its block char format, which
      // documentContent reads back as the paragraph mark.
      cursor.insertBlock(blockFormat, mark);
    }
    // Neighbouring bullet paragraphs share one list.
    if (!paragraph.bullet) {
      // A paragraph without a bullet ends the current list, so the next bullet paragraph starts a
      // new one.
      list = nullptr;
    } else if (list != nullptr) {
      list->add(cursor.block());
    } else {
      // createList makes the current block the first item; the bullet paragraphs right after it
      // are added to the same list.
      list = cursor.createList(bulletListFormat());
    }
    // A paragraph with no runs stays an empty block carrying only its mark format; with no
    // paragraphs at all the cleared document's single empty block remains.
    for (const RichRun& run : paragraph.runs) {
      cursor.insertText(QString::fromStdString(run.text), qtCharFormat(run.format));
    }
  }
  cursor.endEditBlock();
}

RichDocument documentContent(const QTextDocument& document, bool* droppedObjects) {
  if (droppedObjects != nullptr) *droppedObjects = false;
  // The default font fills in every property that a block or fragment format leaves unset.
  const QFont defaultFont = document.defaultFont();
  RichDocument content;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    RichParagraph paragraph;
    paragraph.alignment = richAlignment(block.blockFormat().alignment());
    // Going through blockIndents lets a bullet's hanging first line come back from the stored
    // twips rather than the clamped pixel margin.
    const ParagraphIndents indents = blockIndents(block);
    paragraph.firstIndentTwips = indents.firstTwips;
    paragraph.leftIndentTwips = indents.leftTwips;
    paragraph.rightIndentTwips = indents.rightTwips;
    paragraph.bullet = block.textList() != nullptr;
    // The block char format is the paragraph mark, as setDocumentContent sets it.
    paragraph.markFormat = richCharFormat(block.charFormat(), defaultFont);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      // A fragment made only of dropped characters still adds a run, with empty text, before
      // normalize runs.
      paragraph.runs.push_back({richCharFormat(fragment.charFormat(), defaultFont),
                                modelText(fragment.text(), droppedObjects).toStdString()});
    }
    content.paragraphs.push_back(std::move(paragraph));
  }
  normalize(content);
  return content;
}

}  // namespace kalvex
