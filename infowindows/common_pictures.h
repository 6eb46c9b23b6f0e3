#pragma once

// Pictures that both the greeting window and the albums use.
namespace infowindows {

inline constexpr const char* hand = ":/greeting/icons/hand.cur";
inline constexpr const char* programIcon = ":/greeting/icons/window.ico";

} // namespace infowindows
