/*
 * Turns the argument words into an Options value, starting from its defaults and going left to
 * right. The first bad word throws UsageError, which main answers with the message, the usage text
 * and exit code 2. A repeated option replaces its earlier value, except --set, which adds to a
 * list that Session stores in order, after the script's own.
 */
#include "app/Options.h"

#include <charconv>

#include "engine/input/Input.h"

namespace wf {

namespace {
template <class T>
T parseNumber(const std::string& option, const std::string& text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: 60 passes, 60fps stops at the f and fails, as does a
  // value too large for T. With an unsigned T, as for --seed, a minus sign fails too.
  if (ec != std::errc() || end != text.data() + text.size())
    throw UsageError(option + " needs a whole number, not \"" + text + "\"");
  return value;
}
}  // namespace

const char* usageText() {
  return "usage: wishorb [--headless] [--scene NAME|PATH] [--frames N] [--input FILE] [--record FILE] [--seed S]\n"
         "               [--prefs PATH] [--set KEY=VALUE ...] [--dump FILE] [--screenshot FILE] [--size WxH] [--refresh HZ]\n"
         "               [--ads ready-finished|ready-skipped|failed|not-ready|house]\n"
         "               [--device keyboard|gamepad|touch]\n";
}

Options parseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps i onto the value, so the loop's own ++i then lands on the next option. The word is
    // taken as it is, even one that begins with dashes.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      return args[++i];
    };
    if (a == "--headless") o.headless = true;
    else if (a == "--scene") o.scene = value();
    else if (a == "--frames") {
      long n = parseNumber<long>(a, value());
      if (n < 0) throw UsageError("--frames must not be negative");
      o.frames = n;
    } else if (a == "--input") o.inputFile = value();
    else if (a == "--record") o.recordFile = value();
    else if (a == "--refresh") {
      int hz = parseNumber<int>(a, value());
      if (hz < 1 || hz > 1000) throw UsageError("--refresh must be between 1 and 1000 (frames a second)");
      o.refreshRate = hz;
    }
    else if (a == "--seed") o.seed = parseNumber<std::uint32_t>(a, value());
    else if (a == "--prefs") o.prefsPath = value();
    else if (a == "--set") {
      const std::string& kv = value();
      auto eq = kv.find('=');
      if (eq == std::string::npos || eq == 0) throw UsageError("--set needs KEY=VALUE, not \"" + kv + "\"");
      o.sets.emplace_back(kv.substr(0, eq), parseNumber<int>("--set " + kv.substr(0, eq), kv.substr(eq + 1)));
    } else if (a == "--dump") o.dumpFile = value();
    else if (a == "--screenshot") o.screenshotFile = value();
    else if (a == "--size") {
      const std::string& wh = value();
      auto x = wh.find('x');
      // Without an x both stay 0 and fall to the range check below, so 1280 alone gets the same
      // message as 8x8.
      int w = 0, h = 0;
      if (x != std::string::npos) {
        w = parseNumber<int>(a, wh.substr(0, x));
        h = parseNumber<int>(a, wh.substr(x + 1));
      }
      if (w < 16 || h < 16 || w > 8192 || h > 8192)
        throw UsageError("--size needs WIDTHxHEIGHT, each 16 to 8192 pixels, not \"" + wh + "\"");
      o.size = std::make_pair(w, h);
    } else if (a == "--ads") o.ads = value();
    else if (a == "--device") {
      o.device = value();
      if (!Input::deviceNamed(o.device))
        throw UsageError("--device needs keyboard, gamepad or touch, not \"" + o.device + "\"");
    }
    else if (a == "--help" || a == "-h") o.help = true;
    else throw UsageError("unknown option \"" + a + "\"");
  }
  // Checked after the loop so that the two options may come in either order; runHeadless reads
  // frames without testing it.
  if (o.headless && !o.frames) throw UsageError("--headless needs --frames N");
  return o;
}

}  // namespace wf
