// The stage tabs of the low-pass worksheet.  TlpfPolesOpAmpForm is one stage: its own copy of a
// pole (real pole or pair) and three sub-tabs at the bottom, "MFB", "State Variable" and "RLC",
// each with the pole's description, its input fields, a schematic with the component values the
// core designs and a line on what the nearest E24 values give.  TlpfOpAmpStages keeps one such
// tab per pole after the worksheet's fixed tabs, creating and freeing tabs as the order changes.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "worksheets/lowpass.h"

class QLabel;
class QLineEdit;
class QTabWidget;

namespace kalvex {

class TDiagram;
class TDiagramPainter;

class TlpfPolesOpAmpForm : public QWidget {
  Q_OBJECT

 public:
  explicit TlpfPolesOpAmpForm(QWidget* parent = nullptr);

  // The stage's own pole and the display mode its description uses.
  void setPole(const TCustomFeature& pole, PoleDisplay display);
  const TCustomFeature& pole() const { return m_pole; }

  // The sub-tab shown and the six field texts, and back (a real pole always shows "RLC").
  StageInputs inputs() const;
  void setInputs(const StageInputs& inputs);

  // Designs all three sub-tabs, or only the one shown (Enter), and shows them.
  void recalculateAll();
  void recalculateShown();

  const StageDesign& design() const { return m_design; }
  // The schematic of a sub-tab as a picture for the printed page.
  QImage schematicImage(int topology) const;
  QTabWidget* subTabs() const { return m_tabs; }

  // The schematics, drawn for tests and for a look at them.
  static void drawMfb(TDiagramPainter& painter, const StageDesignTexts& texts);
  static void drawStateVariable(TDiagramPainter& painter, const StageDesignTexts& texts);
  static void drawRlc(TDiagramPainter& painter, const StageDesignTexts& texts, bool realPole);

 signals:
  // A field was edited or another sub-tab chosen by the user.
  void edited();

 private:
  QWidget* createSubTab(int topology, const QStringList& captions, const QStringList& names,
                        std::vector<QLineEdit*>& fields);
  void recalculate(std::optional<int> topology);
  void drawDesign(TDiagramPainter& painter, int topology) const;
  void showDesign();
  void updateTabVisibility();

  TCustomFeature m_pole;
  PoleDisplay m_display = PoleDisplay::FrequencyQ;
  StageDesign m_design;
  // The sub-tab chosen for a pole pair (a real pole shows RLC whatever was chosen).
  int m_topology = 0;
  bool m_applying = false;

  QTabWidget* m_tabs = nullptr;
  QLineEdit *m_mfbC2 = nullptr, *m_mfbC5 = nullptr, *m_mfbHo = nullptr;
  QLineEdit *m_svC = nullptr, *m_svR = nullptr, *m_rlcC = nullptr;
  // Per sub-tab: the two description lines, the schematic, the E24 line and the warning.
  struct SubTab {
    QLabel* description[2] = {nullptr, nullptr};
    TDiagram* diagram = nullptr;
    QLabel* gain = nullptr;
    QLabel* check = nullptr;
    QLabel* warning = nullptr;
  };
  SubTab m_sub[3];
};

// The stage tabs after the first `fixedTabs` tabs of a tab widget.
class TlpfOpAmpStages {
 public:
  TlpfOpAmpStages(QTabWidget* pages, int fixedTabs,
                  std::function<void(TlpfPolesOpAmpForm*)> created)
      : m_pages(pages), m_fixedTabs(fixedTabs), m_created(std::move(created)) {}

  // One stage tab per feature ("Stage 1", ...), existing tabs reused with their inputs; each
  // stage gets its feature and designs all three sub-tabs.
  void update(const std::vector<TCustomFeature>& features, PoleDisplay display);

  int count() const { return static_cast<int>(m_stages.size()); }
  TlpfPolesOpAmpForm* stage(int index) const {
    return m_stages.at(static_cast<std::size_t>(index));
  }
  const std::vector<TlpfPolesOpAmpForm*>& stages() const { return m_stages; }

 private:
  QTabWidget* m_pages;
  int m_fixedTabs;
  std::function<void(TlpfPolesOpAmpForm*)> m_created;
  std::vector<TlpfPolesOpAmpForm*> m_stages;
};

}  // namespace kalvex
