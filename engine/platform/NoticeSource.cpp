/*
 * Decides which addresses a notice may be read from, and implements the source whose text is known
 * beforehand.
 */
#include "engine/platform/NoticeSource.h"

#include "engine/platform/UrlOpener.h"

namespace wf {

bool isNoticeAddress(std::string_view url, bool localFiles) {
  if (webAddress(url)) return true;
  if (!localFiles) return false;
  std::string head;
  for (char c : url.substr(0, 7)) head += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (head != "file://" || url.size() <= 7) return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

void FixedNoticeSource::start() {
  if (state_ == State::Idle) state_ = text_ ? State::Done : State::Failed;
}

std::optional<std::string> FixedNoticeSource::takeResult() {
  if (state_ != State::Done) return std::nullopt;
  std::optional<std::string> out = std::move(text_);
  text_.reset();
  return out;
}

}  // namespace wf
