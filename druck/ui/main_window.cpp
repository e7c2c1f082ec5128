// The main window of druck: panels, menu and the commands that join the windows.
#include "ui/main_window.h"

#include "engine/calculation.h"
#include "engine/data_location.h"
#include "engine/units.h"
#include "project/column_inputs.h"
#include "ui/calculate_tools.h"
#include "ui/column_width_dialog.h"
#include "ui/element_pictures.h"
#include "ui/help_window.h"
#include "ui/input_windows.h"
#include "ui/medium_fields.h"
#include "ui/message_service.h"
#include "ui/project_commands.h"
#include "ui/property_dialogs.h"
#include "ui/recalculation_commands.h"
#include "ui/reference_databases.h"
#include "ui/roughness_dialog.h"
#include "ui/select_element_dialog.h"
#include "ui/settings_dialog.h"
#include "ui/short_display.h"
#include "ui/table_document.h"
#include "ui/table_window.h"
#include "ui/text.h"
#include "ui/user_database_dialogs.h"
#include "ui/vapour_pressure_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <functional>

namespace druck {
namespace {

// A text field of `characters` digits.
QLineEdit* numberEdit(const char* name, int characters, QWidget* parent) {
  // The width is set for `characters` + 2 zeros plus 8 pixels. For example, 6 characters gives the
  // width of "00000000" plus 8.
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(characters + 2, '0')) + 8);
  return edit;
}

// Keeps a hidden widget's place, so the panels do not jump when an element uses fewer fields.
void keepPlace(QWidget* widget) {
  // With retainSizeWhenHidden, the layout keeps the hidden widget's room instead of closing up the
  // gap.
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

// The room of a window manager's frame before the frame is known (the main window is placed
// before it is shown): a title bar and borders, rather too much than too little.
constexpr QSize kUnknownDecoration(10, 34);

// Moves a window (its frame) to `topLeft`, or as near to it as keeps the whole window on
// `screen`; a window larger than the screen is made smaller first where it can be resized.
// `decoration` is the room of the window manager's frame around the window.
void placeOnScreen(QWidget* window, QPoint topLeft, const QRect& screen, QSize decoration) {
  // With no known screen area there is nothing to clamp against, so the window goes exactly to
  // `topLeft`.
  if (screen.isEmpty()) {
    window->move(topLeft);
    return;
  }
  // Only resizable windows are shrunk. A fixed-size window, such as the main window, keeps its
  // size and is only moved.
  if (window->minimumSize() != window->maximumSize()) {
    window->resize(window->size().boundedTo(screen.size() - decoration));
  }
  const QSize outer = window->size() + decoration;
  // Clamp needs its lower bound no greater than its upper bound, and std::max ensures that. A
  // window wider than the screen is therefore pinned to its left edge. For example, a screen from
  // 0 to 1919 and an outer width of 800 give an upper bound of 1120, so an x of 1500 becomes 1120.
  const int x = std::clamp(topLeft.x(), screen.left(),
                           std::max(screen.left(), screen.right() + 1 - outer.width()));
  const int y = std::clamp(topLeft.y(), screen.top(),
                           std::max(screen.top(), screen.bottom() + 1 - outer.height()));
  window->move(x, y);
}

}  // namespace

template <typename Command>
void TMyWindow::guarded(Command command) {
  // No exception may leave a command: it is shown like any other message.
  try {
    // Only std::exception is caught here. Any other thrown type still leaves the command.
    command();
  } catch (const std::exception& error) {
    // Field::None means that showing this message moves the focus to no field.
    m_messages.inform(this, Message{error.what(), MessageIcon::Error, Field::None});
  }
}

// If `messages` is null, the window falls back to ScreenMessages(). m_document is created in the
// initializer list because the table windows built below take it by reference.
TMyWindow::TMyWindow(MessageService* messages, QWidget* parent)
    : QMainWindow(parent),
      m_messages(messages != nullptr ? *messages : ScreenMessages()),
      m_document(new TableDocument(this)) {
  setObjectName("MyWindow");
  setWindowTitle("Strelo 5.0");

  auto* central = new QWidget(this);
  auto* panels = new QHBoxLayout(central);
  panels->addWidget(createElementPanel());
  panels->addWidget(createMediumPanel());
  setCentralWidget(central);

  // The table window and the short display both refer to the document, so they are created after
  // it and removed before it, in the destructor.
  m_tableWindow = new TAusgabe_Fenster(*m_document, this);
  m_shortDisplay = new TKurzAnzeige(*m_document, this);
  m_roughness = new TRauDialog(m_messages, this);
  m_selectDialog = new TBtnBottomDlg(this);
  m_gasWindow = new TGasdaten(this);
  m_surfaceWindow = new TZusatzElementfenster(this);
  m_branchWindow = new TZusatzVolumenstromfenster(this);
  m_water = new TWasser_Dialog(this);
  m_steam = new TSattdampfDialog(this);
  m_air = new TLuftDialog(m_messages, this);
  m_gases = new TStoffwerteGaseNeu(m_messages, this);
  m_liquids = new TMedienDialog(this);
  const UserDatabaseFiles userFiles = DefaultUserDatabaseFiles();
  m_userDatabase = new TBen_Daba_Dlg2(userFiles, this);
  m_userEditor = new TBen_Daba_Dlg(m_messages, userFiles, this);
  m_vapour = new TDaDruDialog(m_messages, this);
  // The reference databases get the main window itself and the data folder. The roughness dialog
  // can be given their roughness database only after this line.
  m_databases = new ReferenceDatabases(m_messages, *this, dataDir());
  m_roughness->setRoughnessDatabase(&m_databases->roughness());
  m_tools = new CalculateTools(*this, m_messages);
  m_recalculation = new RecalculationCommands(*this, *m_document);

  // The callback commits any cell edit still open in either table view before a project command
  // works on the document.
  m_project = new ProjectCommands(m_messages, *m_document, *m_tableWindow, *this, [this] {
    m_tableWindow->commitEdit();
    m_shortDisplay->commitEdit();
  });
  m_tableWindow->setProjectActions(m_project->openAction(), m_project->saveAction());
  connect(m_project, &ProjectCommands::projectFileUsed, this, &TMyWindow::rememberProject);

  m_settingsDialog = new TEinstellungenDlg(m_messages, this);
  // The callback applies the widths to the table, keeps them in the settings and saves them to the
  // store. Without a store it reports success, so the dialog does not show a failure.
  m_columnWidthDialog = new TZellbreiteDlg(
      m_messages,
      [this](int titleWidth, int columnWidth) {
        m_tableWindow->setStandardWidths(titleWidth, columnWidth);
        m_settings.titleColumnWidth = titleWidth;
        m_settings.columnWidth = columnWidth;
        return m_store == nullptr || SaveColumnWidths(*m_store, titleWidth, columnWidth);
      },
      this);
  m_help = new THelpWindow(QString::fromStdString((dataDir() / "help").string()), this);
  // The filter is parented to the main window, so it is deleted together with it.
  qApp->installEventFilter(new HelpKey(*m_help, this));

  createMenus();
  connect(m_tableWindow, &TAusgabe_Fenster::copyToInputsRequested, this,
          [this](int column) { guarded([&] { CopyToEditWindows(column); }); });
  connect(m_document, &TableDocument::changed, this, &TMyWindow::updateMenus);
  connect(m_tableWindow, &TAusgabe_Fenster::currentColumnChanged, this, &TMyWindow::updateMenus);

  // Both panels are filled before setFixedSize, so the fixed size is measured with the first
  // element's texts in place.
  showElement(InitialElementPanel());
  showMedium(MediumPanel{});
  setFixedSize(sizeHint());
  updateMenus();
}

