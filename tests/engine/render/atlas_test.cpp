// Atlas files with values that would wrap or turn infinite on their way to
// drawing fail naming the file, the sprite and what is wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/render/Atlas.h"
#include "engine/scene/LoadError.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

using ::testing::HasSubstr;

// Each case is the JSON of one sprite with a single bad number. 10000000000 is beyond a 32-bit
// int, whose largest value is 2147483647, and 1e39 is beyond the largest float, about 3.4e38, so
// it would become infinite.
TEST(AtlasFile, RefusesNumbersThatDoNotFit) {
  struct Case {
    const char* sprite;
    const char* problem;
  } cases[] = {
      {R"({"rect": [0, 0, 10000000000, 4]})", "expected an integer from"},
      {R"({"rect": [0, 0, 2.5, 4]})", "a whole number of pixels"},
      {R"({"rect": [-4, 0, 4, 4]})", "0 or more pixels"},
      {R"({"rect": [0, 0, 4, 4], "pivot": [1e39, 0]})", "out of range"},
  };
  TempDir dir;
  // The picture has to exist, or the image field would be refused instead of the number; empty is
  // enough, since loading an atlas does not decode it.
  dir.write("a.png", "");
  for (const auto& c : cases) {
    auto file = dir.write("a.json", std::string(R"({"image": "a.png", "sprites": {"s": )") + c.sprite + "}}");
    try {
      Atlas::load("a", file);
      // Records a failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "loaded " << c.sprite;
    } catch (const LoadError& e) {
      EXPECT_THAT(e.what(), HasSubstr(file.string() + ": sprite \"s\""));
      EXPECT_THAT(e.what(), HasSubstr(c.problem));
    }
  }
  // This number belongs to the whole atlas, so there is no sprite for the message to name.
  auto file = dir.write("a.json", R"({"image": "a.png", "pixelsPerUnit": 1e39, "sprites": {}})");
  EXPECT_THROW(Atlas::load("a", file), LoadError);
}

// The picture is read from the atlas's own folder and nowhere else: once an
// atlas could read /etc/passwd, or wait for ever on a pipe.
TEST(AtlasFile, ThePictureMustBeAFileInTheAtlasFolder) {
  TempDir dir;
  // A real file, so that refusing "../outside.png" is about where it lies and not about it being
  // missing.
  dir.write("outside.png", "");
  dir.write("atlases/a.png", "");
  dir.write("atlases/sub/b.png", "");
  std::filesystem::create_directories(dir.path() / "atlases/folder.png");
  // Opening a pipe for reading waits until someone writes, so a loader that opened it would hang
  // here.
  ASSERT_EQ(mkfifo((dir.path() / "atlases/pipe.png").c_str(), 0600), 0);
  // With no sprites in the atlas, the image field is all that can fail.
  auto atlasNaming = [&](const std::string& image) {
    return dir.write("atlases/a.json", Json{{"image", image}, {"sprites", Json::object()}}.dump());
  };
  for (const std::string image : {"a.png", "sub/b.png"}) EXPECT_NO_THROW(Atlas::load("a", atlasNaming(image))) << image;
  struct Case {
    std::string image;
    const char* problem;
  } cases[] = {
      {"/etc/passwd", "must name a picture file in the atlas's folder"},
      {"../outside.png", "must name a picture file in the atlas's folder"},
      {"pipe.png", "must name a picture file in the atlas's folder"},
      {"folder.png", "must name a picture file in the atlas's folder"},
      {"missing.png", "must name a picture file in the atlas's folder"},
      {std::string(300, 'p') + ".png", "longer than 255 bytes"},
  };
  for (const auto& c : cases) {
    auto file = atlasNaming(c.image);
    try {
      Atlas::load("a", file);
      ADD_FAILURE() << "loaded " << c.image;
    } catch (const LoadError& e) {
      EXPECT_THAT(e.what(), HasSubstr(file.string() + ", field \"image\""));
      EXPECT_THAT(e.what(), HasSubstr(c.problem));
      // Keeps the message short even for the longest name, 300 letters plus ".png", 304 bytes.
      EXPECT_LT(std::string(e.what()).size(), 400u);
    }
  }
}

}  // namespace
}  // namespace wf::test
