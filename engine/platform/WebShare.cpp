// Sharing in the web build. SDL keeps a clipboard of its own in the browser,
// which no other program sees: the text goes to the browser's share sheet
// where there is one (phones), else to the page's clipboard.
#include <emscripten.h>

#include <string>

#include "engine/platform/Notices.h"
#include "engine/platform/Share.h"

namespace wf {

namespace {

void copied(bool ok, const std::string& subject) {
  if (ok) {
    ScreenMessages::post("Link copied to the clipboard - paste it to share " + subject);
  } else {
    platformLog("could not share: the browser has no share sheet and refused the clipboard");
    ScreenMessages::post("Could not copy the link");
  }
}

// 1: the share sheet opened; 2: copied to the clipboard; 0: neither could be
// had; 3: the clipboard was asked, and answers through wf_share_copied. All
// need the player's tap a moment before, which the game's share button is.
EM_JS(int, wf_share, (const char* subject, const char* text), {
  const title = UTF8ToString(subject);
  const body = UTF8ToString(text);
  if (navigator.share) {
    navigator.share({title : title, text : body}).catch(() => {});
    return 1;
  }
  if (navigator.clipboard && navigator.clipboard.writeText) {
    const answer = (ok) => Module.ccall("wf_share_copied", null, [ "number", "string" ], [ ok ? 1 : 0, title ]);
    navigator.clipboard.writeText(body).then(() => answer(true), () => answer(false));
    return 3;
  }
  const area = document.createElement("textarea");
  area.value = body;
  area.style.position = "fixed";
  area.style.opacity = "0";
  document.body.appendChild(area);
  area.select();
  let copied = false;
  try {
    copied = document.execCommand("copy");
  } catch (e) {
  }
  area.remove();
  return copied ? 2 : 0;
});

class BrowserShare : public ShareService {
 protected:
  void send(const std::string& subject, const std::string& text) override {
    switch (wf_share(subject.c_str(), text.c_str())) {
      case 0: copied(false, subject); break;
      case 2: copied(true, subject); break;
      default: break;  // the sheet says what happens, or the clipboard answers later
    }
  }
};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void wf_share_copied(int ok, const char* subject) { copied(ok != 0, subject); }

std::unique_ptr<ShareService> systemShare() { return std::make_unique<BrowserShare>(); }

}  // namespace wf
