// druck's settings in the user's configuration: an INI file whose sections and value names are
// the program's own ("[Allgemein]" "metrisch=M", ...).  The file is
// <configuration folder>/druck/druck.ini; tests that switch the standard paths to their test
// mode never reach the user's file.
#pragma once

#include "project/program_settings.h"

#include <QString>

#include <memory>

class QSettings;

namespace druck {

class QtSettingsStore : public SettingsStore {
 public:
  // The user's settings file, or `fileName` when given.
  explicit QtSettingsStore(const QString& fileName = {});
  ~QtSettingsStore() override;

  std::optional<std::string> read(std::string_view section, std::string_view name) const override;
  void write(std::string_view section, std::string_view name, std::string_view value) override;
  bool flush() override;

  QString fileName() const;

 private:
  std::unique_ptr<QSettings> m_settings;
};

// The settings file of the user (it need not exist yet).
QString SettingsFileName();

}  // namespace druck
