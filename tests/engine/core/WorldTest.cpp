/*
 * Runs small scenes through the engine and checks when component callbacks fire, when destruction
 * and scene loads take effect, and how lookup, parenting and rotations behave. The probe
 * components append to the vector behind gCalls, which the fixture points at its own list, so a
 * test builds objects, steps time with Frames and compares the list with the expected order.
 * Destroy and LoadScene only queue their work, so several tests look once before the frame and
 * again after it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Points at the running fixture's list and does not own it. It is null until WorldTest::SetUp has
// run and the probes write through it unchecked, so they belong only on objects made inside a
// WorldTest.
std::vector<std::string>* gCalls = nullptr;

// Logs each callback under its own name, so comparing the whole vector also catches one that ran
// twice or out of turn.
class Recorder : public Component {
 public:
  void Awake() override { gCalls->push_back("Awake"); }
  void OnEnable() override { gCalls->push_back("OnEnable"); }
  void Start() override { gCalls->push_back("Start"); }
  void Update() override { gCalls->push_back("Update"); }
  void LateUpdate() override { gCalls->push_back("LateUpdate"); }
  void FixedUpdate() override { gCalls->push_back("FixedUpdate"); }
  void OnDisable() override { gCalls->push_back("OnDisable"); }
  void OnDestroy() override { gCalls->push_back("OnDestroy"); }
};

// Asks for its object's destruction while that object's own Update is still on the stack.
class SelfDestroyer : public Component {
 public:
  void Update() override { GameObject::Destroy(gameObject()); }
};

// Names itself in OnDestroy, to see each object retire once, in order.
class Named : public Component {
 public:
  void OnDestroy() override { gCalls->push_back(gameObject()->name); }
};

class LateOnly : public Component {
 public:
  void LateUpdate() override { gCalls->push_back("LateUpdate"); }
};

// Implements Update through a base class of its own, as the game's singletons do.
class UpdatingBase : public Component {
 public:
  void Update() override { gCalls->push_back("Update"); }
};
// Declares no Update itself; a phase check that looked only at this class's own members would miss
// the inherited one.
class InheritsUpdate : public UpdatingBase {};

class WorldTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Each test gets a new fixture, so the pointer has to move to the new list. The list outlives
    // TearDown, so callbacks fired there still have somewhere to write.
    gCalls = &calls;
  }
  std::vector<std::string> calls;
};

TEST_F(WorldTest, LifecycleRunsInOrder) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  EXPECT_EQ(calls, (std::vector<std::string>{"Awake", "OnEnable"}));
  calls.clear();
  Frames(1, 0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"Start", "Update", "LateUpdate"}))
      << "a new component does not step physics before its Start";
  calls.clear();
  // The delta is one fixed step long (0.1 s gives five in FixedStepsFollowScaledTime), so exactly
  // one FixedUpdate comes, ahead of Update.
  Frames(1, 0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"FixedUpdate", "Update", "LateUpdate"}));
  calls.clear();
  GameObject::Destroy(go);
  EXPECT_TRUE(calls.empty()) << "destroy waits for the end of the frame";
  // A zero delta adds no fixed step, which keeps FixedUpdate out of the list. The doomed object
  // still gets its Update and LateUpdate before it is disabled and destroyed.
  Frames(1, 0.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"Update", "LateUpdate", "OnDisable", "OnDestroy"}));
}

class Quitter : public Component {
 public:
  void OnApplicationQuit() override { gCalls->push_back("OnApplicationQuit"); }
};

TEST_F(WorldTest, AQuitBeforeTheFirstFrameReachesWhatHasAwoken) {
  GameObject::Create("a")->AddComponent<Quitter>();
  GameObject* inactive = GameObject::Create("b");
  // Must come before AddComponent: on an active object the component would awake at once, as it
  // does on "a".
  inactive->SetActive(false);
  inactive->AddComponent<Quitter>();
  // No frame has run, so having awoken is enough for the callback; Start is not needed.
  Engine::Quit();
  EXPECT_EQ(calls, std::vector<std::string>{"OnApplicationQuit"}) << "once, from the active object only";
}

TEST_F(WorldTest, BuiltInactiveAwakesOnActivation) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<Recorder>();
  EXPECT_TRUE(calls.empty());
  // Activation delivers both callbacks inside SetActive, with no frame in between.
  go->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"Awake", "OnEnable"}));
}

TEST_F(WorldTest, ParentDeactivationReachesChildren) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent);
  child->AddComponent<Recorder>();
  calls.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // activeSelf is the child's own flag and stays set, while activeInHierarchy also takes in the
  // parent.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"OnDisable"}));
}

TEST_F(WorldTest, RefReadsNullAfterDestroyAtFrameEnd) {
  GameObject* go = GameObject::Create("a");
  Recorder* r = go->AddComponent<Recorder>();
  GameObject* child = GameObject::Create("child", go);
  Ref<GameObject> goRef(go), childRef(child);
  Ref<Recorder> recRef(r);
  GameObject::Destroy(go);
  GameObject::Destroy(child);  // also queued: must not be touched twice
  EXPECT_TRUE(goRef);
  Frames(1);
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recRef);
}

TEST_F(WorldTest, ObjectMayDestroyItselfInUpdate) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<SelfDestroyer>();
  Ref<GameObject> ref(go);
  // The second frame would reach the object again if the first had left it among those to update.
  Frames(2);
  EXPECT_FALSE(ref);
}

TEST_F(WorldTest, SceneLoadKeepsSurvivors) {
  SceneManager::Register("Next", [] { GameObject::Create("fresh"); });
  GameObject* keep = GameObject::Create("keep");
  GameObject::DontDestroyOnLoad(keep);
  // Both objects belong to the scene being replaced, so the DontDestroyOnLoad mark alone decides
  // which one stays.
  Ref<GameObject> keepRef(keep), dropRef(GameObject::Create("drop"));
  SceneManager::LoadScene("Next");
  EXPECT_NE(SceneManager::activeSceneName(), "Next") << "the load waits for the end of the frame";
  Frames(1);
  EXPECT_EQ(SceneManager::activeSceneName(), "Next");
  EXPECT_TRUE(keepRef);
  EXPECT_FALSE(dropRef);
  EXPECT_NE(World::Get().activeScene().Find("fresh"), nullptr);
}

TEST_F(WorldTest, FindByPathAndSendMessage) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("A", root);
  GameObject* b = GameObject::Create("B", a);
  // Find follows a slash-separated path of child names starting below root; FindDeep takes a bare
  // name and reaches B two levels down.
  EXPECT_EQ(root->Find("A/B"), b);
  EXPECT_EQ(root->Find("A/X"), nullptr);
  EXPECT_EQ(root->FindDeep("B"), b);
  std::string got;
  // The handler holds got by reference, so got must outlive every message sent to it.
  b->AddComponent<Recorder>()->RegisterMessage("CallbackAd", [&](const std::string& s) { got = s; });
  EXPECT_TRUE(b->SendMessage("CallbackAd", "true"));
  EXPECT_EQ(got, "true");
  EXPECT_FALSE(b->SendMessage("Unknown"));
}

TEST_F(WorldTest, SetParentKeepsWorldPosition) {
  GameObject* p = GameObject::Create("p");
  p->transform()->localPosition = {10, 0, 0};
  p->transform()->localScale = {2, 2, 2};
  GameObject* c = GameObject::Create("c");
  c->transform()->localPosition = {4, 0, 0};
  c->SetParent(p);
  // World x must stay 4 under a parent at 10 with scale 2, so local x becomes (4 - 10) / 2 = -3.
  // Going back gives 10 + 2 * -3 = 4.
  EXPECT_NEAR(c->transform()->localPosition.x, -3.0f, 1e-5f);
  EXPECT_NEAR(c->transform()->position().x, 4.0f, 1e-5f);
}

TEST_F(WorldTest, EulerRoundTrip) {
  // Euler angles are not unique: other inputs may come back as a different triple for the same
  // rotation. These three are ones that return unchanged.
  for (glm::vec3 e : {glm::vec3(0, 90, 0), glm::vec3(30, 45, 60), glm::vec3(0, 0, 175)}) {
    glm::vec3 back = Transform::ToEuler(Transform::Euler(e));
    EXPECT_NEAR(back.x, e.x, 1e-3f);
    EXPECT_NEAR(back.y, e.y, 1e-3f);
    EXPECT_NEAR(back.z, e.z, 1e-3f);
  }
  glm::vec3 f = Transform::Euler({0, 90, 0}) * glm::vec3(0, 0, 1);
  EXPECT_NEAR(f.x, 1.0f, 1e-5f) << "turning right by 90 degrees faces +x";
}

TEST_F(WorldTest, FixedStepsFollowScaledTime) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  // Uses up the frame in which Start runs, since a new component takes no fixed step before it.
  Frames(1);
  calls.clear();
  Time::timeScale = 0.0f;
  // At scale 1 these frames would hold 0.25 s of steps. At scale 0 none may run, nor be saved up,
  // or the next 0.1 s would give more than its five.
  Frames(5, 0.05f);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "FixedUpdate"), 0);
  Time::timeScale = 1.0f;
  Frames(1, 0.1f);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "FixedUpdate"), 5);
}

TEST_F(WorldTest, ComponentsTakePartInThePhasesTheyImplement) {
  // Each phase is one bit, worked out from the type at compile time. Named overrides only
  // OnDestroy, which is not a phase, so its mask is 0.
  static_assert(Component::PhasesOf<LateOnly>() == (1u << Component::kLateUpdate));
  static_assert(Component::PhasesOf<InheritsUpdate>() == (1u << Component::kUpdate));
  static_assert(Component::PhasesOf<Named>() == 0);
  GameObject* go = GameObject::Create("a");
  go->AddComponent<LateOnly>();
  go->AddComponent<InheritsUpdate>();
  go->AddComponent<Named>();
  Frames(1);
  // LateOnly was added first, yet Update leads: phase order wins over the order of adding.
  EXPECT_EQ(calls, (std::vector<std::string>{"Update", "LateUpdate"}));
}

// Many siblings, children of destroyed parents and components of destroyed objects go in one frame:
// each retires once, the survivors keep their order.
TEST_F(WorldTest, ManyDestroysInOneFrame) {
  GameObject* parent = GameObject::Create("parent");
  std::vector<GameObject*> kids;
  for (int i = 0; i < 6; ++i) {
    kids.push_back(GameObject::Create("kid" + std::to_string(i), parent));
    kids.back()->AddComponent<Named>();
  }
  GameObject* doomedRoot = GameObject::Create("root");
  doomedRoot->AddComponent<Named>();
  GameObject* grandchild = GameObject::Create("grandchild", doomedRoot);
  grandchild->AddComponent<Named>();
  Frames(1);
  GameObject::Destroy(grandchild);  // before its parent, in the same frame
  GameObject::Destroy(doomedRoot);
  // The component's object is already queued, so this request must not make OnDestroy run a second
  // time.
  GameObject::Destroy(doomedRoot->GetComponent<Named>());
  // Retirement follows the order of the requests, 4, 0, 2, while the kids that stay keep their
  // sibling order.
  for (int i : {4, 0, 2}) GameObject::Destroy(kids[size_t(i)]);
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"grandchild", "root", "kid4", "kid0", "kid2"}));
  std::vector<std::string> left;
  for (const auto& child : parent->children()) left.push_back(child->name);
  EXPECT_EQ(left, (std::vector<std::string>{"kid1", "kid3", "kid5"}));
  EXPECT_EQ(World::Get().activeScene().roots().size(), 1u);
}

// GetComponent remembers what it found per kind; a component added after a miss, the first of a kind going
// and its removal at the frame's end each show at the next ask, and a base kind finds the derived one.
TEST_F(WorldTest, GetComponentSeesComponentsComeAndGo) {
  GameObject* object = GameObject::Create("object");
  // This miss matters: a remembered null would hide the component added next.
  EXPECT_EQ(object->GetComponent<Named>(), nullptr);
  auto* first = object->AddComponent<Named>();
  EXPECT_EQ(object->GetComponent<Named>(), first) << "added after a miss";
  auto* second = object->AddComponent<Named>();
  EXPECT_EQ(object->GetComponent<Named>(), first) << "the first of its kind";
  GameObject::Destroy(first);
  EXPECT_EQ(object->GetComponent<Named>(), second) << "the first is on its way out";
  Frames(1);
  EXPECT_EQ(object->GetComponent<Named>(), second) << "after the first left the list";
  EXPECT_EQ(object->GetComponent<UpdatingBase>(), nullptr);
  auto* derived = object->AddComponent<InheritsUpdate>();
  EXPECT_EQ(object->GetComponent<UpdatingBase>(), derived) << "a base kind finds the derived component";
  GameObject::Destroy(second);
  Frames(1);
  EXPECT_EQ(object->GetComponent<Named>(), nullptr);
  // Three components were added; with the first two gone, derived has moved from index 2 to 0, so
  // a remembered index would be stale.
  EXPECT_EQ(object->GetComponent<UpdatingBase>(), derived) << "a later component's place moved up";
}

}  // namespace
