/*
 * Holds a notice's reply until passReadReply() or arrive() brings it, and shows it as done or
 * failed only once start() has also been called, in either order.
 */
#include "app/FrameNotice.h"

#include <utility>

namespace wf {

void FrameNoticeSource::start() {
  if (started_) return;
  started_ = true;
  if (reader_) reader_->start();
  settle();
}

void FrameNoticeSource::settle() {
  if (!started_) return;
  if (!arrived_) state_ = State::Fetching;
  else state_ = *arrived_ ? State::Done : State::Failed;
}

std::optional<std::string> FrameNoticeSource::takeResult() {
  if (state_ != State::Done || !arrived_) return std::nullopt;
  // Empties the text but leaves arrived_ set, so a second call gets nothing and passReadReply()
  // takes no further reply.
  return std::exchange(*arrived_, std::nullopt);
}

std::optional<NoticeReply> FrameNoticeSource::passReadReply() {
  if (!reader_ || arrived_) return std::nullopt;
  State read = reader_->state();
  if (read != State::Done && read != State::Failed) return std::nullopt;
  NoticeReply reply = reader_->takeResult();
  arrive(reply);
  return reply;
}

void FrameNoticeSource::arrive(NoticeReply reply) {
  arrived_ = std::move(reply);
  settle();
}

}  // namespace wf
