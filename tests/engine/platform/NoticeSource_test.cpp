/*
 * Drives the notice sources through their whole cycle: start, poll the state as frames pass, then
 * take the text once. The file tests work in a temporary directory made for each test, while the
 * HTTP tests talk over real sockets to a server on its own thread, whose reply function sets up
 * the case. waitForEnd stands between start and the checks, so those tests compare a settled state
 * instead of relying on timing. Other tests cover the address filter, destroying a source in
 * mid-transfer and the source that holds a fixed text.
 */
#include "engine/platform/NoticeSource.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace fs = std::filesystem;

namespace wf {
namespace {

// A one-thread HTTP server on 127.0.0.1 that answers each request with the
// raw response given; an empty response means it never answers.
class LoopbackServer {
 public:
  // Port 0 lets the system pick a free port, which getsockname then reads back for url(). The
  // thread starts last because serve() needs the listening socket. The reply function runs on that
  // thread, so whatever it captures by reference must outlive the server.
  explicit LoopbackServer(std::function<std::string(const std::string& request)> reply) : reply_(std::move(reply)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listener_, 8) != 0)
      throw std::runtime_error("loopback server: cannot listen");
    socklen_t len = sizeof addr;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  // Sets the flag before joining, since it is what ends the waits in serve(). The listener is
  // closed only after the join because the thread polls it until then.
  ~LoopbackServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int requests() const { return requests_; }

