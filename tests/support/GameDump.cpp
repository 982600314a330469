/*
 * Turns one headless run of the game into a JSON value and looks objects up in it by path.
 */
#include "support/GameDump.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/RunGame.h"

namespace wf::test {

nlohmann::json runDumped(const std::string& args, const TempDir& dir) {
  auto dump = dir.path() / "dump.json";
  GameRun run = runGame("--headless " + args + " --dump '" + dump.string() + "'");
  // EXPECT, since ASSERT cannot be used in a function that returns a value; a missing or broken
  // dump then makes parse throw.
  EXPECT_EQ(run.code, 0) << run.output;
  std::ifstream in(dump);
  return nlohmann::json::parse(in);
}

std::string dataScript(const std::string& name) { return "'" + std::string(WF_TEST_DATA) + "/" + name + "'"; }

const nlohmann::json& dumpedObject(const nlohmann::json& dump, const std::string& path) {
  for (const auto& o : dump["objects"])
    if (o["path"] == path) return o;
  // Static, so the returned reference outlives the call; a found object instead lives only as long
  // as the caller's dump.
  static const nlohmann::json none;
  return none;
}

}  // namespace wf::test
