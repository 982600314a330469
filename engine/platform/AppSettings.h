#pragma once
// The app's identity and outside addresses: read from the settings file
// shipped with the game, then overridden field by field by a settings.json
// in the user's data folder.
#include <filesystem>
#include <string>
#include <vector>

namespace wf {

struct AppSettings {
  std::string appName;
  std::string adAppId;               // the ad network's id of this app
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string storePageUrl;          // shared by the share button, opened by the rating button
  std::string shareText;             // goes with the store link when sharing
  std::string noticeUrl;             // where the makers' notice is read; empty: no notice
  std::string houseAdText;           // the line under the title of the house interstitial

  // The message that the share button sends: the share text and the link.
  std::string shareMessage() const;

  struct Loaded;
  // Every field must be in `shipped`; `user` (which may be missing) may give
  // any of them. Problems are returned, each naming the file and the field;
  // a field that cannot be read keeps its shipped value (or stays empty).
  static Loaded load(const std::filesystem::path& shipped, const std::filesystem::path& user);
};

struct AppSettings::Loaded {
  AppSettings settings;
  std::vector<std::string> problems;
};

std::filesystem::path shippedSettingsPath();
std::filesystem::path userSettingsPath();

// The game's settings: shipped file plus the user's overrides, with every
// problem reported as a startup notice.
AppSettings loadAppSettings();

}  // namespace wf
