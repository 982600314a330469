#pragma once
// The share dialog: a plain-text message with a subject.
#include <memory>
#include <string>
#include <vector>

namespace wf {

class AppLifecycle;

class ShareService {
 public:
  virtual ~ShareService() = default;
  // Like a phone coming back from its share sheet, the app "regains focus"
  // at the next frame after each share (when a lifecycle is attached).
  void shareText(const std::string& subject, const std::string& text);
  void returnFocusTo(AppLifecycle* lifecycle) { lifecycle_ = lifecycle; }

 protected:
  virtual void send(const std::string& subject, const std::string& text) = 0;

 private:
  AppLifecycle* lifecycle_ = nullptr;
};

// The system's own way to share in this build: the clipboard natively, the
// browser's share sheet (or its clipboard) in the web build.
std::unique_ptr<ShareService> systemShare();

// Desktop: there is no share sheet, so the text goes to the clipboard and an
// on-screen message says so.
class ClipboardShare : public ShareService {
 protected:
  void send(const std::string& subject, const std::string& text) override;
};

// Headless: logs and keeps each share.
class RecordingShare : public ShareService {
 public:
  struct Shared {
    std::string subject;
    std::string text;
  };
  std::vector<Shared> shared;

 protected:
  void send(const std::string& subject, const std::string& text) override;
};

}  // namespace wf
