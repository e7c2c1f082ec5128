// The three reference database windows of druck, made once and shared by every window that opens
// them, so each keeps its lists from one opening to the next; and the main window's element
// panel as their copy target.
#pragma once

#include <QObject>

#include <filesystem>
#include <memory>

namespace druck {

class FittingTarget;
class MessageService;
class PipeDiameterTarget;
class TInfoRohr;
class TMyWindow;
class TRauDatenbank;
class TZetaDatenbank;

class ReferenceDatabases : public QObject {
  Q_OBJECT

 public:
  // The windows belong to `main`; the fitting and pipe files are read from `dataFolder`.
  ReferenceDatabases(MessageService& messages, TMyWindow& main, std::filesystem::path dataFolder);
  ~ReferenceDatabases() override;

  TRauDatenbank& roughness() const { return *m_roughness; }
  TZetaDatenbank& fittings() const { return *m_fittings; }
  TInfoRohr& pipes() const { return *m_pipes; }

  // "&Resistance coefficient database..." of the main window: a fitting becomes element
  // "Resistance coefficient" with its diameter in mm, and its name the next calculation's text.
  void FittingsForElementPanel();
  // "Pipe &informations...": the internal diameter goes into the element's first input.
  void PipesForElementPanel();

  FittingTarget& elementFittingTarget() const { return *m_elementFitting; }
  PipeDiameterTarget& elementDiameterTarget() const { return *m_elementDiameter; }

 private:
  TRauDatenbank* m_roughness;
  TZetaDatenbank* m_fittings;
  TInfoRohr* m_pipes;
  std::unique_ptr<FittingTarget> m_elementFitting;
  std::unique_ptr<PipeDiameterTarget> m_elementDiameter;
};

}  // namespace druck
