#pragma once
#include <optional>
#include <string>

// The dialogs; each one's template and object are named after its class.
enum DlgId {
  DlgNone = 0,
  DlgExit = 1,
  DlgRank = 2,
  DlgNotice = 3,
  DlgMerge = 4,
  DlgUpgrade = 5,
  DlgAdvanced = 6,
  DlgSet = 7,
  DlgOffline = 8,
  DlgAirdrop = 9,
  DlgSign = 10,
  DlgQuick = 11,
  DlgSkillTip = 12,
  DlgGetCoin = 13,
  DlgKnifeShop = 14,
  DlgTip = 15,
  DlgFigerUp = 16,
  DlgFail = 17,
  DlgListing = 18,
  DlgGuideTip = 19,
  DlgRelive = 20,
};

constexpr int kDlgIdCount = 21;

// "DlgSign" for DlgSign.
std::string DlgIdName(DlgId id);
// "SignDlg" for DlgSign; empty for DlgNone.
std::string DlgClassName(DlgId id);
std::optional<DlgId> DlgIdOfClass(const std::string& className);
