/*
 * Runs the drag of a knife over the merge grid and the opening of a gift box. Beginning a drag
 * lifts the knife out of its slot onto an overlay parent, leaves a pale copy behind and lights the
 * matching slots; moving follows the pointer and tints the knife below it; ending clears those
 * helpers first, then lets the object under the pointer decide what happens. myParent keeps the
 * way home, and dragging_ ties the three handlers together, so a move or an end without an
 * accepted beginning does nothing. The grid is saved once the knife has its final place.
 */
#include "game/workshop/DragOnPic.h"

#include <cmath>
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/assets/SoundManager.h"
#include "game/core/AppData.h"
#include "game/core/CoinLedger.h"
#include "game/core/Economy.h"
#include "game/core/EventManager.h"
#include "game/core/Utils.h"
#include "game/sdk/Analytics.h"
#include "game/ui/UIMgr.h"
#include "game/workshop/AirportMainView.h"
#include "game/workshop/AirportManager.h"
#include "game/workshop/Box.h"
#include "game/workshop/DelArea.h"
#include "game/workshop/WorkshopView.h"

namespace {

using engine::GameObject;

constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kGhostTint{1.0f, 1.0f, 1.0f, 0.3f};
constexpr glm::vec4 kTargetTint{0.8f, 0.8f, 0.8f, 1.0f};

bool Tagged(const GameObject* object, const char* tag) { return object && object->tag == tag; }

// A slot's content: an object whose parent is a content holder.
bool InSlot(const GameObject* object) { return object && Tagged(object->parent(), DragOnPic::kBoxTag); }

// The Box component sits one level above the content holder, so the holder's parent is asked. A
// null holder, or one without a parent, gives null.
Box* SlotOf(const GameObject* holder) {
  return holder && holder->parent() ? holder->parent()->GetComponent<Box>() : nullptr;
}

void SaveGrid() {
  if (AirportManager* grid = AirportManager::Instance()) grid->SaveAirInfo();
}

}  // namespace

// Later code uses cg without a null check, so a missing CanvasGroup is added here. rt may stay
// null when the transform is of another kind; FollowPointer then leaves the knife where it is.
void DragOnPic::Awake() {
  cg = GetComponent<engine::CanvasGroup>();
  if (!cg) cg = gameObject()->AddComponent<engine::CanvasGroup>();
  rt = dynamic_cast<engine::RectTransform*>(transform());
}

void DragOnPic::Refresh() {
  BaseImage::Refresh();
  if (_id) _id->text = std::to_string(id);
}

void DragOnPic::ShowKnifeSprite() {
  if (auto* picture = GetComponent<engine::Image>())
    picture->sprite = engine::SpriteLibrary::Get(Utils::KnifeSpriteName(id));
}

// --- drag ----------------------------------------------------------------------------------------------

void DragOnPic::OnBeginDrag(engine::PointerEventData& eventData) {
  // A second begin during a drag is dropped too, since it would overwrite myParent with the
  // overlay parent and lose the way home.
  if (id == Box::kGiftBox || dragging_) return;
  dragging_ = true;
  myParent = gameObject()->parent();
  if (!tempParent && UIMgr::Instance()) tempParent = UIMgr::Instance()->gameObject();
  // The knife rides right under the pointer, so it must let raycasts through; otherwise OnDrag and
  // OnEndDrag would find the knife itself instead of the slot below.
  cg->blocksRaycasts = false;
  if (tempParent) {
    gameObject()->SetParent(tempParent.get(), true);
    gameObject()->SetAsLastSibling();
  }
  MakeGhost();
  ShowFrames(true);
  if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(EventKey::EventShowDel);
  ShowSalePrice();
  FollowPointer(eventData);
}

void DragOnPic::ShowSalePrice() const {
  WorkshopView* main = WorkshopView::Instance();
  DelArea* bin = main ? main->recycleBin() : nullptr;
  if (bin) bin->ShowPrice(Economy::RecyclePayout(id, AppData::Instance().coinRatesDic()[id]));
}

// The copy keeps a child in the home holder while the knife is away. Its id and giftId are set
// before the picture and label, which are drawn from id, and it lets raycasts through so that it
// is not found as a drop target.
void DragOnPic::MakeGhost() {
  GameObject* copy = engine::Prefab::Instantiate(*gameObject(), myParent.get());
  if (!copy) return;
  go = copy->GetComponent<DragOnPic>();
  if (!go) return;
  go->id = id;
  go->giftId = giftId;
  go->ShowKnifeSprite();
  go->Refresh();
  go->cg->blocksRaycasts = false;
  Tint(copy, kGhostTint);
  copy->transform()->localPosition = glm::vec3(0.0f);
  copy->transform()->localScale = glm::vec3(1.0f);
  copy->SetActive(true);
}

