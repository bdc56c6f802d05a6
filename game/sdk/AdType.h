#pragma once
#include <string>

// The advert kinds of the host SDK. The game passes a kind by its name ("Video"); every advert it shows
// is a rewarded Video.
enum class AdType { Banner = 0, Interstitial = 1, Video = 2, ScreenVideo = 3, Inffeed = 4 };

std::string AdTypeName(AdType type);
