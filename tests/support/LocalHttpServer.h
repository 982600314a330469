#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: answers every GET with one
// text, on a free port of its own, until it goes out of scope. It serves a
// bounded number of requests and never reaches past the loopback address.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wf::test {

class LocalHttpServer {
 public:
  explicit LocalHttpServer(std::string body);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // "http://127.0.0.1:PORT" + path.
  std::string url(const std::string& path) const;
  // The request lines served so far ("GET /notice.txt HTTP/1.1").
  std::vector<std::string> requests() const;

 private:
  void serve();
  void answer(int client);

  std::string body_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread worker_;
};

}  // namespace wf::test
