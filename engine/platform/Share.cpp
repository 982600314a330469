/*
 * Hands share text to whichever send() the object overrides, clipboard or recording, then asks the
 * attached lifecycle, if any, to report regained focus later.
 */
#include "engine/platform/Share.h"

#include <SDL.h>

#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Notices.h"

namespace wf {

void ShareService::shareText(const std::string& subject, const std::string& text) {
  send(subject, text);
  if (lifecycle_) lifecycle_->focusRegainedLater();
}

#if !defined(__EMSCRIPTEN__)
// The web build has its own definition in WebShare.cpp; without this guard the two would clash at
// link time.
std::unique_ptr<ShareService> systemShare() { return std::make_unique<ClipboardShare>(); }
#endif

void ClipboardShare::send(const std::string& subject, const std::string& text) {
  // SDL returns 0 on success.
  if (SDL_SetClipboardText(text.c_str()) == 0) {
    ScreenMessages::post("Link copied to the clipboard - paste it to share " + subject);
  } else {
    platformLog(std::string("could not copy the share text to the clipboard: ") + SDL_GetError());
    ScreenMessages::post("Could not copy the link");
  }
}

void RecordingShare::send(const std::string& subject, const std::string& text) {
  platformLog("share \"" + subject + "\": " + text);
  shared.push_back({subject, text});
}

}  // namespace wf
