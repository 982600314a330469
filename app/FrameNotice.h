#pragma once
// The makers' notice as a recorded or replayed run sees it: the reply reaches
// the game only when the runner passes it on at the start of a game frame,
// so the recording and its replay see it at the same frame. It comes from the
// source that reads it (a recorded run) or from the input script (its replay).
#include <memory>
#include <optional>
#include <string>

#include "app/InputScript.h"
#include "engine/platform/NoticeSource.h"

namespace wf {

class FrameNoticeSource : public NoticeSource {
 public:
  // `reader`: the source that reads the notice; null: only arrive() brings one.
  explicit FrameNoticeSource(std::unique_ptr<NoticeSource> reader = nullptr) : reader_(std::move(reader)) {}

  void start() override;
  State state() const override { return state_; }
  std::optional<std::string> takeResult() override;

  // The reader's reply once it has finished, which then arrives; nothing
  // before, or once a reply has arrived.
  std::optional<NoticeReply> passReadReply();
  // The game has this reply from now on (once it has asked for the notice).
  void arrive(NoticeReply reply);

 private:
  void settle();

  std::unique_ptr<NoticeSource> reader_;
  State state_ = State::Idle;
  bool started_ = false;
  std::optional<NoticeReply> arrived_;
};

}  // namespace wf
