#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBurst.h"
#include "game/core/SlotIncome.h"

class DragOnPic;

// One slot of the merge grid. Shows a knife or a gift box (the one child of airPort), pays the knife's
// income at a rhythm set by its level, lets boxes drop in and open into knives, and plays the merge. It
// works the same while the battle is on screen: the workshop is then only transparent.
class Box : public engine::Component {
 public:
  static constexpr int kEmpty = -2;
  static constexpr int kGiftBox = -1;
  static constexpr const char* kKnifeTemplate = "UIPrefabs/Knife";
  static constexpr const char* kGiftBoxTemplate = "UIPrefabs/GiftBox";
  static constexpr const char* kAirdropSprite = "kongtou2";

  // Highlight frame, shown while a knife of the same level is dragged.
  engine::Ref<engine::GameObject> bg;
  // Content holder, tagged "Box".
  engine::Ref<engine::GameObject> airPort;
  // Income label; its animator floats it ("PlaneCoin").
  engine::Ref<engine::Text> planeCoin;
  // Level badge; its second child carries the level text.
  engine::Ref<engine::GameObject> maskImg;
  engine::Ref<engine::Image> img1;
  engine::Ref<engine::Image> img2;
  engine::Ref<engine::UiBurst> particle;
  bool isScale = false;
  // Template of the spark that flies to the player level display on a merge.
  engine::Ref<engine::GameObject> mergePlanePartic;
  SlotIncome income;
  float tempTime = 0.0f;
  double planeProfit = 0;
  engine::Ref<engine::GameObject> partic;
  bool isUp = false;

  engine::UiBurst* _particle() const { return particle.get(); }

  void SetId(int id);
  void SetAirdropId(int id);
  void SetBuyPlaneId(int id);
  // The id of the first knife or box in the slot (active ones only), or -2.
  int GetId() const;
  // What the grid record keeps for this slot: GetId, except that a knife in the middle of its merge counts
  // at the level it is becoming, and an airdrop or shop delivery box as the knife it holds (the player has
  // it already; a plain gift box is left to be decided anew, as it was free).
  int RecordId() const;
  // -1 for an empty slot, else the id of what it holds.
  int PlaneID() const;
  bool IsEmpty() const;
  bool IsNotEmpty() const { return !IsEmpty(); }
  // Plays the merge of the dragged knife go, already moved into this slot at its old level.
  void ShowMerge(DragOnPic* go);
  void HidePartic();
  // Big-number text that writes amounts below 1000 as whole numbers.
  static std::string SetNumGUI(double num);
  engine::Routine WaitForAnimationPlayOver(engine::Ref<engine::Animator> anim, std::string name);

  void Update() override;

  // Levels a dropped box turns into for player level P (r: the coin toss of odd levels, 0 or 1).
  static int GiftBoxLevel(int playerLevel, int r);
  static int AirdropLevel(int playerLevel, int r);
  // A knife icon under holder at its centre.
  static DragOnPic* CreateKnife(engine::GameObject* holder, int level);
  // A merge's swing runs here: the knife is still at its old level and takes no pointer input.
  bool isMerging() const { return merging_; }
  // Takes obj out of its holder now (so the holder reads empty at once) and destroys it.
  static void Remove(engine::GameObject* obj);

 private:
  enum class BoxKind { Gift, Airdrop, Delivery };

  void ClearContent();
  void DropBox(BoxKind kind, int giftId);
  void Landed(engine::Ref<DragOnPic> box, BoxKind kind);
  engine::Routine IOpenBox(engine::Ref<DragOnPic> box);
  void ShowCoinPlane();
  void ShowBadge(const DragOnPic* content);  // the slot's content, looked up once a frame
  void SwingApart(DragOnPic* go);
  void FlySpark();
  void SwingEnded(engine::Ref<DragOnPic> knife);
  void CheckPlayerLevel();
  void RaiseKnife(DragOnPic* knife);
  DragOnPic* Content() const;

  engine::RoutineHandle giftRoutine_;
  engine::RoutineHandle buyGiftRoutine_;
  engine::RoutineHandle planeCoinRoutine_;
  engine::Ref<DragOnPic> bouncing_;
  engine::Ref<DragOnPic> promisedBox_;
  bool merging_ = false;
};
