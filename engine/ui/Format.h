#pragma once
// Composite formatting as the game writes its counters: "{0:00}" -> "05",
// "{0}", "{0:0.0}" -> "2.5", "{1:#,##0}", "{0:D3}", "{0:F2}", "{0:N0}", "{0:0%}";
// "{{" and "}}" are braces. Rounding is half away from zero.
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace wf {

using FormatArg = std::variant<long long, double, std::string>;

// Throws std::invalid_argument for a broken pattern or a missing argument.
std::string formatArgs(std::string_view pattern, const std::vector<FormatArg>& args);
// One number by a format of the part after the colon ("00", "0.0", "F2").
std::string formatNumber(double value, bool integral, std::string_view layout);

namespace detail {
template <class T> FormatArg toFormatArg(const T& v) {
  if constexpr (std::is_same_v<T, bool>) return std::string(v ? "True" : "False");
  else if constexpr (std::is_integral_v<T>) return static_cast<long long>(v);
  else if constexpr (std::is_floating_point_v<T>) return static_cast<double>(v);
  else return std::string(v);
}
}  // namespace detail

template <class... A>
std::string format(std::string_view pattern, const A&... args) {
  return formatArgs(pattern, {detail::toFormatArg(args)...});
}

}  // namespace wf