// Qt deletes the remaining children, the document among them, only after this body has run.
// Deleting these two here makes sure they are gone before the table they show.
TMyWindow::~TMyWindow() {
  // The windows that show the table go before the table itself.
  delete m_shortDisplay;
  delete m_tableWindow;
}

QWidget* TMyWindow::createElementPanel() {
  auto* box = new QGroupBox("Element of pipe", this);
  box->setObjectName("ElementPanel");
  auto* layout = new QVBoxLayout(box);

  m_elementTitle = new QLabel(box);
  m_elementTitle->setObjectName("ElementTitle");
  QFont titleFont = m_elementTitle->font();
  titleFont.setBold(true);
  m_elementTitle->setFont(titleFont);
  QPalette red = m_elementTitle->palette();
  red.setColor(QPalette::WindowText, QColor(200, 0, 0));
  m_elementTitle->setPalette(red);
  // The window has one size for every element: the title is as wide as the longest one.
  const QFontMetrics titleMetrics(titleFont);
  int widestTitle = 0;
  // The title's width is measured for every element in the catalogue, in the bold title font.
  for (const ElementSpec& spec : Catalogue()) {
    widestTitle = std::max(widestTitle,
                           titleMetrics.horizontalAdvance(toQString(ElementTitle(spec.kind))));
  }
  m_elementTitle->setMinimumWidth(widestTitle);
  layout->addWidget(m_elementTitle);

  m_picture = new QLabel(box);
  m_picture->setObjectName("ElementPicture");
  m_picture->setFrameShape(QFrame::StyledPanel);
  m_picture->setFrameShadow(QFrame::Sunken);
  // The 4 extra pixels leave room for the sunken frame around the picture.
  m_picture->setFixedSize(kElementPictureSize + QSize(4, 4));
  m_picture->setAlignment(Qt::AlignCenter);
  layout->addWidget(m_picture, 0, Qt::AlignHCenter);

  auto* grid = new QGridLayout;
  grid->setColumnStretch(0, 1);
  const int labelWidth = fontMetrics().horizontalAdvance("Internal diameter of pipe Di:  ");
  // The panel has four value rows, but only the first three get a unit list and a fixed unit
  // label. Row 4 has none, which elementPanel and showElement test for with `units != nullptr`.
  for (int i = 0; i < 4; ++i) {
    FieldRow& row = m_fields[static_cast<std::size_t>(i)];
    const QString number = QString::number(i + 1);
    row.label = new QLabel(box);
    row.label->setObjectName("Va" + number + "_Label");
    row.label->setMinimumWidth(labelWidth);
    // The temporary returned by qPrintable lives until numberEdit returns, and numberEdit only
    // passes it to setObjectName inside the call.
    row.edit = numberEdit(qPrintable("Va" + number + "_Edit"), 6, box);
    row.label->setBuddy(row.edit);
    grid->addWidget(row.label, i, 0);
    grid->addWidget(row.edit, i, 1);
    for (QWidget* widget : {static_cast<QWidget*>(row.label), static_cast<QWidget*>(row.edit)}) {
      keepPlace(widget);
    }
    if (i < 3) {
      row.units = new QComboBox(box);
      row.units->setObjectName("Va" + number + "_Einheit");
      row.units->setMinimumWidth(fontMetrics().horizontalAdvance("sq.yd.") + 40);
      row.fixedUnit = new QLabel(box);
      row.fixedUnit->setObjectName("Va" + number + "_FixEinheit");
      // The unit list and the fixed unit share one grid cell. showElement decides which of the two
      // is visible.
      grid->addWidget(row.units, i, 2);
      grid->addWidget(row.fixedUnit, i, 2);
      keepPlace(row.units);
    }
  }
  auto* quantityLabel = new QLabel(toQString(kQuantityLabel), box);
  m_quantity = numberEdit("Anzahl_Edit", 3, box);
  quantityLabel->setBuddy(m_quantity);
  grid->addWidget(quantityLabel, 4, 0);
  grid->addWidget(m_quantity, 4, 1);
  layout->addLayout(grid);

  m_optionGroup = new QGroupBox(box);
  m_optionGroup->setObjectName("Option_Group");
  auto* options = new QHBoxLayout(m_optionGroup);
  for (int i = 0; i < 2; ++i) {
    auto* button = new QRadioButton(m_optionGroup);
    button->setObjectName(QString("Option%1").arg(i));
    options->addWidget(button);
    m_option[static_cast<std::size_t>(i)] = button;
  }
  // The group keeps the height it needs with a caption and items even while it has none, so an
  // element with an option never squeezes the fields into the picture.
  m_optionGroup->setTitle("Option");
  for (QRadioButton* button : m_option) button->setText("Option");
  m_optionGroup->setMinimumHeight(m_optionGroup->sizeHint().height());
  keepPlace(m_optionGroup);
  layout->addWidget(m_optionGroup);
  layout->addStretch();

  auto* buttons = new QGridLayout;
  m_calculate = new QPushButton("Calculate pressure drop", box);
  m_calculate->setObjectName("Berechnungsschalter");
  QFont bold = m_calculate->font();
  bold.setBold(true);
  m_calculate->setFont(bold);
  auto* select = new QPushButton("Select pipe element", box);
  select->setObjectName("Elementwahl");
  buttons->addWidget(m_calculate, 0, 0);
  buttons->addWidget(select, 0, 1);
  auto* fittings = new QPushButton("Resistance coefficient database", box);
  fittings->setObjectName("ZetaDatenbankBtn");
  auto* pipes = new QPushButton("Pipe informations", box);
  pipes->setObjectName("InfoRohrBtn");
  buttons->addWidget(fittings, 1, 0);
  buttons->addWidget(pipes, 1, 1);
  layout->addLayout(buttons);
  connect(fittings, &QPushButton::clicked, this,
          [this] { guarded([this] { m_databases->FittingsForElementPanel(); }); });
  connect(pipes, &QPushButton::clicked, this,
          [this] { guarded([this] { m_databases->PipesForElementPanel(); }); });

  connect(m_calculate, &QPushButton::clicked, this,
          [this] { guarded([this] { BerechnungsschalterClick(); }); });
  connect(select, &QPushButton::clicked, this, [this] { guarded([this] { ElementwahlClick(); }); });
  return box;
}

