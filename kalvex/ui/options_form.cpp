// The "Options" dialog.
#include "ui/options_form.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalvex {

// Holds no state besides the check box, which starts at the caller's setting. The caller reads the
// choice back through showToolbar() after exec(). Cancel does not undo a click on the box, so only
// the exec() result tells OK apart from Cancel.
TOptionsForm::TOptionsForm(bool showToolbar, QWidget* parent)
    : QDialog(parent), m_toolbar(new QCheckBox("Show Toolbar")) {
  setObjectName("OptionsForm");
  setWindowTitle("Options");
  m_toolbar->setObjectName("ToolbarCheckBox");
  m_toolbar->setChecked(showToolbar);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("OKBtn");
  // OK and Cancel close the dialog through accept() and reject(), so exec() returns Accepted only
  // for OK.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_toolbar);
  layout->addStretch();
  layout->addWidget(buttons);
  // The width is fixed at 260 pixels and the height is the layout's preferred height, so the
  // stretch adds no empty space on opening.
  resize(260, sizeHint().height());
}

bool TOptionsForm::showToolbar() const { return m_toolbar->isChecked(); }

}  // namespace kalvex
