// The element-selection dialog.
#include "ui/select_element_dialog.h"

#include "ui/element_pictures.h"
#include "ui/text.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace druck {
namespace {

// The pictures on the buttons are drawn at 40 % of their size in the element panel.
constexpr qreal kButtonScale = 0.4;

// idOf packs a kind into one button id as group * 10 + element, and kindOf unpacks it. For
// example, group 3, element 4 gives 34, and 34 gives back {3, 4}. The round trip holds only while
// the element number stays within 0 to 9.
int idOf(ElementKind kind) { return kind.group * 10 + kind.element; }
ElementKind kindOf(int id) { return {id / 10, id % 10}; }

}  // namespace

TBtnBottomDlg::TBtnBottomDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("BtnBottomDlg");
  setWindowTitle("Select pipe element");
  // The pressed element stands out clearly among 46 similar pictures.
  setStyleSheet("QToolButton { background: white; border: 1px solid #b8bcc4; padding: 2px; }"
                "QToolButton:hover { border: 1px solid #5a8ad8; }"
                "QToolButton:checked { background: #d6e6fb; border: 2px solid #2f6fd0; }");
  m_buttons = new QButtonGroup(this);
  m_buttons->setExclusive(true);

  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  // Each picture is rendered at kButtonScale times the device pixel ratio and then tagged with
  // that ratio, so it fills iconSize in logical pixels at full sharpness. At a ratio of 2 it is
  // drawn at 0.8 and shown at 0.4.
  const qreal ratio = devicePixelRatioF();
  const QSize iconSize = (QSizeF(kElementPictureSize) * kButtonScale).toSize();
  for (int group = 1; group <= kGroupCount; ++group) {
    auto* caption = new QLabel(toQString(GroupName(group)), this);
    // Every caption gets at least the width of the sample text, so column 0 has a fixed minimum
    // and the button columns line up.
    caption->setMinimumWidth(caption->fontMetrics().horizontalAdvance("Nozzles and orifices    "));
    grid->addWidget(caption, group - 1, 0);
  }
  for (const ElementSpec& spec : Catalogue()) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString("Element_%1_%2").arg(spec.kind.group).arg(spec.kind.element));
    button->setCheckable(true);
    button->setAutoRaise(false);
    button->setToolTip(toQString(spec.name));
    QPixmap picture = QPixmap::fromImage(ElementPicture(spec.picture, kButtonScale * ratio));
    picture.setDevicePixelRatio(ratio);
    button->setIcon(QIcon(picture));
    button->setIconSize(iconSize);
    button->installEventFilter(this);
    // The group id lets chosen() recover the kind from checkedId. Because the group is exclusive,
    // one button is down across all rows, not one per row.
    m_buttons->addButton(button, idOf(spec.kind));
    m_byKind[spec.kind] = button;
    // Buttons go in the column of their element number, and captions sit in column 0 of the same
    // row.
    grid->addWidget(button, spec.kind.group - 1, spec.kind.element);
  }
  // Column 9 takes the spare width, so the buttons stay packed to the left.
  grid->setColumnStretch(9, 1);
  layout->addLayout(grid);

  m_chosenName = new QLabel(this);
  m_chosenName->setObjectName("ChosenName");
  QFont bold = m_chosenName->font();
  bold.setBold(true);
  m_chosenName->setFont(bold);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  box->button(QDialogButtonBox::Ok)->setText("OK");
  box->button(QDialogButtonBox::Cancel)->setText("Cancel");
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(m_chosenName, 1);
  bottom->addWidget(box);
  layout->addLayout(bottom);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // idToggled fires both for the button going up and for the one going down. Acting only on "on"
  // refreshes the name once per change.
  connect(m_buttons, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) showChosenName();
  });
  // Starting on element {1, 1} makes sure one button is down before any caller sets the current
  // element.
  setCurrent({1, 1});
}

void TBtnBottomDlg::setCurrent(ElementKind kind) {
  // For a kind without a button the previously pressed button stays down, and the name is
  // refreshed anyway.
  if (QAbstractButton* pressed = button(kind)) pressed->setChecked(true);
  showChosenName();
}

// With no button down, checkedId is -1, and kindOf turns that into {0, -1}.
ElementKind TBtnBottomDlg::chosen() const { return kindOf(m_buttons->checkedId()); }

QAbstractButton* TBtnBottomDlg::button(ElementKind kind) const {
  const auto found = m_byKind.find(kind);
  return found != m_byKind.end() ? found->second : nullptr;
}

// The filter is installed on every element button. A double click presses that button and accepts
// at once, and returning true keeps the button from handling the click itself.
bool TBtnBottomDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (auto* clicked = qobject_cast<QAbstractButton*>(watched)) {
      clicked->setChecked(true);
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TBtnBottomDlg::showChosenName() {
  m_chosenName->setText(toQString(ElementTitle(chosen())));
}

}  // namespace druck