QWidget* TMyWindow::createMediumPanel() {
  auto* box = new QGroupBox("Flow medium", this);
  box->setObjectName("MediumPanel");
  auto* layout = new QVBoxLayout(box);
  auto* grid = new QGridLayout;
  grid->setColumnStretch(0, 1);
  grid->setVerticalSpacing(14);

  m_mediumFields.create(box, grid, kDensityLabel, "_", 8);
  layout->addLayout(grid);
  layout->addStretch();

  auto* sources = new QGridLayout;
  // Each std::function is copied into its button's connection, because this array is local and is
  // destroyed when the function returns.
  const struct {
    const char* name;
    const char* text;
    std::function<void()> open;
  } buttons[] = {
      {"Wasser_Btn", "Properties of water", [this] { OpenPropertySource(m_water); }},
      {"Medien_Btn", "Properties of other fluids", [this] { OpenPropertySource(m_liquids); }},
      {"Luft_Btn", "Properties of air", [this] { OpenPropertySource(m_air); }},
      {"Sattdampf_Btn", "Properties of saturated steam", [this] { OpenPropertySource(m_steam); }},
      {"Gase_Btn", "Properties of other gases", [this] { OpenPropertySource(m_gases); }},
      {"Ben_Daba_Btn", "User defined database", [this] { OpenUserDatabase(); }},
  };
  int i = 0;
  for (const auto& b : buttons) {
    auto* button = new QPushButton(b.text, box);
    button->setObjectName(b.name);
    connect(button, &QPushButton::clicked, this, [this, open = b.open] { guarded(open); });
    // i / 2 and i % 2 lay the six buttons out in three rows of two.
    sources->addWidget(button, i / 2, i % 2);
    ++i;
  }
  layout->addLayout(sources);

  connect(m_mediumFields.flowKind, &QComboBox::currentIndexChanged, this,
          &TMyWindow::flowKindChanged);
  connect(m_mediumFields.viscosityKind, &QComboBox::currentIndexChanged, this,
          &TMyWindow::viscosityKindChanged);
  // The branch flow window shows the unit that is chosen for the main flow.
  connect(m_mediumFields.flowUnit, &QComboBox::currentTextChanged, this,
          [this](const QString& unit) { m_branchWindow->setUnitLabel(unit); });
  connect(m_mediumFields.liquid, &QRadioButton::clicked, this, [this] { SetGas(false); });
  connect(m_mediumFields.gas, &QRadioButton::clicked, this, [this] { SetGas(true); });
  return box;
}

