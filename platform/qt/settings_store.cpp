/*
 * Reads and writes single text values through a QSettings object opened afresh for each call, so
 * nothing is kept here between calls.
 */
#include "platform/qt/settings_store.h"

#include <QSettings>

namespace platform::qt {
namespace {

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString keyPath(std::string_view section, std::string_view key) {
  // The slash makes the section a group: "Sound" and "Volume" give "Sound/Volume".
  return toQString(section) + QLatin1Char('/') + toQString(key);
}

}  // namespace

std::optional<std::string> readSetting(std::string_view application, std::string_view section,
                                       std::string_view key) {
  const QString name = toQString(application);
  const QSettings settings(name, name);
  if (settings.status() != QSettings::NoError) return std::nullopt;
  const QVariant value = settings.value(keyPath(section, key));
  // An absent key gives an invalid value, whereas a stored empty text is valid and comes back as
  // an empty string.
  if (!value.isValid()) return std::nullopt;
  return value.toString().toStdString();
}

void writeSetting(std::string_view application, std::string_view section, std::string_view key,
                  std::string_view value) {
  const QString name = toQString(application);
  QSettings settings(name, name);
  settings.setValue(keyPath(section, key), toQString(value));
  settings.sync();
}

}  // namespace platform::qt
