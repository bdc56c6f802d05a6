/*
 * Maps dialog ids to their names and class names through one constant table, and class names back
 * to ids. The two lookups by id index the table directly, while the lookup by class searches it,
 * so a row's position must equal its id's value.
 */
#include "game/ui/DlgId.h"

#include <array>

namespace {

struct DlgName {
  DlgId id;
  const char* name;
  const char* className;
};

// No screen opens DlgQuick; it still gets a class name so that its plain panel opens like the others.
constexpr std::array<DlgName, kDlgIdCount> kDlgs{{
    {DlgNone, "DlgNone", ""},
    {DlgExit, "DlgExit", "ExitDlg"},
    {DlgRank, "DlgRank", "RankDlg"},
    {DlgNotice, "DlgNotice", "NoticeDlg"},
    {DlgMerge, "DlgMerge", "MergeDlg"},
    {DlgUpgrade, "DlgUpgrade", "UpgradeDlg"},
    {DlgAdvanced, "DlgAdvanced", "AdvancedDlg"},
    {DlgSet, "DlgSet", "SetDlg"},
    {DlgOffline, "DlgOffline", "OfflineDlg"},
    {DlgAirdrop, "DlgAirdrop", "AirdropDlg"},
    {DlgSign, "DlgSign", "SignDlg"},
    {DlgQuick, "DlgQuick", "QuickDlg"},
    {DlgSkillTip, "DlgSkillTip", "SkillTipDlg"},
    {DlgGetCoin, "DlgGetCoin", "GetCoinDlg"},
    {DlgKnifeShop, "DlgKnifeShop", "KnifeShopDlg"},
    {DlgTip, "DlgTip", "TipDlg"},
    {DlgFigerUp, "DlgFigerUp", "FigerUpDlg"},
    {DlgFail, "DlgFail", "FailDlg"},
    {DlgListing, "DlgListing", "ListingDlg"},
    {DlgGuideTip, "DlgGuideTip", "GuideTipDlg"},
    {DlgRelive, "DlgRelive", "ReliveDlg"},
}};

}  // namespace

std::string DlgIdName(DlgId id) {
  // An id outside the table gives its number as text: 21 gives "21".
  int index = int(id);
  return index >= 0 && index < kDlgIdCount ? kDlgs[size_t(index)].name : std::to_string(index);
}

std::string DlgClassName(DlgId id) {
  int index = int(id);
  return index >= 0 && index < kDlgIdCount ? kDlgs[size_t(index)].className : "";
}

// DlgNone is passed over, so an empty class name gives no id. An unknown or differently cased name
// gives none either.
std::optional<DlgId> DlgIdOfClass(const std::string& className) {
  for (const DlgName& dlg : kDlgs)
    if (dlg.id != DlgNone && className == dlg.className) return dlg.id;
  return std::nullopt;
}
