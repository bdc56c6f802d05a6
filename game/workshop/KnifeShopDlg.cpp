/*
 * Shows the knife shop: one row for each entry of the knife table, with coin and diamond totals
 * that are checked every frame. Opening fills the rows, scrolls towards the player's best level
 * and refreshes the totals. Closing by the button plays an exit animation if there is one, and its
 * end message leads to OnHide.
 */
#include "game/workshop/KnifeShopDlg.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/assets/SoundManager.h"
#include "game/config/ConfigManager.h"
#include "game/config/LocalizationManager.h"
#include "game/core/AppData.h"
#include "game/core/Utils.h"
#include "game/ui/UIMgr.h"
#include "game/workshop/WorkshopView.h"

void KnifeShopDlg::Awake() {
  RegisterMessage(kExitEnded, [this](const std::string&) { OnHide(); });
}

// Nothing scrolls while the best level fits in view; each level beyond kRowsInView adds one row
// height.
float KnifeShopDlg::ScrollFor(int maxLevel) {
  return maxLevel <= kRowsInView ? 0.0f : kRowHeight * float(maxLevel - kRowsInView);
}

void KnifeShopDlg::OnShow(const DlgArg& obj) {
  BaseDlg::OnShow(obj);
  if (ShopTip) {
    const LocalizationManager* localization = LocalizationManager::Instance();
    ShopTip->text = localization ? localization->GetString("Weapon Store") : std::string();
  }
  ShowRows();
  if (content) engine::Tween::LocalMoveY(content.get(), ScrollFor(AppData::Instance().curMaxKnifeLevel), kScrollTime);
  OnRefresh();
}

// Rows are made on the first opening and bound anew to their table rows on every opening.
void KnifeShopDlg::ShowRows() {
  if (!item) return;
  // Puts the list back at its origin before the rows are bound and OnShow starts the scroll.
  if (engine::Transform* list = item->transform()->parent()) list->localPosition = glm::vec3(0.0f);
  const ConfigManager* config = ConfigManager::Instance();
  if (!config) return;
  const std::vector<KnifeInfo>& infos = config->knifeConfig.infos;
  for (size_t i = 0; i < infos.size(); ++i) {
    // Row i always shows table entry i. A row that has gone null is replaced at its own index, so
    // the order holds.
    if (i >= items.size() || !items[i]) {
      KnifeShopItem* row = MakeRow();
      if (!row) return;
      if (i < items.size())
        items[i] = row;
      else
        items.emplace_back(row);
    }
    items[i]->OnShow(infos[i]);
  }
}

KnifeShopItem* KnifeShopDlg::MakeRow() {
  engine::GameObject* copy = engine::Prefab::Instantiate(*item->gameObject(), item->gameObject()->parent());
  KnifeShopItem* row = copy ? copy->GetComponent<KnifeShopItem>() : nullptr;
  if (!row) engine::Log::Error("KnifeShopDlg: the row template makes no KnifeShopItem");
  return row;
}

void KnifeShopDlg::OnRefresh() {
  const AppData& data = AppData::Instance();
  for (auto [label, amount] : {std::pair{coin.get(), data.coinCount}, std::pair{diamonds.get(), data.diamonds}}) {
    const std::string text = Utils::SetNumGUI(amount);
    // Update runs this every frame, so a label is written only when its text differs.
    if (label && label->text != text) label->text = text;
  }
}

void KnifeShopDlg::Update() {
  OnRefresh();
  for (const auto& row : items)
    if (row && row->gameObject()->activeSelf()) row->ShowAffordable();
}

// The rows' buttons answer to their rows.
void KnifeShopDlg::OnBtnListener(const std::string& name) {
  if (name != "HideBtn") return;
  SoundManager::PlaySound(UIBtn);
  // Without an exit state no animation would send kExitEnded, so the dialog hides at once.
  if (animator && animator->HasState(kExitState))
    animator->Play(kExitState);
  else
    OnHide();
}

// However the shop closes (its exit animation, the back key), the main screen shows what was spent.
void KnifeShopDlg::OnHide() {
  BaseDlg::OnHide();
  if (WorkshopView* main = WorkshopView::Instance()) main->OnRefresh();
}
