/*
 * Builds the settings by applying two JSON files to one AppSettings, the shipped one first and the
 * user's over it. One table ties each JSON name to its member and drives the reading, the
 * missing-field check and the unknown-field check. Load errors are collected as text rather than
 * passed on as exceptions, so a bad field costs only itself, and loadAppSettings() turns them into
 * startup notices.
 */
#include "engine/platform/AppSettings.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Notices.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"

namespace wf {

namespace {

struct Field {
  const char* name;
  std::string AppSettings::*member;
};

// A new setting needs a row here: without one its member stays empty and its name in a file is
// reported as unknown.
constexpr Field kFields[] = {
    {"appName", &AppSettings::appName},
    {"adAppId", &AppSettings::adAppId},
    {"interstitialAdUnitId", &AppSettings::interstitialAdUnitId},
    {"rewardedAdUnitId", &AppSettings::rewardedAdUnitId},
    {"storePageUrl", &AppSettings::storePageUrl},
    {"shareText", &AppSettings::shareText},
    {"noticeUrl", &AppSettings::noticeUrl},
    {"houseAdText", &AppSettings::houseAdText},
};

// Reads one file over `settings`. `required`: every field must be there.
void apply(const std::filesystem::path& path, bool required, AppSettings& settings,
           std::vector<std::string>& problems) {
  const std::string file = path.string();
  std::error_code ec;
  // The error_code form gives false on a failed lookup instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) {
    if (required) problems.push_back(file + ": cannot be read; the game's settings are empty");
    return;
  }
  nlohmann::json doc;
  try {
    doc = readJsonFile(path);
  } catch (const LoadError& e) {
    // Not JSON, a number past the doubles' range, nested too deep.
    problems.push_back(e.what() + std::string(required ? "" : "; the file is ignored"));
    return;
  }
  if (!doc.is_object()) {
    problems.push_back(file + ": must hold a JSON object of fields" + (required ? "" : "; the file is ignored"));
    return;
  }
  for (const Field& field : kFields) {
    auto it = doc.find(field.name);
    if (it == doc.end()) {
      if (required) problems.push_back(file + ": field \"" + field.name + "\" is missing");
      continue;
    }
    if (!it->is_string()) {
      problems.push_back(file + ": field \"" + field.name + "\" must be a string" +
                         (required ? "" : "; the shipped value is kept"));
      continue;
    }
    // Only strings found in this file are written, so fields the user's file leaves out keep what
    // the shipped file gave.
    settings.*field.member = it->get<std::string>();
  }
  for (auto& [key, value] : doc.items()) {
    bool known = false;
    for (const Field& field : kFields) known = known || key == field.name;
    if (!known) problems.push_back(file + ": field \"" + key + "\" is not a setting of this game");
  }
}

}  // namespace

// The space goes in only between two non-empty parts: "Play" and "link" give "Play link", while
// "Play" without a link stays "Play".
std::string AppSettings::shareMessage() const {
  if (shareText.empty()) return storePageUrl;
  if (storePageUrl.empty()) return shareText;
  return shareText + " " + storePageUrl;
}

AppSettings::Loaded AppSettings::load(const std::filesystem::path& shipped, const std::filesystem::path& user) {
  Loaded out;
  apply(shipped, true, out.settings, out.problems);
  std::error_code ec;
  // Having no user file is normal, so it is skipped without adding a problem.
  if (!user.empty() && std::filesystem::exists(user, ec)) apply(user, false, out.settings, out.problems);
  return out;
}

std::filesystem::path shippedSettingsPath() { return Assets::path("settings.json"); }
std::filesystem::path userSettingsPath() { return userDataDir() / "settings.json"; }

AppSettings loadAppSettings() {
  AppSettings::Loaded loaded = AppSettings::load(shippedSettingsPath(), userSettingsPath());
  for (auto& problem : loaded.problems) StartupNotices::report("Settings: " + problem);
  return loaded.settings;
}

}  // namespace wf