// Highlight frames of the other slots that hold a knife of this level.
void DragOnPic::ShowFrames(bool shown) {
  AirportManager* grid = AirportManager::Instance();
  if (!grid) return;
  for (Box* box : grid->CanMergePlane()) {
    if (!box->bg) continue;
    // Hiding ignores level and slot, so a frame goes dark even if the slot's content changed
    // during the drag. Showing skips the home slot, whose ghost carries the same id and would
    // match.
    if (!shown)
      box->bg->SetActive(false);
    else if (box->PlaneID() == id && box->airPort != myParent)
      box->bg->SetActive(true);
  }
}

void DragOnPic::Tint(GameObject* object, const glm::vec4& colour) {
  if (auto* picture = object->GetComponent<engine::Image>()) picture->color = colour;
}

void DragOnPic::OnDrag(engine::PointerEventData& eventData) {
  if (!dragging_) return;
  GameObject* under = eventData.pointerCurrentRaycast.gameObject.get();
  // Over an empty slot or bare screen targetObj keeps its last value. The old knife turns white
  // through its own OnPointerExit, the next target or the end of the drag.
  if (InSlot(under)) {
    if (targetObj && targetObj != under) Tint(targetObj.get(), kWhite);
    Tint(under, kTargetTint);
    targetObj = under;
  }
  FollowPointer(eventData);
}

void DragOnPic::FollowPointer(const engine::PointerEventData& eventData) {
  if (!rt || !rt->ScreenPointToWorld(eventData.position, newPosition)) return;
  transform()->SetPosition(newPosition);
}

// The knife the pointer leaves loses its tint.
void DragOnPic::OnPointerExit(engine::PointerEventData& /*eventData*/) {
  if (InSlot(gameObject())) Tint(gameObject(), kWhite);
}

void DragOnPic::OnEndDrag(engine::PointerEventData& eventData) {
  if (!dragging_) return;
  dragging_ = false;
  // The ghost must leave before the drop is judged: a knife put back on its own holder passes the
  // childCount test in DropOnBox only if that holder is empty. The loop ends because Box::Remove
  // detaches the child at once.
  if (myParent)
    while (myParent->childCount() > 0) Box::Remove(myParent->GetChild(0));
  go.reset();
  ShowFrames(false);
  if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(EventKey::EventHideDel);
  if (targetObj) Tint(targetObj.get(), kWhite);
  targetObj.reset();
  GameObject* target = eventData.pointerCurrentRaycast.gameObject.get();
  // This path skips FinishDrag, so it saves and turns raycasts back on itself.
  if (!target) {
    GoHome();
    SaveGrid();
    cg->blocksRaycasts = true;
    return;
  }
  Drop(target);
  FinishDrag();
}

// The first matching test wins. The knife display also sends the knife home before selecting it,
// so choosing a battle knife does not take it off the grid.
void DragOnPic::Drop(GameObject* target) {
  if (Tagged(target, kBoxTag)) {
    DropOnBox(target);
  } else if (InSlot(target)) {
    DropOnContent(target);
  } else if (Tagged(target, kDelAreaTag)) {
    Recycle(target);
  } else {
    GoHome();
    if (Tagged(target, kAirportMainTag)) SelectBattleKnife();
  }
}

void DragOnPic::DropOnBox(GameObject* holder) {
  if (holder->childCount() == 0)
    MoveInto(holder);
  else
    GoHome();
}

void DragOnPic::DropOnContent(GameObject* content) {
  auto* other = content->GetComponent<DragOnPic>();
  // Ids below 1 are not knives: a gift box has -1, so a knife dropped on it goes home. A level 3
  // knife merges with another level 3 but trades places with a level 5.
  if (!other || other->id < 1)
    GoHome();
  else if (other->id == id)
    Merge(other);
  else
    TradePlaces(other);
}

void DragOnPic::GoHome() { MoveInto(myParent.get()); }

void DragOnPic::MoveInto(GameObject* holder) {
  if (!holder) return;
  gameObject()->SetParent(holder, false);
  transform()->localPosition = glm::vec3(0.0f);
  Tint(gameObject(), kWhite);
}

// Relies on OnEndDrag having emptied myParent, so that each holder ends up with one child.
void DragOnPic::TradePlaces(DragOnPic* other) {
  GameObject* theirHolder = other->gameObject()->parent();
  MoveInto(theirHolder);
  other->gameObject()->SetParent(myParent.get(), false);
  other->transform()->localPosition = glm::vec3(0.0f);
  Tint(other->gameObject(), kWhite);
}

// --- merge ---------------------------------------------------------------------------------------------

