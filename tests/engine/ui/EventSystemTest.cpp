/*
 * Feeds pointer input into the event system and checks which object is hit and which handlers hear
 * of it. Hit tests ask for the object at a canvas point; event tests put Recorders on images and
 * compare the shared log, where an entry like `A:up@B` means that A handled the event while B was
 * under the pointer. Input goes through the fixture's Down, Move and Up, so the order of the
 * entries is the order in which the events were sent.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Writes every pointer event it hears, with the object under the pointer at that moment.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
 public:
  // Keeps a plain pointer to the list, so the list must live as long as events can arrive.
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(PointerEventData& e) override { Write("down", e); }
  void OnPointerUp(PointerEventData& e) override { Write("up", e); }
  void OnPointerClick(PointerEventData& e) override { Write("click", e); }
  void OnPointerEnter(PointerEventData& e) override { Write("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Write("exit", e); }
  void OnBeginDrag(PointerEventData& e) override { Write("begin", e); }
  void OnDrag(PointerEventData& e) override { Write("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Write("end", e); }
  void OnDrop(PointerEventData& e) override { Write("drop", e); }

 private:
  void Write(const char* what, PointerEventData& e) {
    // Empty when the pointer is over nothing, which is then written as `@-`.
    GameObject* under = e.pointerCurrentRaycast.gameObject.get();
    log_->push_back(gameObject()->name + ":" + what + (under ? "@" + under->name : "@-"));
  }
  std::vector<std::string>* log_;
};

class EventSystemTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = MakeCanvas();
    root = canvas->gameObject();
  }
  // An image that can be hit together with a Recorder on the same object, so that it both takes
  // the pointer and handles the events.
  Image* Listened(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 position) {
    Image* image = MakeImage(name, parent, size, position);
    image->gameObject()->AddComponent<Recorder>(&log);
    return image;
  }
  std::string TopAt(glm::vec2 canvasPoint) {
    GameObject* hit = EventSystem::Raycast(Screen(canvasPoint));
    return hit ? hit->name : "-";
  }

  Canvas* canvas = nullptr;
  GameObject* root = nullptr;
  std::vector<std::string> log;
};

TEST_F(EventSystemTest, HitsTheTopmostGraphicInDrawOrder) {
  MakeImage("Back", root, {400, 400});
  GameObject* panel = MakeImage("Panel", root, {300, 300})->gameObject();
  MakeImage("Icon", panel, {100, 100});
  Text* label = GameObject::Create<RectTransform>("Label", panel)->AddComponent<Text>();
  label->text = "label";

  // Hits come front to back: the child Icon before its parent Panel, and Panel before its earlier
  // sibling Back.
  auto hits = EventSystem::RaycastAll(Screen({0, 0}));
  std::vector<std::string> names;
  for (auto& h : hits) names.push_back(h.gameObject->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Icon", "Panel", "Back"}))
      << "later siblings and children on top; texts let the pointer through";
  // The images are centred and reach 50, 150 and 200 to each side, so 120 lies past Icon, 180 past
  // Panel and 250 past everything.
  EXPECT_EQ(TopAt({120, 0}), "Panel");
  EXPECT_EQ(TopAt({180, 0}), "Back");
  EXPECT_EQ(TopAt({250, 0}), "-");
}

TEST_F(EventSystemTest, SwitchesTakeObjectsOutOfHitTesting) {
  MakeImage("Back", root, {400, 400});
  Image* front = MakeImage("Front", root, {400, 400});
  GameObject* group = MakeRect("Group", root, {400, 400})->gameObject();
  MakeImage("Grouped", group, {400, 400});
  GameObject* hiddenParent = MakeRect("Hidden", root, {400, 400})->gameObject();
  MakeImage("UnderHidden", hiddenParent, {400, 400});
  // Last among the siblings, its image would lie on top of all the others if it were active.
  hiddenParent->SetActive(false);

  auto* cg = group->AddComponent<CanvasGroup>();
  cg->blocksRaycasts = false;
  EXPECT_EQ(TopAt({0, 0}), "Front")
      << "a group that does not block lets the pointer pass; inactive objects are skipped";
  cg->blocksRaycasts = true;
  cg->alpha = 0.0f;
  EXPECT_EQ(TopAt({0, 0}), "Grouped") << "an invisible group still blocks";
  cg->blocksRaycasts = false;
  front->raycastTarget = false;
  EXPECT_EQ(TopAt({0, 0}), "Back");
  front->SetEnabled(false);
  // Made a target again, so that only being disabled can explain why Front is passed over.
  front->raycastTarget = true;
  EXPECT_EQ(TopAt({0, 0}), "Back") << "a disabled graphic takes nothing";
}

TEST_F(EventSystemTest, CanvasesHitBySortingOrderAndMasksClip) {
  Canvas* overlay = MakeCanvas("Overlay", 10);
  MakeImage("OverlayDim", overlay->gameObject(), {200, 200});
  MakeImage("Below", root, {1080, 1920});
  Canvas* later = MakeCanvas("Later", 0);
  // Placed 300 to the side, clear of the overlay's image, which reaches just 100 from the centre.
  MakeImage("LaterSameOrder", later->gameObject(), {100, 100}, {300, 0});
  EXPECT_EQ(TopAt({0, 0}), "OverlayDim");
  EXPECT_EQ(TopAt({300, 0}), "LaterSameOrder") << "with equal sorting order the later canvas is on top";

  GameObject* view = MakeRect("View", root, {200, 200}, {0, -500})->gameObject();
  view->AddComponent<RectMask2D>();
  // The item spans y from -800 to -200, but the mask lets through only -600 to -400. So -450 hits
  // it, while -700 lies on the item and outside the mask.
  MakeImage("Item", view, {200, 600});
  EXPECT_EQ(TopAt({0, -450}), "Item");
  EXPECT_EQ(TopAt({0, -700}), "Below") << "outside the mask the item takes nothing";
}

TEST_F(EventSystemTest, PressAndReleaseOnTheSameObjectClicks) {
  Listened("A", root, {100, 100}, {0, 0});
  Listened("B", root, {100, 100}, {300, 0});
  Down({0, 0});
  // Five units off is still on A and too little for a drag, so it counts as a click. The exit
  // follows because a released pointer is over nothing.
  Up({5, 5});
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter@A", "A:down@A", "A:up@A", "A:click@A", "A:exit@A"}));

  log.clear();
  Down({0, 0});
  // One long step crosses to B and passes the drag threshold at once: exit and enter come first,
  // then begin and the first drag. Both drag events go to A, where the press began.
  Move({300, 0});
  Up({300, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter@A", "A:down@A", "A:exit@B", "B:enter@B", "A:begin@B", "A:drag@B",
                                           "A:up@B", "B:drop@B", "A:end@B", "B:exit@B"}))
      << "moving away drags (A handles drags); the press ends on A, no click, the drop goes to what is under it";
}

TEST_F(EventSystemTest, DragBeginsAfterTheThreshold) {
  Listened("Knife", root, {200, 200}, {0, 0});
  Down({0, 0});
  Move({5, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"Knife:enter@Knife", "Knife:down@Knife"})) << "5 px is not a drag yet";
  // The move that passes the threshold sends begin and a drag together; the next one sends a drag
  // alone.
  Move({12, 0});
  Move({20, 0});
  Up({20, 0});
  // The object under the pointer gets the drop even when it is the dragged one itself.
  EXPECT_EQ(log, (std::vector<std::string>{"Knife:enter@Knife", "Knife:down@Knife", "Knife:begin@Knife",
                                           "Knife:drag@Knife", "Knife:drag@Knife", "Knife:up@Knife", "Knife:drop@Knife",
                                           "Knife:end@Knife", "Knife:exit@Knife"}))
      << "a drag that ends on the pressed object is not a click";
  const PointerEventData& p = EventSystem::pointer();
  EXPECT_FALSE(p.dragging);
  // The press position is still there to read after the release; only the dragging flag is
  // cleared.
  EXPECT_FLOAT_EQ(p.pressPosition.x, Screen({0, 0}).x);
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstParentThatHandlesThem) {
  GameObject* slot = MakeRect("Slot", root, {200, 200})->gameObject();
  slot->AddComponent<Recorder>(&log);
  // The slot has no graphic and can't be hit itself. The picture takes the hit but handles
  // nothing, so each event climbs to the slot, while the log still names Picture as the object
  // under the pointer.
  MakeImage("Picture", slot, {150, 150});
  Down({0, 0});
  Up({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"Slot:enter@Picture", "Slot:down@Picture", "Slot:up@Picture",
                                           "Slot:click@Picture", "Slot:exit@Picture"}));
}

TEST_F(EventSystemTest, ADisabledSystemRoutesNothingAndFinishesARunningDrag) {
  Listened("Knife", root, {200, 200}, {0, 0});
  Down({0, 0});
  Move({40, 0});
  // Drops the entries for the press and the start of the drag, leaving only what switching off
  // causes.
  log.clear();
  EventSystem::SetEnabled(false);
  Frames(1);
  // The drag is closed as a real release would close it, with up, drop, end and exit, so a dragged
  // object isn't left hanging; no click is sent.
  EXPECT_EQ(log,
            (std::vector<std::string>{"Knife:up@Knife", "Knife:drop@Knife", "Knife:end@Knife", "Knife:exit@Knife"}));
  log.clear();
  Down({0, 0});
  Up({0, 0});
  EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, AnObjectDestroyedDuringAPressHearsNothingMore) {
  Image* knife = Listened("Knife", root, {200, 200}, {0, 0});
  Down({0, 0});
  GameObject::Destroy(knife->gameObject());
  Frames(1);
  // Cleared after the frame that removes the object, so only events sent to something already gone
  // would show up.
  log.clear();
  Move({50, 0});
  Up({50, 0});
  EXPECT_TRUE(log.empty());
  // The release still ends the press, even though the object it began on no longer exists.
  EXPECT_FALSE(EventSystem::isPointerDown());
}

}  // namespace
