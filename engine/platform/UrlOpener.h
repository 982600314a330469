#pragma once
// Opening web addresses in the system's browser or app store. Only http and
// https addresses are ever handed on; anything else is refused and logged.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

// The address to open, when `text` is an http or https address with a host:
// surrounding white space is dropped and the scheme lower-cased. White space
// or control characters inside, backslashes, or any other scheme: none.
std::optional<std::string> webAddress(std::string_view text);

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // True when the address was accepted and handed to the system.
  bool open(std::string_view url);

 protected:
  // Gets only addresses that passed webAddress().
  virtual bool launch(const std::string& url) = 0;
};

// The system's opener (SDL_OpenURL).
class SystemUrlOpener : public UrlOpener {
 protected:
  bool launch(const std::string& url) override;
};

// Headless: keeps what it was asked to open.
class RecordingUrlOpener : public UrlOpener {
 public:
  std::vector<std::string> opened;

 protected:
  bool launch(const std::string& url) override;
};

}  // namespace wf
