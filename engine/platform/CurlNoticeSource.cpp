// The notice read with curl, on a thread of its own (the native builds).
#include <curl/curl.h>
#include <strings.h>

#include "engine/platform/NoticeSource.h"
#include "engine/platform/Notices.h"

namespace wf {

namespace {

// curl's global setup has to come before its other calls, and call_once lets several sources share
// it.
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Lives on fetch()'s stack and is handed to both callbacks, which curl runs on the thread inside
// curl_easy_perform, so the body needs no lock.
struct Transfer {
  std::string body;
  std::size_t maxBytes;
  bool tooLarge = false;
  const std::atomic<bool>* cancel;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  // A chunk is refused whole: with a limit of 65536 and 65000 bytes held, 536 more fit but 537 end
  // the transfer.
  if (t->body.size() + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  t->body.append(data, n);
  return n;
}

// A nonzero return makes curl abort. curl also calls this while no data arrives, so a stalled
// transfer still notices the cancel.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

}  // namespace

CurlNoticeSource::CurlNoticeSource(std::string url, Options options) : url_(std::move(url)), options_(options) {}

CurlNoticeSource::~CurlNoticeSource() {
  // Set before the join, which would otherwise last until the transfer ended by itself or timed
  // out.
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

void CurlNoticeSource::start() {
  // No path leads back to Idle, so a failed source is not retried and worker_ is never assigned
  // over a running thread.
  if (state_ != State::Idle) return;
  if (url_.empty()) {
    failure_ = "no notice address";
    state_ = State::Failed;
    return;
  }
  if (!isNoticeAddress(url_, options_.localFiles)) {
    failure_ = options_.localFiles ? "not an http, https or file address" : "not an http or https address";
    platformLog("notice: refused to read \"" + url_ + "\": " + failure_);
    state_ = State::Failed;
    return;
  }
  initCurlOnce();
  // Set before the thread exists; afterwards it could overwrite the Done or Failed that a quick
  // fetch() had stored.
  state_ = State::Fetching;
  worker_ = std::thread([this] { fetch(); });
}

void CurlNoticeSource::fetch() {
  Transfer transfer{{}, options_.maxBytes, false, &cancel_};
  CURL* curl = curl_easy_init();
  std::string failure;
  if (!curl) {
    failure = "could not start a transfer";
  } else {
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, options_.localFiles ? "http,https,file" : "http,https");
    // A server may redirect to another web address, never to a local file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options_.timeoutMs);
    // Keeps curl's timeouts from using signals, which are unsuitable with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Stops early when the size is announced; onData counts the bytes when it is not.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Progress calls are off by default, and without them cancel_ would go unread.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "WishorbFighters");

    CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    char* scheme = nullptr;
    curl_easy_getinfo(curl, CURLINFO_SCHEME, &scheme);
    const bool isFile = scheme && strcasecmp(scheme, "file") == 0;
    // Tested before rc, since a refusal by onData reaches here as a mere write error.
    if (transfer.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
      failure = "longer than " + std::to_string(options_.maxBytes) + " bytes";
    } else if (rc != CURLE_OK) {
      failure = error[0] ? error : curl_easy_strerror(rc);
    } else if (!isFile && (status < 200 || status > 299)) {
      failure = "the server answered " + std::to_string(status);
    }
    // Comes after the checks because scheme points into memory owned by the handle.
    curl_easy_cleanup(curl);
  }

  std::lock_guard lock(mutex_);
  if (failure.empty()) {
    result_ = std::move(transfer.body);
    // Follows the result, so whoever sees Done finds the text in place.
    state_ = State::Done;
  } else {
    failure_ = failure;
    if (!cancel_) platformLog("notice: no notice from " + url_ + ": " + failure);
    state_ = State::Failed;
  }
}

std::optional<std::string> CurlNoticeSource::takeResult() {
  // Returns without the lock while fetching. After the text is taken the state stays Done, and
  // later calls give nothing.
  if (state_ != State::Done) return std::nullopt;
  std::lock_guard lock(mutex_);
  std::optional<std::string> out = std::move(result_);
  result_.reset();
  return out;
}

std::string CurlNoticeSource::failure() const {
  std::lock_guard lock(mutex_);
  return failure_;
}

std::unique_ptr<NoticeSource> networkNotice(std::string url) { return std::make_unique<CurlNoticeSource>(std::move(url)); }

}  // namespace wf
