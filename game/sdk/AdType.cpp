/*
 * Turns an advert kind into its text name, and a value outside the enum into an empty text.
 */
#include "game/sdk/AdType.h"

std::string AdTypeName(AdType type) {
  switch (type) {
    case AdType::Banner: return "Banner";
    case AdType::Interstitial: return "Interstitial";
    case AdType::Video: return "Video";
    case AdType::ScreenVideo: return "ScreenVideo";
    case AdType::Inffeed: return "Inffeed";
  }
  return "";
}