void DragOnPic::Merge(DragOnPic* other) {
  const int level = id;
  // Two knives of level 30 trade places, so a merge never yields level 31.
  if (level >= kMaxLevel) {
    TradePlaces(other);
    return;
  }
  // Holder and slot are looked up while the other knife still hangs there, because Box::Remove
  // detaches it. A holder without a Box sends the dragged knife home before anything is removed or
  // counted.
  GameObject* holder = other->gameObject()->parent();
  Box* slot = SlotOf(holder);
  if (!slot) return GoHome();
  Box::Remove(other->gameObject());
  MoveInto(holder);

  AppData& data = AppData::Instance();
  data.EverySynthetiseCount += 1;
  data.curLevelExp += Economy::MergeExperience(level);
  // With a best level of 4, two level 4 knives give 4 < 5 and the knife is raised at once, without
  // the slot's merge. With a best level of 7 the slot plays the merge, which needs the knife
  // inside it at its old level.
  if (data.curMaxKnifeLevel < level + 1)
    NewHighestLevel(level);
  else
    slot->ShowMerge(this);
  // Counts the level produced, not the level spent, and only where the table already has an entry;
  // find adds none.
  if (auto it = data.achieveDic().find(level + 1); it != data.achieveDic().end()) it->second += 1;
}

// The best level goes up first because the lines below read the new value: from 4, the event
// carries 4 and 5 and the list gains 5. UpdateId must precede curKnife and the picture, which both
// take id. The dialog receives the old level.
void DragOnPic::NewHighestLevel(int level) {
  AppData& data = AppData::Instance();
  data.curMaxKnifeLevel += 1;
  Analytics::LevelUp(data.curMaxKnifeLevel - 1, data.playerLevel, data.curMaxKnifeLevel).Send();
  data.knifesIds.push_back(data.curMaxKnifeLevel);
  UpdateId();
  data.curKnife = id;
  ShowKnifeSprite();
  SaveGrid();
  if (UIMgr* ui = UIMgr::Instance()) ui->ShowDlg(DlgMerge, level);
}

void DragOnPic::ShowUpLv() {
  AppData& data = AppData::Instance();
  data.curLevelExp -= std::trunc(Economy::LevelExperienceGoal(data.playerLevel));
  data.playerLevel += 1;
}

// --- recycle -------------------------------------------------------------------------------------------

void DragOnPic::Recycle(GameObject* area) {
  AppData& data = AppData::Instance();
  const double payout = Economy::RecyclePayout(id, data.coinRatesDic()[id]);
  // Sent before the credit, so the event carries the coins held before this sale.
  Analytics::GetCoins(Analytics::kCoins, Analytics::Integer(Analytics::Int32(payout)), "飞刀售卖",
                      Analytics::Integer(Analytics::Int32(data.coinCount)))
      .Send();
  if (area->childCount() > 0)
    if (auto* cloud = area->GetChild(0)->GetComponent<engine::Animator>()) cloud->Play(DelArea::kCloudAnim);
  // The sold knife is gone for good: it leaves the grid now, so no later save can count it.
  Box::Remove(gameObject());
  if (WorkshopView* main = WorkshopView::Instance()) {
    CoinLedger::Credit(CoinSource::Sales, payout);
    main->DelAreaPlane(payout);
  }
}

// --- battle knife and taps ------------------------------------------------------------------------------

void DragOnPic::SelectBattleKnife() {
  AppData::Instance().curKnife = id;
  if (AirportMainView* view = AirportMainView::Instance())
    if (view->airPortRotate) view->airPortRotate->SelectPlane(id);
}

void DragOnPic::FinishDrag() {
  SaveGrid();
  // A knife merging into its new slot stays out of reach until the slot has raised it.
  Box* slot = SlotOf(gameObject()->parent());
  cg->blocksRaycasts = !(slot && slot->isMerging());
  if (WorkshopView* main = WorkshopView::Instance()) main->OnRefresh();
}

void DragOnPic::OnPointerClick(engine::PointerEventData& /*eventData*/) {
  if (id == Box::kGiftBox) OpenBox();
}

void DragOnPic::OpenBox() {
  GameObject* holder = gameObject()->parent();
  if (!holder) return;
  // A giftId of -1 means no level was set and gives a level 1 knife; a giftId of 7 gives level 7.
  const int level = giftId != -1 ? giftId : 1;
  Box* slot = SlotOf(holder);
  // The box leaves before the knife is made, so the holder has one child again and the save below
  // records the knife. The holder and slot were read earlier because removal detaches the box.
  Box::Remove(gameObject());
  DragOnPic* knife = Box::CreateKnife(holder, level);
  knife->transform()->localScale = glm::vec3(0.0f);
  engine::Tween::Scale(knife->transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
  SoundManager::PlaySound(OpenGift);
  if (slot && slot->particle) slot->particle->Play();
  SaveGrid();
  if (WorkshopView* main = WorkshopView::Instance()) main->OnRefresh();
}
