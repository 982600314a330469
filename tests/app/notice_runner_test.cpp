// The makers' notice in recorded runs: a recording keeps the reply the menu
// read, and its replay shows the same notice without asking any server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "support/GameDump.h"
#include "support/LocalHttpServer.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

using ::testing::HasSubstr;

std::string boxText(const nlohmann::json& dump) {
  return dumpedObject(dump, "Canvas/Message Box/Content")["components"]["UIText"]["text"];
}

// A notice is any bytes from the network; the dump writes the ones that are no UTF-8 as U+FFFD.
TEST(NoticeRun, ANoticeWithBytesThatAreNoUtf8IsDumpedWithThemReplaced) {
  TempDir dir;
  auto input = dir.write("notice.input", "5 notice \"Trangthai:1%0D%0AThongbao:Orbs%FF%C3x!%0D%0A\"\n");
  nlohmann::json j = runDumped("--frames 120 --input '" + input.string() + "'", dir);
  EXPECT_EQ(dumpedObject(j, "Canvas/Message Box")["activeInHierarchy"], true);
  EXPECT_EQ(boxText(j), "Orbs\xEF\xBF\xBD\xEF\xBF\xBDx!");
}

TEST(NoticeRun, ARunWhoseNoticeWasAnsweredReplaysToTheSameDumpWithoutTheServer) {
  TempDir dir;
  // Where SDL puts the user data folder under XDG_DATA_HOME.
  auto data = dir.path() / "data";
  auto record = dir.path() / "bug.input";
  auto answer = dir.write("answer.input", "150 click Accept\n");
  auto windowDump = dir.path() / "window.json";
  {
    LocalHttpServer server("Trangthai:1\r\nThongbao:Double orbs all weekend!\r\n");
    dir.write("data/Wishorb/WishorbFighters/settings.json", nlohmann::json{{"noticeUrl", server.url("/n")}}.dump());
    // The window on SDL's dummy driver (CTest sets it), which reads the notice from the server.
    GameRun r = runGame("--frames 240 --refresh 60 --prefs '" + (dir.path() / "prefs.db").string() + "' --input '" +
                            answer.string() + "' --record '" + record.string() + "' --dump '" + windowDump.string() + "'",
                        "env XDG_DATA_HOME='" + data.string() + "'");
    ASSERT_EQ(r.code, 0) << r.output;
    ASSERT_EQ(server.requests().size(), 1u);
  }
  std::ifstream recorded(record);
  std::string text((std::istreambuf_iterator<char>(recorded)), {});
  EXPECT_THAT(text, HasSubstr(" notice \"Trangthai:1%0D%0AThongbao:Double%20orbs%20all%20weekend!%0D%0A\"\n"));
  EXPECT_THAT(text, HasSubstr("150 click Accept\n"));

  nlohmann::json window = nlohmann::json::parse(std::ifstream(windowDump));
  EXPECT_EQ(boxText(window), "Double orbs all weekend!");
  EXPECT_EQ(dumpedObject(window, "Canvas/Message Box")["activeInHierarchy"], false) << "the answer closed the box";
  nlohmann::json replay = runDumped("--frames 240 --input '" + record.string() + "'", dir);
  EXPECT_EQ(nlohmann::json::diff(window["objects"], replay["objects"]), nlohmann::json::array());
  EXPECT_EQ(window["prefs"], replay["prefs"]);
}

}  // namespace
}  // namespace wf::test
