// The notice read with the browser's fetch (the web build). The page has one
// thread: the browser does the reading, and the game looks at it when it polls.
#include <emscripten.h>

#include <cstdlib>

#include "engine/platform/NoticeSource.h"
#include "engine/platform/Notices.h"

namespace wf {

namespace {

// Starts a read of `url`; its number. The browser stops it after `timeoutMs`,
// or as soon as the text passes `maxBytes`.
EM_JS(int, wf_notice_fetch, (const char* url, int timeoutMs, int maxBytes), {
  const reads = Module.wfNoticeReads || (Module.wfNoticeReads = {next : 1});
  const id = reads.next++;
  const read = reads[id] = {state : 1, body : null, failure : "", abort : new AbortController()};
  const fail = (why) => {
    if (read.state == 1) {
      read.state = 3;
      read.failure = read.failure || why;
    }
  };
  const timer = setTimeout(() => {
    read.failure = read.failure || "no answer within " + timeoutMs + " ms";
    read.abort.abort();
  }, timeoutMs);
  fetch(UTF8ToString(url), {signal : read.abort.signal, redirect : "follow", credentials : "omit", cache : "no-store"})
      .then(async (response) => {
        if (!response.ok) throw new Error("the server answered " + response.status);
        const reader = response.body.getReader();
        const parts = [];
        let size = 0;
        for (;;) {
          const next = await reader.read();
          if (next.done) break;
          size += next.value.length;
          if (size > maxBytes) {
            read.failure = "longer than " + maxBytes + " bytes";
            read.abort.abort();
            throw new Error(read.failure);
          }
          parts.push(next.value);
        }
        const body = new Uint8Array(size);
        let at = 0;
        for (const part of parts) {
          body.set(part, at);
          at += part.length;
        }
        if (read.state == 1) {
          read.body = body;
          read.state = 2;
        }
      })
      .catch((e) => fail(String((e && e.message) || e)))
      .finally(() => clearTimeout(timer));
  return id;
});

// 1 reading, 2 read, 3 failed (or no such read).
EM_JS(int, wf_notice_state, (int id), {
  const read = Module.wfNoticeReads && Module.wfNoticeReads[id];
  return read ? read.state : 3;
});

// The text of a read that is done (malloc'ed, `length` bytes), or why it
// failed (malloc'ed, zero-terminated); the read is forgotten.
EM_JS(char*, wf_notice_take, (int id, int* length), {
  const reads = Module.wfNoticeReads;
  const read = reads[id];
  delete reads[id];
  if (read.state == 2) {
    const at = _malloc(Math.max(1, read.body.length));
    HEAPU8.set(read.body, at);
    HEAP32[length >> 2] = read.body.length;
    return at;
  }
  const size = lengthBytesUTF8(read.failure) + 1;
  const at = _malloc(size);
  stringToUTF8(read.failure, at, size);
  HEAP32[length >> 2] = -1;
  return at;
});

EM_JS(void, wf_notice_cancel, (int id), {
  const read = Module.wfNoticeReads && Module.wfNoticeReads[id];
  if (!read) return;
  read.failure = "cancelled";
  read.abort.abort();
  delete Module.wfNoticeReads[id];
});

class FetchNoticeSource : public NoticeSource {
 public:
  explicit FetchNoticeSource(std::string url) : url_(std::move(url)) {}
  ~FetchNoticeSource() override {
    if (read_) wf_notice_cancel(read_);
  }

  void start() override {
    if (state_ != State::Idle) return;
    if (url_.empty()) {
      state_ = State::Failed;
      return;
    }
    if (!isNoticeAddress(url_)) {
      platformLog("notice: refused to read \"" + url_ + "\": not an http or https address");
      state_ = State::Failed;
      return;
    }
    read_ = wf_notice_fetch(url_.c_str(), int(kNoticeTimeoutMs), int(kNoticeMaxBytes));
    state_ = State::Fetching;
  }

  State state() const override {
    poll();
    return state_;
  }

  std::optional<std::string> takeResult() override {
    poll();
    if (state_ != State::Done) return std::nullopt;
    return std::exchange(result_, std::nullopt);
  }

 private:
  void poll() const {
    if (state_ != State::Fetching || wf_notice_state(read_) == 1) return;
    int length = 0;
    char* taken = wf_notice_take(std::exchange(read_, 0), &length);
    if (length >= 0) {
      result_ = std::string(taken, std::size_t(length));
      state_ = State::Done;
    } else {
      platformLog("notice: no notice from " + url_ + ": " + taken);
      state_ = State::Failed;
    }
    std::free(taken);
  }

  std::string url_;
  // The read is looked at whenever the game asks, which it does through const calls.
  mutable int read_ = 0;
  mutable State state_ = State::Idle;
  mutable std::optional<std::string> result_;
};

}  // namespace

std::unique_ptr<NoticeSource> networkNotice(std::string url) { return std::make_unique<FetchNoticeSource>(std::move(url)); }

}  // namespace wf
