// The settings file through QSettings.
#include "ui/settings_store.h"

#include "ui/text.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace druck {
namespace {

QString key(std::string_view section, std::string_view name) {
  return toQString(section) + "/" + toQString(name);
}

}  // namespace

QString SettingsFileName() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/druck/druck.ini";
}

QtSettingsStore::QtSettingsStore(const QString& fileName)
    : m_settings(std::make_unique<QSettings>(fileName.isEmpty() ? SettingsFileName() : fileName,
                                             QSettings::IniFormat)) {}

QtSettingsStore::~QtSettingsStore() = default;

std::optional<std::string> QtSettingsStore::read(std::string_view section,
                                                 std::string_view name) const {
  const QVariant value = m_settings->value(key(section, name));
  if (!value.isValid()) return std::nullopt;
  // A decimal comma typed into the file by hand without quotes reads as a list: it is one text.
  if (value.typeId() == QMetaType::QStringList) {
    return value.toStringList().join(',').toStdString();
  }
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return value.toString().toStdString();
}

void QtSettingsStore::write(std::string_view section, std::string_view name,
                            std::string_view value) {
  m_settings->setValue(key(section, name), toQString(value));
}

bool QtSettingsStore::flush() {
  // QSettings does not create the folder of its file.
  QDir().mkpath(QFileInfo(m_settings->fileName()).absolutePath());
  m_settings->sync();
  return m_settings->status() == QSettings::NoError && m_settings->isWritable();
}

QString QtSettingsStore::fileName() const { return m_settings->fileName(); }

}  // namespace druck
