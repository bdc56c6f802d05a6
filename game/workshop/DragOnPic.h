#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/workshop/BaseImage.h"

class Box;

// The player's hand on the grid, on every knife icon and gift box in a slot. A knife dragged onto an empty
// slot moves there, onto a knife of its level merges, onto another knife trades places, onto the recycle
// area is sold, onto the knife display becomes the battle knife, anywhere else goes home. A tap on a box
// opens it at once. Boxes cannot be dragged.
class DragOnPic : public BaseImage,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::IPointerExitHandler,
                  public engine::IPointerClickHandler {
 public:
  static constexpr int kMaxLevel = 30;
  // Tags of the drop targets.
  static constexpr const char* kBoxTag = "Box";
  static constexpr const char* kDelAreaTag = "DelArea";
  static constexpr const char* kAirportMainTag = "AirportMain";

  // Optional label that shows id.
  engine::Ref<engine::Text> _id;
  // The content holder the knife came from, set when a drag begins.
  engine::Ref<engine::GameObject> myParent;
  // For a box: the level of the knife it turns into; for a knife: its level.
  int giftId = -1;
  // Carries the knife above everything while it is dragged (the object named "UIMgr" when not set).
  engine::Ref<engine::GameObject> tempParent;
  engine::Ref<engine::CanvasGroup> cg;
  engine::Ref<engine::RectTransform> rt;
  glm::vec3 newPosition{0.0f};
  // The ghost left in the home slot during a drag.
  engine::Ref<DragOnPic> go;
  // The knife under the pointer that is tinted now.
  engine::Ref<engine::GameObject> targetObj;
  int coinValue = 1;
  bool achieveValue = false;

  engine::Text* _Id() const { return _id.get(); }

  void Awake() override;
  void Refresh() override;
  // The picture of the knife of this id ("KnifeUI/Knife0{id}").
  void ShowKnifeSprite();
  bool isDragging() const { return dragging_; }

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  // Takes the experience of one player level off and raises the level (nothing in the game calls it).
  static void ShowUpLv();

 private:
  void MakeGhost();
  // The recycle area shows what this knife sells for while it is dragged.
  void ShowSalePrice() const;
  void ShowFrames(bool shown);
  void Tint(engine::GameObject* object, const glm::vec4& colour);
  void FollowPointer(const engine::PointerEventData& eventData);
  void Drop(engine::GameObject* target);
  void DropOnBox(engine::GameObject* holder);
  void DropOnContent(engine::GameObject* content);
  void GoHome();
  void MoveInto(engine::GameObject* holder);
  void TradePlaces(DragOnPic* other);
  void Merge(DragOnPic* other);
  void NewHighestLevel(int level);
  void Recycle(engine::GameObject* area);
  void SelectBattleKnife();
  void FinishDrag();
  void OpenBox();

  bool dragging_ = false;
};
