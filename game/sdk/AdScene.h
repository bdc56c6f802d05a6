#pragma once

// The scene ids of the advert places, passed as the advert id with the type "Video".
struct AdScene {
  static constexpr const char* kCoins = "1";  // get-coin dialog, offline earnings dialog
  static constexpr const char* kMain = "2";
  static constexpr const char* kAirdropBoost = "3";
  static constexpr const char* kAirdropKnives = "4";
  static constexpr const char* kPlayerUpgrade = "5";
  static constexpr const char* kKnifeAdvance = "6";
  static constexpr const char* kRevive = "7";
  static constexpr const char* kSignIn = "8";
  static constexpr const char* kLevelWin = "9";
  static constexpr const char* kKnifeShop = "10";
};
