#include "engine/tween/Tweens.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

constexpr int kDefaultTweenCapacity = 200;
constexpr int kDefaultSequenceCapacity = 50;

struct Pool {
  std::vector<std::unique_ptr<TweenCore>> all;  // never shrinks, so handles may keep pointers
  std::vector<TweenCore*> free;
  std::vector<TweenCore*> independent;  // tweens updated on their own, in the order made
  int capacity[2] = {kDefaultTweenCapacity, kDefaultSequenceCapacity};
  int alive[2] = {0, 0};
  bool warned[2] = {false, false};
  bool updating = false;
};

void DropAll();

Pool& State() {
  static Pool* pool = [] {
    Engine::AddSystem(EnginePhase::Tweens, [] { Tweens::Update(); });
    Engine::AddSystem(EnginePhase::Reset, [] { DropAll(); });
    return new Pool();
  }();
  return *pool;
}

int KindOf(const TweenCore* core) { return core->isSequence ? 1 : 0; }

void Reserve(int count) {
  Pool& p = State();
  while (int(p.all.size()) < count) {
    p.all.push_back(std::make_unique<TweenCore>());
    p.free.push_back(p.all.back().get());
  }
}

void GrowIfFull(int kind) {
  Pool& p = State();
  if (p.alive[kind] < p.capacity[kind]) return;
  const char* name = kind == 1 ? "sequences" : "tweens";
  int grown = std::max(1, p.capacity[kind] * 2);
  if (!p.warned[kind])
    Log::Warning("Tweens: more than " + std::to_string(p.capacity[kind]) + " " + name +
                 " alive at once; capacity raised to " + std::to_string(grown));
  p.warned[kind] = true;
  p.capacity[kind] = grown;
}

// Marks a core and what it holds as gone, without a callback (the quiet end of a tween whose target is
// destroyed); the memory goes back to the pool at the next compaction.
void Retire(TweenCore* core) {
  if (!core->alive) return;
  core->alive = false;
  --State().alive[KindOf(core)];
  for (SequenceEntry& e : core->entries)
    if (e.tween) Retire(e.tween);
}

void Release(TweenCore* core) {
  for (SequenceEntry& e : core->entries)
    if (e.tween) Release(e.tween);
  uint32_t generation = core->generation + 1;
  *core = TweenCore();
  core->generation = generation;
  State().free.push_back(core);
}

// Drops dead tweens and those that now run inside a sequence from the independent list. A nested tween
// goes back to the pool with its sequence, so it is only released from here when it runs on its own.
void Compact() {
  Pool& p = State();
  static std::vector<TweenCore*> dead;  // kept, so a frame does not allocate
  dead.clear();
  std::erase_if(p.independent, [&](TweenCore* core) {
    if (core->parent) return true;
    if (!core->alive) dead.push_back(core);
    return !core->alive;
  });
  for (TweenCore* core : dead) Release(core);
}

void DropAll() {
  Pool& p = State();
  for (TweenCore* core : p.independent) Retire(core);
  Compact();
}

bool OnTarget(const TweenCore* core, const Object* target) {
  const Object* own = core->target.get();
  if (!own) return false;
  if (own == target) return true;
  auto* component = dynamic_cast<const Component*>(own);
  return component && static_cast<const Object*>(component->gameObject()) == target;
}

void Advance(TweenCore* core) {
  if (core->TargetLost()) {
    Retire(core);
    return;
  }
  if (!core->playing) return;
  core->position += core->realTime ? Time::unscaledDeltaTime : Time::deltaTime;
  core->Goto(core->position);
  if (core->alive && core->Finished()) Tweens::Kill(core, false);
}

}  // namespace

void Tweens::SetCapacity(int tweens, int sequences) {
  Pool& p = State();
  p.capacity[0] = std::max(1, tweens);
  p.capacity[1] = std::max(1, sequences);
  p.warned[0] = p.warned[1] = false;
  Reserve(p.capacity[0] + p.capacity[1]);
}

int Tweens::tweenCapacity() { return State().capacity[0]; }
int Tweens::sequenceCapacity() { return State().capacity[1]; }
int Tweens::aliveTweens() { return State().alive[0]; }
int Tweens::aliveSequences() { return State().alive[1]; }

void Tweens::KillAll(bool complete) {
  Pool& p = State();
  // By index: callbacks may make new tweens, which are killed too.
  for (size_t i = 0; i < p.independent.size(); ++i)
    if (p.independent[i]->alive && !p.independent[i]->parent) Kill(p.independent[i], complete);
  if (!p.updating) Compact();
}

void Tweens::Update() {
  Pool& p = State();
  Compact();
  p.updating = true;
  size_t count = p.independent.size();  // tweens made from here on wait for the next phase
  for (size_t i = 0; i < count; ++i) {
    TweenCore* core = p.independent[i];
    if (core->alive && !core->parent) Advance(core);
  }
  p.updating = false;
  Compact();
}

TweenCore* Tweens::Create(bool sequence) {
  Pool& p = State();
  int kind = sequence ? 1 : 0;
  GrowIfFull(kind);
  if (p.free.empty() && !p.updating) Compact();
  if (p.free.empty()) Reserve(int(p.all.size()) + 1);
  TweenCore* core = p.free.back();
  p.free.pop_back();
  core->alive = true;
  core->isSequence = sequence;
  if (sequence) core->ease = Ease::Linear;
  ++p.alive[kind];
  p.independent.push_back(core);
  return core;
}

void Tweens::Kill(TweenCore* core, bool complete) {
  if (!core->alive) return;
  if (complete && !core->TargetLost()) {
    if (core->loops < 0) core->loops = 1;
    core->position = core->FullDuration();
    core->Goto(core->position);
    if (!core->alive) return;  // its callback already killed it
  }
  Retire(core);
  if (core->onKill && !core->TargetLost()) core->onKill();
}

int Tweens::KillTarget(const Object* target, bool complete) {
  if (!target) return 0;
  Pool& p = State();
  int killed = 0;
  for (size_t i = 0; i < p.independent.size(); ++i) {
    TweenCore* core = p.independent[i];
    if (!core->alive || core->parent || !OnTarget(core, target)) continue;
    Kill(core, complete);
    ++killed;
  }
  return killed;
}

}  // namespace engine
