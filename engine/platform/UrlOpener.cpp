/*
 * Checks and normalises web addresses, then hands them to the concrete opener's launch(). open()
 * passes on the string rebuilt by webAddress(), not the caller's text, and logs a refusal in
 * printable form.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include "engine/platform/Notices.h"

namespace wf {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// For the log: control characters would garble it.
std::string printable(std::string_view s) {
  std::string out;
  // Cuts the text at 200 bytes. The unsigned cast keeps UTF-8 bytes, which could be negative as
  // char and count as control characters.
  for (char c : s.substr(0, 200)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
  return out;
}

}  // namespace

std::optional<std::string> webAddress(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    // Browsers may read a backslash as a slash and so see a different host than the parsing below.
    if (u <= 0x20 || u == 0x7f || c == '\\') return std::nullopt;
  }
  auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string scheme;
  for (char c : text.substr(0, colon)) scheme += lower(c);
  if (scheme != "http" && scheme != "https") return std::nullopt;
  std::string_view rest = text.substr(colon + 1);
  if (rest.substr(0, 2) != "//") return std::nullopt;
  std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  std::string_view host = authority.substr(authority.rfind('@') == std::string_view::npos ? 0 : authority.rfind('@') + 1);
  host = host.substr(0, host.find(':'));
  if (host.empty()) return std::nullopt;
  return scheme + std::string(rest.data(), rest.size()).insert(0, ":");
}

bool UrlOpener::open(std::string_view url) {
  std::optional<std::string> address = webAddress(url);
  if (!address) {
    platformLog("refused to open \"" + printable(url) + "\": only http and https addresses are opened");
    return false;
  }
  return launch(*address);
}

bool SystemUrlOpener::launch(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    platformLog("could not open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

bool RecordingUrlOpener::launch(const std::string& url) {
  platformLog("open " + url);
  opened.push_back(url);
  return true;
}

}  // namespace wf