void TMyWindow::createMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  file->addActions({m_project->newAction(), m_project->openAction(), m_project->saveAction(),
                    m_project->saveAsAction()});
  file->addSeparator();
  file->addAction(m_project->exportCsvAction());
  file->addSeparator();
  m_recentMenu = file->addMenu("Re&cent projects");
  m_recentMenu->setObjectName("RecentMenu");
  updateRecentMenu();
  file->addSeparator();
  file->addAction("E&xit", this, &QWidget::close);

  m_editMenu = menuBar()->addMenu("&Edit");
  // Copy, Paste and Delete act only on a focused QLineEdit. With any other focus widget they do
  // nothing.
  m_copy = m_editMenu->addAction("&Copy", this, [] {
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) edit->copy();
  });
  m_paste = m_editMenu->addAction("&Paste", this, [] {
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) edit->paste();
  });
  m_delete = m_editMenu->addAction("&Delete", this, [] {
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) edit->del();
  });
  // The edit menu's enabled states are worked out afresh each time the menu opens.
  connect(m_editMenu, &QMenu::aboutToShow, this, &TMyWindow::updateEditMenu);

  QMenu* view = menuBar()->addMenu("&View");
  m_viewTable = view->addAction("Calculation &table");
  m_viewTable->setCheckable(true);
  m_viewShort = view->addAction("Calculation &short display");
  m_viewShort->setCheckable(true);
  // Ctrl+T and Ctrl+K bring the two windows to the front from every window of the program, or
  // close the one that is active.
  m_viewTable->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  m_viewShort->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  for (const auto& [action, window] :
       {std::pair<QAction*, QWidget*>{m_viewTable, m_tableWindow}, {m_viewShort, m_shortDisplay}}) {
    action->setShortcutContext(Qt::ApplicationShortcut);
    // The new checked state arrives as `shown`. Unchecking a window that is open but not active
    // keeps it checked and brings it forward instead, so the shortcut closes only the window the
    // user is looking at.
    connect(action, &QAction::triggered, window, [action = action, window = window](bool shown) {
      // A window that is open behind another comes to the front instead of closing.
      if (!shown && !window->isActiveWindow()) {
        action->setChecked(true);
        shown = true;
      }
      window->setVisible(shown);
      if (shown) {
        window->raise();
        window->activateWindow();
      }
    });
  }
  // Opening or closing the windows by other means keeps the check marks right.
  connect(m_tableWindow, &TAusgabe_Fenster::visibilityChanged, m_viewTable, &QAction::setChecked);
  connect(m_shortDisplay, &TKurzAnzeige::visibilityChanged, m_viewShort, &QAction::setChecked);

  QMenu* table = menuBar()->addMenu("&Table");
  table->addAction(m_recalculation->changeColumnAction());
  table->addAction(m_recalculation->changeTableAction());
  table->addSeparator();
  // Print works from every window, like the other application-wide shortcuts.
  m_printTable = table->addAction("&Print table...", QKeySequence::Print, this,
                                  [this] { guarded([this] { PrintTableClick(); }); });
  m_printTable->setShortcutContext(Qt::ApplicationShortcut);
  m_printTable->setObjectName("PrintTableAction");
  m_printPreview = table->addAction("Print pre&view...", this,
                                    [this] { guarded([this] { PrintPreviewClick(); }); });
  // The table window is given this action, so it uses this same print command.
  m_tableWindow->setPrintAction(m_printTable);
  table->addAction("Change &font...", this, [this] { guarded([this] { ChangeFontClick(); }); });
  QAction* zoomIn = table->addAction("Zoom  &in", QKeySequence::ZoomIn, this,
                                     [this] { guarded([this] { m_tableWindow->Zoom(1); }); });
  QAction* zoomOut = table->addAction("Zoom &out", QKeySequence::ZoomOut, this,
                                      [this] { guarded([this] { m_tableWindow->Zoom(-1); }); });
  for (QAction* zoom : {zoomIn, zoomOut}) zoom->setShortcutContext(Qt::ApplicationShortcut);
  table->addSeparator();
  m_deleteColumn = table->addAction("&Delete select column", this,
                                    [this] { guarded([this] { m_tableWindow->DeleteColumnClick(); }); });
  // Unlike its neighbours, this one action is not guarded.
  m_copyTable = table->addAction("&Copy to clipboard", this,
                                 [this] { m_tableWindow->CopyTableClick(); });
  m_copyToInputs = table->addAction("Copy to &edit-windows", this, [this] {
    guarded([this] { CopyToEditWindows(m_tableWindow->selectedColumn()); });
  });
  table->addSeparator();
  table->addAction("Change column &width...", this,
                   [this] { guarded([this] { ZellbreiteClick(); }); });
  m_printShort = table->addAction("Print Calculation Short Displa&y...", this,
                                  [this] { guarded([this] { PrintShortDisplayClick(); }); });
  // The table menu's enabled states are refreshed each time it opens, as well as on every document
  // change.
  connect(table, &QMenu::aboutToShow, this, &TMyWindow::updateMenus);

  QMenu* medium = menuBar()->addMenu("&Flow Medium");
  const struct {
    const char* text;
    std::function<void()> open;
  } sources[] = {
      {"Properties of &water...", [this] { OpenPropertySource(m_water); }},
      {"Properties of other &fluids...", [this] { OpenPropertySource(m_liquids); }},
      {"Properties of &air...", [this] { OpenPropertySource(m_air); }},
      {"Properties of &saturated steam...", [this] { OpenPropertySource(m_steam); }},
      {"Properties of other &gases...", [this] { OpenPropertySource(m_gases); }},
      {"User defined &database...", [this] { OpenUserDatabase(); }},
      {"User defined database &edit...", [this] { EditUserDatabase(); }},
  };
  for (const auto& source : sources) {
    // `open` is copied into the connection because `sources` is a local array.
    medium->addAction(source.text, this, [this, open = source.open] { guarded(open); });
  }

  QMenu* pipe = menuBar()->addMenu("&Pipe");
  pipe->addAction("&Select pipe element...", this,
                  [this] { guarded([this] { ElementwahlClick(); }); });
  pipe->addAction("Pipe &informations...", this,
                  [this] { guarded([this] { m_databases->PipesForElementPanel(); }); });
  pipe->addAction("&Resistance coefficient database...", this,
                  [this] { guarded([this] { m_databases->FittingsForElementPanel(); }); });

  QMenu* calculate = menuBar()->addMenu("&Calculate");
  QAction* pressureDrop =
      calculate->addAction("&Pressure drop", QKeySequence(Qt::Key_F3), this,
                           [this] { guarded([this] { BerechnungsschalterClick(); }); });
  // F3 works from the table window and the short display too (a modal dialog still blocks it).
  pressureDrop->setShortcutContext(Qt::ApplicationShortcut);
  calculate->addSeparator();
  calculate->addAction(m_recalculation->curveAction());
  m_tools->addMenuItems(calculate);

  QMenu* extras = menuBar()->addMenu("&Extras");
  extras->addAction("&Settings...", this, [this] { guarded([this] { EinstellungenClick(); }); });
  QMenu* help = menuBar()->addMenu("&Help");
  // F1 itself opens the page of whichever window is active (HelpKey); the item opens the
  // contents.
  help->addAction("&Index\tF1", this, [this] { guarded([this] { HelpIndexClick(); }); });
}

