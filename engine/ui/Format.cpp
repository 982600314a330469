/*
 * Turns numbers into text from a layout string, and fills numbered items in a pattern. formatArgs
 * splits each item and sends numeric arguments to formatNumber, which works out digit limits and
 * grouping from the layout. assemble then builds the text from the rounded digits and decides the
 * sign after rounding. Malformed items and unknown format letters throw std::invalid_argument.
 */
#include "engine/ui/Format.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace wf {

namespace {

// Digits of |value| rounded to `decimals` places, half away from zero.
std::string fixedDigits(double value, int decimals) {
  // Rounding comes first because printf usually sends exact ties to the even digit: 2.5 with 0
  // decimals would print 2, but here becomes 3.
  double scale = std::pow(10.0, decimals);
  double r = std::round(std::fabs(value) * scale) / scale;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
  return buf;
}

std::string group(const std::string& digits) {
  std::string out;
  int n = int(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes in where the digits left are a multiple of 3: for 1234567 that is before i = 1
    // and i = 4, giving 1,234,567.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[size_t(i)];
  }
  return out;
}

std::string assemble(double value, int minInt, int minDec, int maxDec, bool grouping) {
  std::string s = fixedDigits(value, maxDec);
  auto dot = s.find('.');
  std::string ip = dot == std::string::npos ? s : s.substr(0, dot);
  std::string fp = dot == std::string::npos ? "" : s.substr(dot + 1);
  while (int(fp.size()) > minDec && !fp.empty() && fp.back() == '0') fp.pop_back();
  // With minInt 0 a lone zero is dropped, so 0.5 under #.## gives .5, and 0 under # gives an empty
  // string.
  if (ip == "0" && minInt == 0) ip.clear();
  while (int(ip.size()) < minInt) ip = "0" + ip;
  // Grouping follows the padding so that filler zeros get commas too: 7 under 0,000 becomes 0007,
  // then 0,007.
  if (grouping) ip = group(ip);
  // Tests the rounded digits, not value, so -0.004 at 2 decimals prints 0.00 without a minus.
  bool zero = ip.find_first_not_of("0,") == std::string::npos && fp.find_first_not_of('0') == std::string::npos;
  std::string out = (value < 0 && !zero) ? "-" : "";
  out += ip;
  if (!fp.empty()) out += "." + fp;
  return out;
}

}  // namespace

std::string formatNumber(double value, bool integral, std::string_view layout) {
  if (layout.empty()) {
    if (integral) return std::to_string(static_cast<long long>(value));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", value);  // what a float shows by default
    return buf;
  }
  // Standard formats: a letter and an optional precision.
  char letter = char(std::toupper(static_cast<unsigned char>(layout[0])));
  // A lone letter counts as standard even when unknown, and then throws, while a word such as abc
  // goes on to the custom branch.
  bool standard = std::isalpha(static_cast<unsigned char>(layout[0])) &&
                  layout.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
  if (standard) {
    // -1 marks a missing precision. For D the number is a minimum of integer digits, so D3 turns 7
    // into 007.
    int precision = layout.size() > 1 ? std::stoi(std::string(layout.substr(1))) : -1;
    switch (letter) {
      case 'D': return assemble(value, precision < 0 ? 1 : precision, 0, 0, false);
      case 'F': return assemble(value, 1, precision < 0 ? 2 : precision, precision < 0 ? 2 : precision, false);
      case 'N': return assemble(value, 1, precision < 0 ? 2 : precision, precision < 0 ? 2 : precision, true);
      case 'P': return assemble(value * 100, 1, precision < 0 ? 2 : precision, precision < 0 ? 2 : precision, true) + " %";
      default: throw std::invalid_argument("unknown number format \"" + std::string(layout) + "\"");
    }
  }
  // Custom: text around a run of 0 # , . placeholders.
  size_t first = layout.find_first_of("0#"), last = layout.find_last_of("0#");
  if (first == std::string_view::npos) return std::string(layout);
  // For $#,##0.0# the prefix is $, minInt 1, minDec 1, maxDec 2 and grouping on, so 1234.5 gives
  // $1,234.5. A minus lands after the prefix: -5 gives $-5.0.
  std::string prefix(layout.substr(0, first)), suffix(layout.substr(last + 1));
  std::string_view body = layout.substr(first, last - first + 1);
  auto dot = body.find('.');
  std::string_view ip = body.substr(0, dot), fp = dot == std::string_view::npos ? "" : body.substr(dot + 1);
  int minInt = 0, minDec = 0, maxDec = 0;
  bool grouping = ip.find(',') != std::string_view::npos;
  for (char c : ip)
    if (c == '0') ++minInt;
  for (char c : fp) {
    if (c == '0') { ++minDec; ++maxDec; }
    else if (c == '#') ++maxDec;
  }
  // The percent sign is sought outside the digit run and stays in the text: 0.256 under 0% gives
  // 26%.
  bool percent = (prefix + suffix).find('%') != std::string::npos;
  return prefix + assemble(percent ? value * 100 : value, minInt, minDec, maxDec, grouping) + suffix;
}

std::string formatArgs(std::string_view pattern, const std::vector<FormatArg>& args) {
  std::string out;
  auto broken = [&](const char* why) {
    return std::invalid_argument("format \"" + std::string(pattern) + "\": " + why);
  };
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') { out += '}'; ++i; continue; }
      throw broken("a lone '}'");
    }
    if (c != '{') { out += c; continue; }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') { out += '{'; ++i; continue; }
    size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) throw broken("an unclosed '{'");
    std::string_view item = pattern.substr(i + 1, close - i - 1);
    std::string_view layout;
    // The layout is cut off first, so a comma inside it, as in {0:#,##0}, isn't taken for a width.
    if (auto colon = item.find(':'); colon != std::string_view::npos) {
      layout = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int width = 0;
    if (auto comma = item.find(','); comma != std::string_view::npos) {
      std::string w(item.substr(comma + 1));
      item = item.substr(0, comma);
      if (w.empty() || w.find_first_not_of("-0123456789") != std::string::npos) throw broken("a bad width");
      width = std::stoi(w);
    }
    if (item.empty() || item.find_first_not_of("0123456789") != std::string_view::npos)
      throw broken("an item without an argument number");
    size_t index = std::stoul(std::string(item));
    if (index >= args.size()) throw broken("too few arguments");
    std::string text;
    if (auto* i64 = std::get_if<long long>(&args[index])) text = formatNumber(double(*i64), true, layout);
    else if (auto* d = std::get_if<double>(&args[index])) text = formatNumber(*d, false, layout);
    else text = std::get<std::string>(args[index]);
    // A positive width pads on the left, a negative one on the right: 42 gets three leading spaces
    // at 5 and three trailing at -5. Longer text is kept whole.
    int pad = std::abs(width) - int(text.size());
    if (pad > 0) text = width > 0 ? std::string(size_t(pad), ' ') + text : text + std::string(size_t(pad), ' ');
    out += text;
    i = close;
  }
  return out;
}

}  // namespace wf
