#pragma once
// Runs the game headless and reads back the dump it wrote at its last frame.
#include <nlohmann/json.hpp>
#include <string>

#include "support/TempDir.h"

namespace wf::test {

// `args` are the run's own flags (scene, frames, input...); a run that fails is a test failure.
nlohmann::json runDumped(const std::string& args, const TempDir& dir);

// An input script of the test data folder, quoted for the command line.
std::string dataScript(const std::string& name);

// The object at this path in a dump; null when it is not there.
const nlohmann::json& dumpedObject(const nlohmann::json& dump, const std::string& path);

}  // namespace wf::test