// ---- the panels and the inputs they hold ------------------------------------------------------

ElementPanel TMyWindow::elementPanel() const {
  // The panel starts from the last shown panel, so the kind, labels and visibility come back
  // unchanged. Only what the user can edit is read from the widgets.
  ElementPanel panel = m_shownElement;
  for (std::size_t i = 0; i < 4; ++i) {
    const FieldRow& row = m_fields[i];
    panel.fields[i].text = row.edit->text().toStdString();
    // max(0, …) turns -1, the index of an empty unit list, into 0.
    if (row.units != nullptr) panel.fields[i].unitIndex = std::max(0, row.units->currentIndex());
  }
  panel.quantityText = m_quantity->text().toStdString();
  panel.quantityEnabled = m_quantity->isEnabled();
  // Index 1 is stored only while the second option is checked, and 0 otherwise.
  panel.optionIndex = m_option[1]->isChecked() ? 1 : 0;
  panel.surfaceIndex = m_surfaceWindow->surfaceIndex();
  panel.branchFlowText = m_branchWindow->edit()->text().toStdString();
  return panel;
}

MediumPanel TMyWindow::mediumPanel() const {
  MediumPanel panel;
  // The medium fields and the gas window each write only their own members of `panel`.
  m_mediumFields.readInto(panel);
  m_gasWindow->readInto(panel);
  return panel;
}

void TMyWindow::showElement(const ElementPanel& panel) {
  // This copy is the base that elementPanel later reads from.
  m_shownElement = panel;
  m_kind = panel.kind;
  m_elementTitle->setText(QString::fromStdString(panel.title));
  // For a kind that is not in the catalogue, the previous picture and tooltip stay.
  if (const ElementSpec* spec = FindElement(panel.kind)) {
    // The picture is drawn at the screen's device pixel ratio, and the pixmap is tagged with that
    // ratio, so it is sharp and the right size on high-DPI screens.
    const qreal ratio = devicePixelRatioF();
    QPixmap picture = QPixmap::fromImage(ElementPicture(spec->picture, ratio));
    picture.setDevicePixelRatio(ratio);
    m_picture->setPixmap(picture);
    m_picture->setToolTip(toQString(spec->name));
  }
  for (std::size_t i = 0; i < 4; ++i) {
    const PanelField& field = panel.fields[i];
    FieldRow& row = m_fields[i];
    row.label->setText(QString::fromStdString(field.label));
    row.edit->setText(QString::fromStdString(field.text));
    row.label->setVisible(field.visible);
    row.edit->setVisible(field.visible);
    // Only row 4 has no unit widgets, so it stops here.
    if (row.units == nullptr) continue;
    const UnitPairLabels labels = LabelsOf(field.unit);
    if (IsUnitList(field.unit)) {
      // The blocker keeps clear, addItems and setCurrentIndex from emitting index changes while
      // the list is refilled. Any unitIndex other than 1 selects the metric unit.
      const QSignalBlocker blocker(row.units);
      row.units->clear();
      row.units->addItems({toQString(labels.metric), toQString(labels.us)});
      row.units->setCurrentIndex(field.unitIndex == 1 ? 1 : 0);
    }
    row.units->setVisible(field.unitListShown());
    // A unit that is not a list is shown as its metric label text in the fixed label.
    row.fixedUnit->setText(IsUnitList(field.unit) ? QString() : toQString(labels.metric));
    row.fixedUnit->setVisible(field.visible && !IsUnitList(field.unit));
  }
  m_quantity->setText(QString::fromStdString(panel.quantityText));
  m_quantity->setEnabled(panel.quantityEnabled);
  m_optionGroup->setTitle(QString::fromStdString(panel.optionCaption));
  for (std::size_t i = 0; i < 2; ++i) {
    m_option[i]->setText(QString::fromStdString(panel.optionItems[i]));
  }
  m_option[panel.optionIndex == 1 ? 1 : 0]->setChecked(true);
  m_optionGroup->setVisible(panel.optionVisible);
  // The extra windows get the element's values even while they stay hidden.
  m_surfaceWindow->setSurfaceIndex(panel.surfaceIndex);
  m_branchWindow->edit()->setText(QString::fromStdString(panel.branchFlowText));
  // The select dialog is told the current kind, so it opens with this element marked.
  m_selectDialog->setCurrent(panel.kind);
  showExtraWindows();
}

void TMyWindow::showMedium(const MediumPanel& panel) {
  m_mediumFields.show(panel);
  m_branchWindow->setUnitLabel(m_mediumFields.flowUnit->currentText());
  m_gasWindow->showMedium(panel);
  // Before the main window is shown, the gas window is left alone, because showEvent sets its
  // visibility then.
  if (isVisible()) m_gasWindow->setVisible(panel.isGas);
}

