/*
 * Checks how the app's settings are put together from a shipped file and an optional user file
 * laid over it. Each test writes small JSON files into a fresh temporary directory, calls
 * AppSettings::load with their paths and looks at both halves of the result: the settings and the
 * list of problems. Loading is expected to go on after a mistake, so the broken cases check the
 * message and also the app name that is left in use.
 */
#include "engine/platform/AppSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace wf {
namespace {

const char* kShipped = R"({
  "appName": "Wishorb Fighters", "adAppId": "app-1", "interstitialAdUnitId": "inter-1",
  "rewardedAdUnitId": "video-1", "storePageUrl": "https://store.example/wf",
  "shareText": "Play with me!", "noticeUrl": "https://notice.example/n.txt", "houseAdText": "Twenty levels"
})";

class AppSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the generated name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/wf-settings-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path write(const char* name, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is handed to load.
    std::ofstream(dir_ / name) << text;
    return dir_ / name;
  }
  fs::path dir_;
};

TEST_F(AppSettingsTest, UserFileOverridesFieldByField) {
  auto shipped = write("shipped.json", kShipped);
  auto user = write("user.json", R"({"noticeUrl": "file:///tmp/n.txt", "appName": "WF Dev"})");
  auto loaded = AppSettings::load(shipped, user);
  EXPECT_THAT(loaded.problems, ::testing::IsEmpty());
  EXPECT_EQ(loaded.settings.appName, "WF Dev");
  EXPECT_EQ(loaded.settings.noticeUrl, "file:///tmp/n.txt");
  EXPECT_EQ(loaded.settings.adAppId, "app-1");
  EXPECT_EQ(loaded.settings.storePageUrl, "https://store.example/wf");
  EXPECT_EQ(loaded.settings.shareMessage(), "Play with me! https://store.example/wf");

  // No user file at all is the usual case and no problem.
  auto plain = AppSettings::load(shipped, dir_ / "absent.json");
  EXPECT_THAT(plain.problems, ::testing::IsEmpty());
  EXPECT_EQ(plain.settings.appName, "Wishorb Fighters");
}

struct Broken {
  const char* name;
  const char* shipped;    // null: the good shipped file
  const char* user;       // null: no user file
  const char* file;       // the file the message must name
  const char* field;      // the field it must name, if any
  const char* appName;    // what the app's name ends up as
};
// GoogleTest finds this by argument lookup and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }

class BrokenSettingsTest : public AppSettingsTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenSettingsTest, NamesFileAndFieldAndGoesOn) {
  const Broken& b = GetParam();
  auto shipped = write("shipped.json", b.shipped ? b.shipped : kShipped);
  fs::path user = b.user ? write("user.json", b.user) : fs::path();
  auto loaded = AppSettings::load(shipped, user);
  // A file that cannot be parsed counts as one problem, not one for each field it fails to supply.
  // It is an ASSERT because the next line reads the first entry.
  ASSERT_EQ(loaded.problems.size(), 1u) << ::testing::PrintToString(loaded.problems);
  const std::string& message = loaded.problems[0];
  EXPECT_THAT(message, HasSubstr((dir_ / b.file).string()));
  if (b.field) {
    EXPECT_THAT(message, HasSubstr(std::string("\"") + b.field + "\""));
  }
  // A bad user file is dropped whole: in UserNumberOutOfRange the valid "x" is lost along with the
  // number. A shipped file that lacks a field keeps its others, and a user value still fills the
  // gap, as "Mine" does, though the gap is reported.
  EXPECT_EQ(loaded.settings.appName, b.appName);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSettingsTest,
    ::testing::Values(
        Broken{"UserNotJson", nullptr, "{ appName: 'x' ", "user.json", nullptr, "Wishorb Fighters"},
        Broken{"UserNotAnObject", nullptr, "[1, 2]", "user.json", nullptr, "Wishorb Fighters"},
        Broken{"UserWrongType", nullptr, R"({"appName": 7})", "user.json", "appName", "Wishorb Fighters"},
        Broken{"UserUnknownField", nullptr, R"({"appname": "typo"})", "user.json", "appname", "Wishorb Fighters"},
        Broken{"UserNumberOutOfRange", nullptr, R"({"appName": "x", "shareText": 1e400})", "user.json", "shareText",
               "Wishorb Fighters"},
        Broken{"ShippedLacksField", R"({"appName": "A", "adAppId": "", "interstitialAdUnitId": "",
               "rewardedAdUnitId": "", "storePageUrl": "", "shareText": "", "houseAdText": ""})",
               nullptr, "shipped.json", "noticeUrl", "A"},
        Broken{"ShippedNotJson", "not json", nullptr, "shipped.json", nullptr, ""},
        Broken{"BrokenUserOverMissingShippedField",
               R"({"adAppId": "", "interstitialAdUnitId": "", "rewardedAdUnitId": "", "storePageUrl": "",
               "shareText": "", "noticeUrl": "", "houseAdText": ""})",
               R"({"appName": "Mine"})", "shipped.json", "appName", "Mine"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppSettingsTest, MissingShippedFileIsReported) {
  // Unlike an absent user file, an absent shipped file is a problem, and the name stays empty.
  auto loaded = AppSettings::load(dir_ / "nowhere.json", {});
  ASSERT_EQ(loaded.problems.size(), 1u);
  EXPECT_THAT(loaded.problems[0], HasSubstr("nowhere.json"));
  EXPECT_EQ(loaded.settings.appName, "");
}

}  // namespace
}  // namespace wf
