/*
 * Serves one fixed text over loopback from a worker thread, so a test can make real HTTP requests
 * in its own process. The constructor binds and listens before it starts the worker, so the URL
 * works at once. The worker takes one client at a time and logs each request line under the mutex
 * that readers also take. The destructor raises the stop flag and waits for the worker.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace wf::test {

namespace {
constexpr int kMaxRequests = 32;
constexpr int kPollMs = 50;
constexpr int kReadMs = 2000;
}  // namespace

LocalHttpServer::LocalHttpServer(std::string body) : body_(std::move(body)) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::runtime_error("no socket for the local HTTP server");
  int yes = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;  // the system picks a free port
  socklen_t len = sizeof addr;
  // getsockname reads back the port the system picked for port 0.
  if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listener_, 8) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    // A throwing constructor gets no destructor call, so the socket is closed here.
    close(listener_);
    throw std::runtime_error("the local HTTP server cannot listen on 127.0.0.1");
  }
  port_ = ntohs(addr.sin_port);
  // Started last, because the worker uses the listener at once.
  worker_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  stop_ = true;
  // Joined before the listener closes, so the worker never polls a closed descriptor. An idle
  // worker sees the flag within about 50 ms; one waiting for a client's data can take 2 seconds or
  // more.
  worker_.join();
  close(listener_);
}

std::string LocalHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LocalHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LocalHttpServer::serve() {
  for (int served = 0; served < kMaxRequests && !stop_;) {
    pollfd p{listener_, POLLIN, 0};
    // A timeout does not count as a request, but it lets the loop look at the stop flag again.
    if (poll(&p, 1, kPollMs) <= 0) continue;
    int client = accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    answer(client);
    close(client);
    ++served;
  }
}

void LocalHttpServer::answer(int client) {
  std::string request;
  char buffer[1024];
  // A request may arrive in pieces, so reading goes on to the blank line that ends the headers, or
  // to 16 KiB.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16 * 1024) {
    pollfd p{client, POLLIN, 0};
    if (poll(&p, 1, kReadMs) <= 0) return;
    ssize_t n = recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    request.append(buffer, size_t(n));
  }
  {
    // Logged before the reply goes out, so a client that has its answer will find its request in
    // the list.
    std::lock_guard lock(mutex_);
    requests_.push_back(request.substr(0, request.find("\r\n")));
  }
  std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                      std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
  for (size_t sent = 0; sent < reply.size();) {
    // send may take only part of the reply, hence the loop; MSG_NOSIGNAL turns a closed connection
    // into an error instead of a SIGPIPE that would end the test.
    ssize_t n = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += size_t(n);
  }
}

}  // namespace wf::test