void TMyWindow::showExtraWindows() {
  // The extra windows belong to their element and appear only beside a visible main window.
  const bool shown = isVisible();
  m_surfaceWindow->setVisible(shown && m_shownElement.extraWindow == ExtraWindow::Surface);
  m_branchWindow->setVisible(shown && m_shownElement.extraWindow == ExtraWindow::BranchFlow);
}

// The whole medium panel is read, changed for the new flow kind and shown again, so every field
// dependent on the kind is updated at once.
void TMyWindow::flowKindChanged(int kind) {
  MediumPanel panel = mediumPanel();
  SetFlowKind(panel, kind);
  showMedium(panel);
}

void TMyWindow::viscosityKindChanged(int kind) {
  MediumPanel panel = mediumPanel();
  SetViscosityKind(panel, kind);
  showMedium(panel);
}

// Unlike showMedium, this also switches the element panel between gas and liquid through SetGas.
void TMyWindow::ShowMedium(const MediumPanel& medium) {
  showMedium(medium);
  SetGas(medium.isGas);
}

void TMyWindow::OpenPropertySource(PropertyDialog* dialog) {
  // The dialog reloads its data before each opening. activateWindow hands the input back to the
  // main window after the modal dialog closes.
  dialog->Reload(m_messages);
  const bool accepted = dialog->exec() == QDialog::Accepted;
  activateWindow();
  if (!accepted) return;
  MediumPanel medium = mediumPanel();
  // When copyInto returns false, the panels keep what they showed.
  if (dialog->copyInto(medium)) ShowMedium(medium);
}

void TMyWindow::OpenUserDatabase() {
  // The user database opens in the unit system kept in m_userDatabaseUs.
  m_userDatabase->Reload(m_messages, m_userDatabaseUs);
  const bool accepted = m_userDatabase->exec() == QDialog::Accepted;
  activateWindow();
  if (!accepted) return;
  MediumPanel medium = mediumPanel();
  if (m_userDatabase->copyInto(medium)) ShowMedium(medium);
}

void TMyWindow::EditUserDatabase() {
  m_userEditor->Reload(m_userDatabaseUs);
  m_userEditor->exec();
  activateWindow();
}

// The element panel is adapted to the medium through SetGasMedium. setChecked emits no `clicked`,
// so the radio button connections do not call SetGas again.
void TMyWindow::SetGas(bool isGas) {
  ElementPanel element = elementPanel();
  SetGasMedium(element, isGas);
  showElement(element);
  (isGas ? m_mediumFields.gas : m_mediumFields.liquid)->setChecked(true);
  m_gasWindow->setVisible(isGas);
  // Raising the gas window keeps it from staying hidden behind the main window.
  if (isGas) m_gasWindow->raise();
}

// This maps a message's focus field to the widget that holds it. Field::None gives nullptr.
QWidget* TMyWindow::fieldWidget(Field field) const {
  switch (field) {
    case Field::V1: return m_fields[0].edit;
    case Field::V2: return m_fields[1].edit;
    case Field::V3: return m_fields[2].edit;
    case Field::V4: return m_fields[3].edit;
    case Field::Quantity: return m_quantity;
    case Field::Flow:
      return m_mediumFields.flow;
    case Field::Density:
      return m_mediumFields.density;
    case Field::Viscosity:
      return m_mediumFields.viscosity;
    case Field::BranchFlow: return m_branchWindow->edit();
    case Field::GasPressure:
    case Field::GasTemperatureIn:
    // The three gas fields live in the gas window, which resolves them itself.
    case Field::GasTemperatureOut: return m_gasWindow->field(field);
    case Field::Roughness: return m_roughness->roughnessEdit();
    case Field::None: break;
  }
  return nullptr;
}

InputSnapshot TMyWindow::inputs() const {
  // A snapshot of all three inputs: the element panel, the medium panel and the roughness.
  return {elementPanel(), mediumPanel(), m_roughness->input()};
}

void TMyWindow::restoreInputs(const InputSnapshot& snapshot) {
  showMedium(snapshot.medium);
  showElement(snapshot.element);
  // The roughness is restored into its dialog along with the panels.
  m_roughness->setInput(snapshot.roughness);
}

// ---- commands ---------------------------------------------------------------------------------

void TMyWindow::showMessages(const Messages& messages) {
  // Every message is shown in turn. After each one, the focus moves to the field it names if that
  // field is visible; a field in a hidden extra or gas window is skipped.
  for (const Message& message : messages) {
    m_messages.inform(this, message);
    if (QWidget* field = fieldWidget(message.focus); field != nullptr && field->isVisible()) {
      // The field's own window is activated first, because the field may lie in the gas window, an
      // extra window or the roughness dialog.
      field->window()->activateWindow();
      field->setFocus();
      // The wrong text is selected, so that typing replaces it.
      if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    }
  }
}

void TMyWindow::SelectElement(ElementKind kind) {
  ElementPanel panel = elementPanel();
  // If druck::SelectElement declines the kind, the panel stays as it was.
  if (!druck::SelectElement(panel, kind)) return;
  // The new element is adapted to whether the medium is currently a gas.
  SetGasMedium(panel, m_mediumFields.gas->isChecked());
  showElement(panel);
  m_fields[0].edit->setFocus();
}

void TMyWindow::ElementwahlClick() {
  // The dialog opens with the element that is shown now.
  m_selectDialog->setCurrent(m_kind);
  const bool accepted = m_selectDialog->exec() == QDialog::Accepted;
  activateWindow();
  if (accepted) SelectElement(m_selectDialog->chosen());
}

