// The settings store on QSettings: the application names both the organisation and the
// program ("Quorvane" gives $XDG_CONFIG_HOME/Quorvane/Quorvane.conf), a section is a group.
// A missing, unreadable or broken file reads as no value; write errors are ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::qt {

std::optional<std::string> readSetting(std::string_view application, std::string_view section,
                                       std::string_view key);
void writeSetting(std::string_view application, std::string_view section, std::string_view key,
                  std::string_view value);

}  // namespace platform::qt
