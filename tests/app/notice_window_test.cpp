// The makers' notice in a real window: the menu reads it from the address in
// the player's own settings (a server on this machine here) and shows it in
// the message box once it has come, the frames running on meanwhile.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/GameDump.h"
#include "support/LocalHttpServer.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

using ::testing::ElementsAre;

class NoticeWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!hasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  }
  // Runs the game from its menu in a window, with a user settings file that
  // points the notice at `noticeUrl`; the dump of its last frame.
  nlohmann::json runMenu(const std::string& noticeUrl, int frames) {
    // Where SDL puts the user data folder under XDG_DATA_HOME.
    dir.write("data/Wishorb/WishorbFighters/settings.json", nlohmann::json{{"noticeUrl", noticeUrl}}.dump());
    auto dump = dir.path() / "dump.json";
    GameRun r = runGame("--frames " + std::to_string(frames) + " --refresh 60 --prefs '" +
                            (dir.path() / "prefs.db").string() + "' --dump '" + dump.string() + "'",
                        "env XDG_DATA_HOME='" + (dir.path() / "data").string() + "' " + xvfb());
    EXPECT_EQ(r.code, 0) << r.output;
    std::ifstream in(dump);
    return nlohmann::json::parse(in);
  }
  static const nlohmann::json& box(const nlohmann::json& dump) { return dumpedObject(dump, "Canvas/Message Box"); }
  static std::string boxText(const nlohmann::json& dump) {
    return dumpedObject(dump, "Canvas/Message Box/Content")["components"]["UIText"]["text"];
  }
  TempDir dir;
};

TEST_F(NoticeWindow, ANoticeFromTheServerShowsInTheMessageBoxWithItsLink) {
  LocalHttpServer server("Trangthai:1\r\nLink:https://wishorb.example/news\r\nThongbao:Double orbs all weekend!\r\n");
  nlohmann::json j = runMenu(server.url("/notice.txt"), 240);
  EXPECT_THAT(server.requests(), ElementsAre(::testing::StartsWith("GET /notice.txt ")));
  EXPECT_EQ(j["scene"]["name"], "Main Scene");
  EXPECT_EQ(box(j)["activeInHierarchy"], true);
  EXPECT_EQ(boxText(j), "Double orbs all weekend!");
  EXPECT_EQ(box(j)["components"]["Warning"]["url"], "https://wishorb.example/news");
}

}  // namespace
}  // namespace wf::test
