/*
 * Checks the filter that decides which addresses may leave the game, first as the plain function
 * webAddress and then through an opener that records what it passes on. An accepted address comes
 * back in a tidied form, and that form is what the opener hands on.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

// The second member is the exact text expected back, or nullopt when the input must be refused.
struct UrlCase {
  std::string input;
  std::optional<std::string> opened;
};

TEST(WebAddress, AcceptsOnlyHttpAndHttps) {
  const UrlCase cases[] = {
      {"https://play.google.com/store/apps/details?id=x", "https://play.google.com/store/apps/details?id=x"},
      {"http://example.com", "http://example.com"},
      {"HTTPS://Example.com/Path", "https://Example.com/Path"},
      {"hTtP://example.com:8080/a#b", "http://example.com:8080/a#b"},
      {"  https://example.com/\n", "https://example.com/"},
      {"\thttp://user@example.com/", "http://user@example.com/"},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"JavaScript://example.com/%0Aalert(1)", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"FILE://host/share", std::nullopt},
      {"ftp://example.com/", std::nullopt},
      {"intent://scan/#Intent;scheme=zxing;end", std::nullopt},
      {"market://details?id=x", std::nullopt},
      {"data:text/html,<b>hi</b>", std::nullopt},
      {"example.com", std::nullopt},
      {"//example.com/", std::nullopt},
      {"https:example.com", std::nullopt},
      {"https:/example.com", std::nullopt},
      {"https://", std::nullopt},
      {"https:///etc/passwd", std::nullopt},
      {"https://user@/path", std::nullopt},
      {"https://:443/", std::nullopt},
      {"https://exa mple.com/", std::nullopt},
      {"https://example.com/a b", std::nullopt},
      {"https://example.com/\nfile:///etc", std::nullopt},
      {std::string("https://example.com/\0x", 22), std::nullopt},
      {"https:\\\\example.com", std::nullopt},
      {"https://example.com\\@evil.com", std::nullopt},
      {" https ://example.com", std::nullopt},
  };
  for (const UrlCase& c : cases) EXPECT_EQ(webAddress(c.input), c.opened) << "input: \"" << c.input << "\"";
}

TEST(UrlOpener, HandsOnOnlyWebAddresses) {
  RecordingUrlOpener opener;
  EXPECT_TRUE(opener.open(" https://example.com/rate "));
  EXPECT_FALSE(opener.open("javascript:alert(1)"));
  EXPECT_FALSE(opener.open("file:///etc/passwd"));
  EXPECT_FALSE(opener.open(""));
  // Refused addresses leave no entry, and the accepted one is recorded without its outer spaces.
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.com/rate"});
}

}  // namespace
}  // namespace wf
