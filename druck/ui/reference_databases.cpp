// The reference database windows and the main window as their copy target.
#include "ui/reference_databases.h"

#include "databases/element_copy.h"
#include "databases/fitting_database.h"
#include "ui/copy_targets.h"
#include "ui/fitting_database_dialog.h"
#include "ui/main_window.h"
#include "ui/message_service.h"
#include "ui/pipe_info_dialog.h"
#include "ui/roughness_database.h"
#include "ui/table_document.h"

namespace druck {
namespace {

// A fitting into the element panel: element "Resistance coefficient" with the fitting's diameter
// (mm) and coefficient; with the check box, maker and fitting go into row 6 of the table's empty
// column, so the next calculation carries them.
class ElementFittingTarget : public FittingTarget {
 public:
  explicit ElementFittingTarget(TMyWindow& main) : m_main(main) {}

  void takeFitting(const FittingChoice& choice) override {
    ElementPanel panel = m_main.elementPanel();
    TakeFittingIntoElement(panel, choice.diameter, choice.coefficient);
    m_main.ShowElementPanel(panel);
    if (choice.withSpecification) {
      m_main.document().edit().SetNextSpecification(
          FittingSpecificationText(choice.maker, choice.specification));
      m_main.document().notifyChanged();
    }
  }

 private:
  TMyWindow& m_main;
};

// An internal diameter into the element's first input, in the unit of the page it comes from.
class ElementDiameterTarget : public PipeDiameterTarget {
 public:
  ElementDiameterTarget(TMyWindow& main, MessageService& messages)
      : m_main(main), m_messages(messages) {}

  void takeDiameter(const PipeResult& result, PipeStandard page) override {
    ElementPanel panel = m_main.elementPanel();
    const CopiedDiameter diameter = PickDiameter(result, page, DiameterUnitRule::OfPage, true);
    if (!TakeDiameterIntoElement(panel, diameter)) {
      m_messages.inform(&m_main,
                        Message{"The element \"" + std::string(ElementName(panel.kind)) +
                                    "\" has no diameter input.\n"
                                    "The internal diameter was not copied.",
                                MessageIcon::Information, Field::None});
      return;
    }
    m_main.ShowElementPanel(panel);
  }

 private:
  TMyWindow& m_main;
  MessageService& m_messages;
};

}  // namespace

ReferenceDatabases::ReferenceDatabases(MessageService& messages, TMyWindow& main,
                                       std::filesystem::path dataFolder)
    : QObject(&main),
      m_roughness(new TRauDatenbank(messages, &main)),
      m_fittings(new TZetaDatenbank(messages, dataFolder, &main)),
      m_pipes(new TInfoRohr(messages, dataFolder, &main)),
      m_elementFitting(std::make_unique<ElementFittingTarget>(main)),
      m_elementDiameter(std::make_unique<ElementDiameterTarget>(main, messages)) {}

ReferenceDatabases::~ReferenceDatabases() = default;

void ReferenceDatabases::FittingsForElementPanel() { m_fittings->run(*m_elementFitting); }

void ReferenceDatabases::PipesForElementPanel() { m_pipes->run(*m_elementDiameter); }

}  // namespace druck
