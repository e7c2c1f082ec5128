// Animation windows.
#include "ui/animation_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QToolBar>
#include <QVBoxLayout>

#include "task/window_placement.h"
#include "ui/help_window.h"
#include "ui/hold_button.h"
#include "ui/language.h"
#include "ui/mechanism_view.h"
#include "ui/task_document.h"
#include "ui/tool_icons.h"
#include "ui/user_dialogs.h"

namespace mobrik {

// The view is made in the initializer list, before the tool bar's lambdas capture it;
// WA_DeleteOnClose makes the window delete itself once closed.
TAnimationWindow::TAnimationWindow(TTaskDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Window), m_view(new TMechanismView(document, this)) {
  setObjectName("AnimationWindow");
  Caption(this, "windowTitle", TextId::AnimationTitle);
  SetHelpContext(this, help::kAnimationWindow);
  setAttribute(Qt::WA_DeleteOnClose);

  auto* toolBar = new QToolBar(this);
  toolBar->setIconSize(QSize(24, 24));
  // Each hold button emits step with a direction, and `act` turns it into a pan or zoom; every
  // button is kept so that stopHolding can halt them all.
  const auto holdButton = [&](const char* name, ToolIcon icon, TextId hint, auto&& act) {
    auto* button = new THoldButton(toolBar);
    button->setObjectName(name);
    button->setIcon(ToolIconPicture(icon));
    Caption(button, "toolTip", hint);
    connect(button, &THoldButton::step, this, act);
    toolBar->addWidget(button);
    m_holdButtons << button;
  };
  // The horizontal button pans against its step direction: a step of +1 pans by -1 in x.
  holdButton("LeftRightButton", ToolIcon::RightLeft, TextId::HintAnimLeftRight,
             [this](int direction) { m_view->pan(-direction, 0); });
  holdButton("UpDownButton", ToolIcon::UpDown, TextId::HintAnimUpDown,
             [this](int direction) { m_view->pan(0, direction); });
  holdButton("ZoomButton", ToolIcon::Zoom, TextId::HintAnimZoom,
             [this](int direction) { m_view->zoom(direction); });
  QAction* copy = toolBar->addAction(ToolIconPicture(ToolIcon::Copy), QString(), this,
                                     &TAnimationWindow::CopyToClipboard);
  copy->setObjectName("CopyToClipboard");
  Caption(copy, "text", TextId::HintCopyToClipboard);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolBar);
  layout->addWidget(m_view, 1);
  m_view->setFocus();
}

void TAnimationWindow::CopyToClipboard() { QApplication::clipboard()->setImage(m_view->picture()); }

void TAnimationWindow::stopHolding() {
  for (THoldButton* button : m_holdButtons) button->stop();
}

void TAnimationWindow::keyPressEvent(QKeyEvent* event) {
  // The flag tells the keypad's + and - (zoom) from the main keyboard's, which go on to the base
  // class.
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
  switch (event->key()) {
    case Qt::Key_Left:
      m_view->pan(-1, 0);
      break;
    case Qt::Key_Right:
      m_view->pan(1, 0);
      break;
    case Qt::Key_Up:
      // Up pans by +1 in y and Down by -1, the same signs the up-down button uses.
      m_view->pan(0, 1);
      break;
    case Qt::Key_Down:
      m_view->pan(0, -1);
      break;
    case Qt::Key_Plus:
      if (!keypad) return QWidget::keyPressEvent(event);
      m_view->zoom(1);
      break;
    case Qt::Key_Minus:
      if (!keypad) return QWidget::keyPressEvent(event);
      m_view->zoom(-1);
      break;
    default:
      return QWidget::keyPressEvent(event);
  }
  // Reached only for keys handled above; every other key has already returned through the base
  // class.
  event->accept();
}

void TAnimationWindow::closeEvent(QCloseEvent* event) {
  // Held buttons stop before `closed` is emitted, so none keeps stepping the view of a window that
  // is about to be deleted.
  stopHolding();
  emit closed(this);
  QWidget::closeEvent(event);
}

QRect PlacementOnScreen(const WindowPlacement& placement, const QSize& screen) {
  // Values are truncated towards zero: a left of 400 on a screen 1920 pixels wide gives 400 * 1920
  // / 800 = 960.
  const PixelRect rect = PlacementPixels(placement, screen.width(), screen.height());
  return {rect.left, rect.top, rect.width, rect.height};
}

}  // namespace mobrik