void TMyWindow::BerechnungsschalterClick() {
  // Open cell edits are committed first, so the table is up to date before a column is appended to
  // it.
  m_tableWindow->commitEdit();
  m_shortDisplay->commitEdit();
  const ElementPanel element = elementPanel();
  const MediumPanel medium = mediumPanel();
  // The roughness question works through the roughness dialog during the calculation.
  RoughnessQuestion roughness(*m_roughness);
  const CalcOutcome outcome = CalculatePressureDrop(element, medium, roughness);
  // The messages are shown even when the result is not added to the table.
  showMessages(outcome.messages);
  if (!outcome.addToTable()) return;
  const std::optional<Message> note =
      m_document->edit().AppendColumn({element, medium, outcome.request, outcome.result});
  if (note) showMessages({*note});
  // The changed signal also refreshes the menus through updateMenus.
  m_document->notifyChanged();
  m_tableWindow->scrollToEnd();
}

void TMyWindow::NewProject1Click() { m_project->NewProject(); }

void TMyWindow::CopyToEditWindows(int column) {
  // A column whose element is unknown is refused with a message before any input is touched.
  if (const std::optional<Message> unknown = UnknownElementMessage(m_document->table(), column)) {
    showMessages({*unknown});
    return;
  }
  ElementPanel element = elementPanel();
  MediumPanel medium = mediumPanel();
  RoughnessInput roughness = m_roughness->input();
  // The copy works on local copies, so a false result leaves every window as it was.
  if (!CopyColumnToInputs(m_document->table(), column, element, medium, roughness)) return;
  showMedium(medium);
  showElement(element);
  m_roughness->setInput(roughness);
}

// ---- menus and windows ------------------------------------------------------------------------

void TMyWindow::updateMenus() {
  const CalcTable& table = m_document->table();
  m_deleteColumn->setEnabled(!table.isEmpty());
  m_copyTable->setEnabled(!table.isEmpty());
  // Only a calculation column can be copied back into the input windows.
  m_copyToInputs->setEnabled(table.isCalculationColumn(m_tableWindow->selectedColumn()));
  for (QAction* action : {m_printTable, m_printPreview, m_printShort}) {
    action->setEnabled(!table.isEmpty());
  }
}

void TMyWindow::updateEditMenu() {
  QWidget* focus = QApplication::focusWidget();
  auto* edit = qobject_cast<QLineEdit*>(focus);
  const bool selection = edit != nullptr && edit->hasSelectedText();
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  m_copy->setEnabled(selection);
  // `selection` can only be true when `edit` is not null, so `edit` is safe to use here.
  m_delete->setEnabled(selection && !edit->isReadOnly());
  m_paste->setEnabled(edit != nullptr && !edit->isReadOnly() && clip != nullptr && clip->hasText());
}

