/*
 * Exercises the event bus with a small listener component that counts its calls. Callbacks are
 * registered under a key, raised with TriggerEvent and removed by target and method. The tests fix
 * the edge behaviour subscribers depend on: duplicates, emptied keys, callbacks of another kind,
 * changes made during a raise and subscribers that are destroyed. Most results show up in the hit
 * count, the refusals and empty chains in the log lines collected by the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/EventManager.h"
#include "support/EngineFixture.h"

namespace {

class Listener : public engine::Component {
 public:
  int hits = 0;
  EventManager* bus = nullptr;
  void OnHit() { ++hits; }
  // Swaps itself for OnHit while the bus is still raising the key, which is what the test of a
  // chain changed during its raise needs.
  void OnHitAndUnregister() {
    ++hits;
    bus->DelEvent(EventKey::EventLaunchKnife, EventManager::CallBack::Of(this, &Listener::OnHitAndUnregister));
    bus->AddEvent(EventKey::EventLaunchKnife, EventManager::CallBack::Of(this, &Listener::OnHit));
  }
  // Adds its argument rather than 1, so a call with 5 could not be mistaken for a plain hit.
  void OnValue(int v) { hits += v; }
};

class EventManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    bus = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    listener = engine::GameObject::Create("listener")->AddComponent<Listener>();
    listener->bus = bus;
  }
  // Builds a new callback on each call, so removing through it works only if the bus compares
  // target and method, not the callback object.
  EventManager::CallBack Hit() { return EventManager::CallBack::Of(listener, &Listener::OnHit); }
  EventManager* bus = nullptr;
  Listener* listener = nullptr;
};

TEST_F(EventManagerTest, IsTheInstance) { EXPECT_EQ(EventManager::Instance(), bus); }

TEST_F(EventManagerTest, NeverRegisteredKeyIsSilentEmptiedKeyLogs) {
  bus->TriggerEvent(EventKey::EventLaunchKnife);
  // A key nobody ever used stays silent; after its last callback is removed the key remains with
  // an empty chain, and raising that is what logs.
  EXPECT_TRUE(logged.empty());
  bus->AddEvent(EventKey::EventLaunchKnife, Hit());
  bus->TriggerEvent(EventKey::EventLaunchKnife);
  EXPECT_EQ(listener->hits, 1);
  bus->DelEvent(EventKey::EventLaunchKnife, Hit());  // a fresh callback for the same target and method
  bus->TriggerEvent(EventKey::EventLaunchKnife);
  EXPECT_EQ(listener->hits, 1);
  EXPECT_EQ(logged, (std::vector<std::string>{"this event list is null:EventLaunchKnife"}));
}

TEST_F(EventManagerTest, TwiceRegisteredRunsTwiceAndOneDelRemovesOne) {
  bus->AddEvent(EventKey::EventShowDel, Hit());
  bus->AddEvent(EventKey::EventShowDel, Hit());
  bus->TriggerEvent(EventKey::EventShowDel);
  EXPECT_EQ(listener->hits, 2);
  bus->DelEvent(EventKey::EventShowDel, Hit());
  bus->TriggerEvent(EventKey::EventShowDel);
  // Two hits from the first raise plus one from the callback still registered make 3.
  EXPECT_EQ(listener->hits, 3);
}

TEST_F(EventManagerTest, DelOnUnusedKeyRegistersAnEmptyChain) {
  // Removing from an unused key still creates the key, so the raise logs instead of staying
  // silent.
  bus->DelEvent(EventKey::EventHideDel, Hit());
  bus->TriggerEvent(EventKey::EventHideDel);
  EXPECT_EQ(logged, (std::vector<std::string>{"this event list is null:EventHideDel"}));
}

TEST_F(EventManagerTest, OtherKindIsRefusedAndChainKept) {
  bus->AddEvent(EventKey::EventUpKnife, Hit());
  bus->AddEvent(EventKey::EventUpKnife, EventManager::CallBackOf<int>::Of(listener, &Listener::OnValue));
  // Asserted rather than expected, because the next line reads the first entry.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], "callBack type is error: type mustCallBack");
  bus->TriggerEvent(EventKey::EventUpKnife);
  EXPECT_EQ(listener->hits, 1);
  bus->TriggerEvent(EventKey::EventUpKnife, 5);  // wrong kind for this chain
  // Had OnValue joined the chain, the raise with 5 would have brought the count to 6.
  EXPECT_EQ(listener->hits, 1);
}

TEST_F(EventManagerTest, ChainRaisedIsNotChangedByItsCallbacks) {
  bus->AddEvent(EventKey::EventLaunchKnife, EventManager::CallBack::Of(listener, &Listener::OnHitAndUnregister));
  bus->TriggerEvent(EventKey::EventLaunchKnife);
  // A raise that followed the changed chain would also call OnHit at once and give 2.
  EXPECT_EQ(listener->hits, 1) << "the callback added while raising waits for the next raise";
  bus->TriggerEvent(EventKey::EventLaunchKnife);
  EXPECT_EQ(listener->hits, 2);
}

// A subscriber destroyed without DelEvent is never called; its entry goes.
TEST_F(EventManagerTest, DestroyedSubscribersAreNotCalled) {
  // Registered ahead of the live listener, so the raise has to get past the destroyed one to reach
  // it.
  Listener* gone = engine::GameObject::Create("gone")->AddComponent<Listener>();
  bus->AddEvent(EventKey::EventLaunchKnife, EventManager::CallBack::Of(gone, &Listener::OnHit));
  bus->AddEvent(EventKey::EventLaunchKnife, Hit());
  engine::GameObject::Destroy(gone->gameObject());
  // The frame lets the destruction take effect; the count is then checked before any raise, so the
  // entry cannot depend on one to disappear.
  Frames(1);
  EXPECT_EQ(bus->CountOf(EventKey::EventLaunchKnife), 1u);
  bus->TriggerEvent(EventKey::EventLaunchKnife);  // would reach freed memory (the sanitizer build says so)
  EXPECT_EQ(listener->hits, 1);
}

}  // namespace