 private:
  // Polls in slices of 20 ms so that a stop is noticed soon even when nothing arrives. False means
  // the server is stopping; a poll that times out or fails just goes round again. A peer that hung
  // up also counts as readable, and the read that follows then reports the end.
  bool waitReadable(int fd) {
    pollfd p{fd, POLLIN, 0};
    while (!stop_)
      if (poll(&p, 1, 20) > 0) return true;
    return false;
  }
  void serve() {
    while (waitReadable(listener_)) {
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buf[4096];
      // A request may arrive in pieces, so reading goes on until the blank line that ends the
      // headers. No body is read, which is enough for GET.
      while (request.find("\r\n\r\n") == std::string::npos && waitReadable(client)) {
        ssize_t n = read(client, buf, sizeof buf);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      // Counted before the reply is made, so a test can tell that a request arrived even when it
      // is never answered.
      ++requests_;
      std::string response = reply_(request);
      if (response.empty()) {
        // Keeps the silent connection open, discarding input, until the client hangs up or the
        // server stops. Closing it here would give the client an early end instead of a wait.
        while (waitReadable(client) && read(client, buf, sizeof buf) > 0) {
        }
      } else {
        // send may take only part of the data, hence the loop. A client that gives up at its size
        // cap closes early, and without MSG_NOSIGNAL the next send could raise SIGPIPE and kill
        // the test process.
        for (size_t sent = 0; sent < response.size();) {
          ssize_t n = send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
          if (n <= 0) break;
          sent += static_cast<size_t>(n);
        }
      }
      close(client);
    }
  }

  std::function<std::string(const std::string&)> reply_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

// Content-Length comes from the body, so "Trangthai: 1" gives 12. Each extra header must bring its
// own line end, because the blank line that closes the headers follows directly.
std::string httpResponse(int status, const std::string& body, const std::string& extraHeaders = "") {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: text/plain\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

// Polls as the game would, once a frame, until the fetch has ended.
NoticeSource::State waitForEnd(NoticeSource& source) {
  // At least 600 x 16 ms, about 9.6 seconds, before giving up. A fetch that hangs is then returned
  // as Fetching and fails the caller's comparison instead of blocking the run.
  for (int frame = 0; frame < 600; ++frame) {
    if (source.state() != NoticeSource::State::Fetching) return source.state();
    EXPECT_FALSE(source.takeResult()) << "nothing before the end";
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  return source.state();
}

// The 400 ms time-out and the 1024-byte cap keep the failing cases quick and small. The last value
// admits file addresses, which the default options refuse.
const CurlNoticeSource::Options kQuick{400, 1024, true};

const std::string kNotice = "Trangthai: 1\nLink: https://example.com/news\nThongbao: Twenty new levels!\n";

TEST(NoticeAddress, AllowsWebAndForTestsFilesOnly) {
  EXPECT_TRUE(isNoticeAddress("https://example.com/n.txt"));
  EXPECT_TRUE(isNoticeAddress("HTTP://example.com/n.txt"));
  EXPECT_TRUE(isNoticeAddress("file:///tmp/n.txt", true));
  EXPECT_FALSE(isNoticeAddress("file:///tmp/n.txt"));
  EXPECT_FALSE(isNoticeAddress(""));
  EXPECT_FALSE(isNoticeAddress("file://", true));
  EXPECT_FALSE(isNoticeAddress("ftp://example.com/n.txt"));
  EXPECT_FALSE(isNoticeAddress("gopher://example.com/"));
  EXPECT_FALSE(isNoticeAddress("/tmp/n.txt"));
  EXPECT_FALSE(isNoticeAddress("file:///tmp/n.txt\nhttp://x", true));
}


class FileNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/wf-notice-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string fileUrl(const char* name, const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before its address is returned.
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return "file://" + (dir_ / name).string();
  }
  fs::path dir_;
};

TEST_F(FileNoticeTest, ReadsTheTextOnceWhenItHasArrived) {
  CurlNoticeSource source(fileUrl("n.txt", kNotice), kQuick);
  EXPECT_EQ(source.state(), NoticeSource::State::Idle);
  source.start();
  ASSERT_EQ(waitForEnd(source), NoticeSource::State::Done) << source.failure();
  EXPECT_EQ(source.takeResult(), kNotice);
  EXPECT_EQ(source.takeResult(), std::nullopt);
  // The state would leave Done if a finished source could be started again.
  source.start();  // no second reading
  EXPECT_EQ(source.state(), NoticeSource::State::Done);
}

// Each case must end in Failed with no text and a stated reason. The cap is tested on both sides:
// 1025 bytes fail and 1024 pass.
TEST_F(FileNoticeTest, NoNoticeWhenMissingTooLongOrNotAllowed) {
  struct Case {
    const char* name;
    std::string url;
  };
  const Case cases[] = {
      {"missing file", "file://" + (dir_ / "absent.txt").string()},
      {"over the size cap", fileUrl("big.txt", std::string(kQuick.maxBytes + 1, 'a'))},
      {"no address", ""},
      {"other scheme", "ftp://127.0.0.1/n.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurlNoticeSource source(c.url, kQuick);
    source.start();
    EXPECT_EQ(waitForEnd(source), NoticeSource::State::Failed);
    EXPECT_EQ(source.takeResult(), std::nullopt);
    EXPECT_FALSE(source.failure().empty());
  }
  // Exactly at the cap is still a notice.
  CurlNoticeSource atCap(fileUrl("cap.txt", std::string(kQuick.maxBytes, 'a')), kQuick);
  atCap.start();
  EXPECT_EQ(waitForEnd(atCap), NoticeSource::State::Done) << atCap.failure();
}

// A pipe named in the settings would never end; the game does not open it.
TEST_F(FileNoticeTest, SettingsNeverReadLocalFiles) {
  // Opening a pipe for reading blocks until a writer appears, and none ever does here, so an
  // attempt to open it could not pass unnoticed.
  fs::path fifo = dir_ / "notice.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  CurlNoticeSource source("file://" + fifo.string());
  source.start();
  // Checked without waitForEnd: the refusal has to be in place as soon as start() returns.
  EXPECT_EQ(source.state(), NoticeSource::State::Failed);
  EXPECT_THAT(source.failure(), ::testing::HasSubstr("http or https"));
}

TEST(HttpNotice, ReadsFromALoopbackServer) {
  LoopbackServer server([](const std::string& request) {
    // rfind from position 0 tests only the beginning of the request. Other paths get a 404, so
    // reaching Done also proves that the path was sent correctly.
    return request.rfind("GET /notice.txt ", 0) == 0 ? httpResponse(200, kNotice) : httpResponse(404, "");
  });
  CurlNoticeSource source(server.url("/notice.txt"), kQuick);
  source.start();
  ASSERT_EQ(waitForEnd(source), NoticeSource::State::Done) << source.failure();
  EXPECT_EQ(source.takeResult(), kNotice);
}

// The 404 and 500 replies carry a body, so the status alone must reject them. Without a
// Content-Length the 4096 bytes can only be stopped while they arrive. The redirect must fail
// although kQuick admits file addresses given directly.
TEST(HttpNotice, NoNoticeOnErrorsTooLongOrUnsafeRedirect) {
  struct Case {
    const char* name;
    std::string response;
  };
  const Case cases[] = {
      {"not found", httpResponse(404, "Trangthai: 1")},
      {"server error", httpResponse(500, "Trangthai: 1")},
      {"over the size cap", httpResponse(200, std::string(kQuick.maxBytes * 4, 'a'))},
      {"over the cap, length not told",
       "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(kQuick.maxBytes * 4, 'a')},
      {"redirect to a local file", httpResponse(302, "", "Location: file:///etc/hostname\r\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server([&](const std::string&) { return c.response; });
    CurlNoticeSource source(server.url("/notice.txt"), kQuick);
    source.start();
    EXPECT_EQ(waitForEnd(source), NoticeSource::State::Failed);
    EXPECT_EQ(source.takeResult(), std::nullopt);
  }
}

TEST(HttpNotice, ServerThatNeverAnswersTimesOut) {
  LoopbackServer server([](const std::string&) { return std::string(); });
  CurlNoticeSource source(server.url("/notice.txt"), CurlNoticeSource::Options{300, 1024});
  source.start();
  EXPECT_EQ(waitForEnd(source), NoticeSource::State::Failed);
  EXPECT_NE(source.failure().find("timed out"), std::string::npos) << source.failure();
  // One request shows that the connection worked and only the answer was lacking, and that the
  // time-out led to no second try.
  EXPECT_EQ(server.requests(), 1);
}

TEST(HttpNotice, LeavingWhileFetchingStopsTheTransfer) {
  LoopbackServer server([](const std::string&) { return std::string(); });
  // Held by pointer so that the test chooses the moment of destruction. The loop below waits until
  // the server has the request, which puts that moment in the middle of the transfer.
  auto source = std::make_unique<CurlNoticeSource>(server.url("/n.txt"), CurlNoticeSource::Options{60000, 1024});
  source->start();
  while (server.requests() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  auto before = std::chrono::steady_clock::now();
  source.reset();
  // Far below the minute-long time-out, however loaded the machine.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(15));
}

// Without a text, start() leads to Failed. With one, the text is held back until start() and then
// given out once.
TEST(FixedNotice, GivesItsTextAfterStart) {
  FixedNoticeSource none(std::nullopt);
  none.start();
  EXPECT_EQ(none.state(), NoticeSource::State::Failed);
  EXPECT_EQ(none.takeResult(), std::nullopt);

  FixedNoticeSource some(kNotice);
  EXPECT_EQ(some.takeResult(), std::nullopt) << "not before start";
  some.start();
  EXPECT_EQ(some.takeResult(), kNotice);
  EXPECT_EQ(some.takeResult(), std::nullopt);
}

}  // namespace
}  // namespace wf