QRect TMyWindow::freeScreenArea() const {
  // The main window's stored place chooses the screen where one is stored. Otherwise the window's
  // current screen is used. With no screen at all the empty rect comes back, which callers treat
  // as "unknown".
  QScreen* screen = this->screen();
  if (m_settings.mainWindow) {
    const QPoint stored(m_settings.mainWindow->left, m_settings.mainWindow->top);
    if (QScreen* at = QGuiApplication::screenAt(stored)) screen = at;
  }
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

bool TMyWindow::placesStored() const {
  // The stored layout is used only if all three places were stored.
  return m_settings.mainWindow && m_settings.tableWindow && m_settings.shortDisplay;
}

void TMyWindow::placeMainWindow() {
  // Where it was, kept inside the free screen area (the screen may be smaller now, or another
  // one); the first time at the top left of the free area.
  const QRect area = freeScreenArea();
  // Without a screen area, the window manager places the window.
  if (area.isEmpty()) return;
  // An explicit place, also where it equals the place the window has before it was ever shown
  // (move() would not mark that one): otherwise a window manager chooses its own.
  setAttribute(Qt::WA_Moved);
  if (placesStored()) {
    placeOnScreen(this, {m_settings.mainWindow->left, m_settings.mainWindow->top}, area,
                  kUnknownDecoration);
  } else {
    move(area.topLeft());
  }
}

void TMyWindow::placeWindows() {
  // The side windows are placed only once per run.
  if (m_sideWindowsPlaced) return;
  const ProgramSettings& s = m_settings;
  const QRect area = freeScreenArea();
  // If any place is missing, the default layout is used instead.
  if (!placesStored()) {
    placeSideWindows();
    return;
  }
  m_sideWindowsPlaced = true;
  // Stored places are taken as they are, but every window is kept inside the free screen area.
  const QSize decoration = windowDecoration();
  for (const auto& [window, place] :
       {std::pair<QWidget*, WindowPlace>{m_tableWindow, *s.tableWindow},
        {m_shortDisplay, *s.shortDisplay}}) {
    // A stored size is used only when both sides are positive, and never below the window's
    // minimum size hint.
    if (place.width > 0 && place.height > 0) {
      window->resize(QSize(place.width, place.height).expandedTo(window->minimumSizeHint()));
    }
    placeOnScreen(window, {place.left, place.top}, area, decoration);
  }
  if (s.shortDisplayColumns) {
    for (int i = 0; i < 4; ++i) {
      const int width = (*s.shortDisplayColumns)[static_cast<std::size_t>(i)];
      // Each stored column width is used only if it is in the range 1 to kMostColumnWidth.
      if (width > 0 && width <= kMostColumnWidth) m_shortDisplay->list()->setColumnWidth(i, width);
    }
  }
  // The small windows go 8 pixels right of the main window's frame. The gas window sits 140 pixels
  // lower, below where the extra windows appear.
  const QRect frame = outerFrame();
  const int right = frame.right() + 8;
  placeOnScreen(m_gasWindow, {right, frame.top() + 140}, area, decoration);
  placeOnScreen(m_surfaceWindow, {right, frame.top()}, area, decoration);
  placeOnScreen(m_branchWindow, {right, frame.top()}, area, decoration);
  // The table window is shown, then the main window is raised and activated so it has the input.
  m_tableWindow->show();
  raise();
  activateWindow();
}

QSize TMyWindow::windowDecoration() const {
  // The decoration is the frame's size minus the client size. If either side is not positive, the
  // frame is not known yet and the fallback is used. Otherwise the height is kept at least 20 for
  // a title bar.
  const QSize known = frameGeometry().size() - size();
  return known.isEmpty() ? kUnknownDecoration : known.expandedTo(QSize(0, 20));
}

QRect TMyWindow::outerFrame() const {
  // The frame the window manager draws around the main window, where it is not known yet.
  const QRect frame = frameGeometry();
  // The frame differs from the geometry only once the window manager has given it one.
  if (frame != geometry()) return frame;
  return QRect(frame.topLeft(), frame.size() + kUnknownDecoration);
}

void TMyWindow::placeSideWindows() {
  // The first time the main window appears, the table window appears below it.
  if (m_sideWindowsPlaced) return;
  m_sideWindowsPlaced = true;
  const QRect screen = freeScreenArea();
  const QSize decoration = windowDecoration();
  const QRect frame = outerFrame();
  // The table window shows every row below the main window where that leaves room for it, else
  // beside it where a label column, a calculation and every tool button fit, else below it with the
  // room that is left when that shows a third of the rows; only on a screen too small for that it
  // lies over the lower part of the main window.  No window covers the title bar of another.
  const int full = m_tableWindow->fullHeight();
  // The table window starts at its full height, the height that shows every row.
  m_tableWindow->resize(m_tableWindow->width(), full);
  // This is the room under the frame, less the 8-pixel gap and the table window's own frame. For
  // example, a screen bottom of 1079, a frame bottom of 600 and a decoration height of 30 give
  // 441. With a full height of 500 it does not fit below. If it does not fit beside either, 441 ≥
  // 500 / 3, so the window goes below at a height of 441.
  const int below = screen.bottom() - frame.bottom() - 8 - decoration.height();
  const int right = frame.right() + 8;
  const int roomBeside = screen.right() + 1 - right - decoration.width();
  if (screen.isEmpty() || below >= full) {
    placeOnScreen(m_tableWindow, {frame.left(), frame.bottom() + 8}, screen, decoration);
  } else if (roomBeside >= m_tableWindow->leastWidth()) {
    // Beside the main window, the table window is at most as wide as the room there, and it starts
    // at the top of the screen.
    m_tableWindow->resize(std::min(m_tableWindow->width(), roomBeside), m_tableWindow->height());
    placeOnScreen(m_tableWindow, {right, screen.top()}, screen, decoration);
  } else if (below >= full / 3) {
    m_tableWindow->resize(m_tableWindow->width(), below);
    placeOnScreen(m_tableWindow, {frame.left(), frame.bottom() + 8}, screen, decoration);
  } else {
    // Here the full height is kept. placeOnScreen then pushes the window up over the main window's
    // lower part.
    placeOnScreen(m_tableWindow, {frame.left(), frame.bottom() + 8}, screen, decoration);
  }
  // The short display takes the room right of the main window where that is wide enough.
  const int roomRight = screen.right() + 1 - right - decoration.width();
  if (!screen.isEmpty() && roomRight >= m_shortDisplay->minimumSizeHint().width()) {
    m_shortDisplay->resize(std::min(m_shortDisplay->width(), roomRight), m_shortDisplay->height());
  }
  // The short display goes 260 pixels below the main window's top, under the gas window at 140.
  // The extra windows go at the top.
  placeOnScreen(m_shortDisplay, {right, frame.top() + 260}, screen, decoration);
  placeOnScreen(m_gasWindow, {right, frame.top() + 140}, screen, decoration);
  placeOnScreen(m_surfaceWindow, {right, frame.top()}, screen, decoration);
  placeOnScreen(m_branchWindow, {right, frame.top()}, screen, decoration);
  m_tableWindow->show();
  // Where the table window lies over the main window, the main window stays in front.
  raise();
  activateWindow();
}

void TMyWindow::setVisible(bool visible) {
  // The first time the window appears, the settings of the last run come back first, so that
  // the windows open where they were.
  if (visible && !m_settingsLoaded) {
    // The flag is set first, so the settings are loaded only once, even when setVisible is called
    // again.
    m_settingsLoaded = true;
    if (m_store != nullptr) LoadProgramSettings();
    // The place is set before the window is first shown, so it opens there and not where the
    // window manager would put it.
    placeMainWindow();
  }
  QMainWindow::setVisible(visible);
}

void TMyWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // This runs on every show, but placeWindows returns at once after the first placement.
  placeWindows();
  // The gas window follows the gas radio button, now that the main window is visible.
  m_gasWindow->setVisible(m_mediumFields.gas->isChecked());
  showExtraWindows();
}

void TMyWindow::closeEvent(QCloseEvent* event) {
  // A modified project is saved, or given up, only when the user says so.
  if (!m_project->MayClose()) {
    event->ignore();
    return;
  }
  // The settings are written whatever the saving choice; a failure is reported, and the
  // program ends all the same.
  if (m_store != nullptr) SaveProgramSettings();
  // Every side window and the help are closed along with the main window, so none stays open after
  // the main window closes.
  for (QWidget* window : std::initializer_list<QWidget*>{m_tableWindow, m_shortDisplay, m_gasWindow,
                                                         m_surfaceWindow, m_branchWindow, m_help}) {
    window->close();
  }
  event->accept();
}

}  // namespace druck
