#pragma once
// The makers' notice: a short text read from an address in the settings,
// off the game thread. The game polls for it; any trouble means no notice.
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace wf {

class NoticeSource {
 public:
  enum class State { Idle, Fetching, Done, Failed };
  virtual ~NoticeSource() = default;
  // Starts reading; later calls do nothing.
  virtual void start() = 0;
  virtual State state() const = 0;
  // The text, once, after it has arrived; otherwise nothing.
  virtual std::optional<std::string> takeResult() = 0;
};

// Whether a notice may be read from `url`: http or https; file:// only when
// `localFiles` (tests), as a file named in the settings could be anything,
// a pipe that never ends among them.
bool isNoticeAddress(std::string_view url, bool localFiles = false);

// What a read of the notice may take: the whole transfer, connecting
// included; and the longest text that is still a notice.
inline constexpr long kNoticeTimeoutMs = 8000;
inline constexpr std::size_t kNoticeMaxBytes = 64 * 1024;

// The notice read from `url` over the network, in this build's own way: curl
// on a thread of its own, or the browser's fetch in the web build.
std::unique_ptr<NoticeSource> networkNotice(std::string url);

class CurlNoticeSource : public NoticeSource {
 public:
  struct Options {
    long timeoutMs = kNoticeTimeoutMs;
    std::size_t maxBytes = kNoticeMaxBytes;
    bool localFiles = false;           // tests read file:// addresses
  };
  CurlNoticeSource(std::string url, Options options);
  explicit CurlNoticeSource(std::string url) : CurlNoticeSource(std::move(url), Options{}) {}
  // Stops a transfer still running and waits for its thread.
  ~CurlNoticeSource() override;

  void start() override;
  State state() const override { return state_.load(); }
  std::optional<std::string> takeResult() override;
  // Why there is no notice, once Failed.
  std::string failure() const;

 private:
  void fetch();

  std::string url_;
  Options options_;
  std::thread worker_;
  std::atomic<State> state_{State::Idle};
  std::atomic<bool> cancel_{false};
  mutable std::mutex mutex_;
  std::optional<std::string> result_;
  std::string failure_;
};

// Headless: the given text (or none) is there as soon as it is asked for.
class FixedNoticeSource : public NoticeSource {
 public:
  explicit FixedNoticeSource(std::optional<std::string> text) : text_(std::move(text)) {}
  void start() override;
  State state() const override { return state_; }
  std::optional<std::string> takeResult() override;

 private:
  std::optional<std::string> text_;
  State state_ = State::Idle;
};

}  // namespace wf
