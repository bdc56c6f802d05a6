/*
 * Lays out tweens and callbacks by time inside one TweenCore. The adding methods work out a time
 * and pass through OpenCore, which refuses a started sequence, before Place inserts the entry.
 * Place keeps the entries sorted and updates lastAddedAt and duration, the two values that later
 * Join and Append calls build on.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Climbs from outer through its parents, outer included, so a sequence can't be put into itself or
// into one nested in it.
bool IsWithin(const TweenCore* inner, const TweenCore* outer) {
  for (const TweenCore* c = outer; c; c = c->parent)
    if (c == inner) return true;
  return false;
}

}  // namespace

Sequence Sequence::Create() { return Sequence(Tweens::Create(true)); }

TweenCore* Sequence::OpenCore() const {
  TweenCore* c = core();
  if (c && c->started) {
    Log::Warning("Sequence: entries can't be added once it has started");
    return nullptr;
  }
  return c;
}

// Callers must have checked OpenCore first, as the core is used here without a null check.
void Sequence::Place(double at, TweenCore* tween, Callback callback) {
  TweenCore* c = core();
  SequenceEntry entry{at, tween, std::move(callback)};
  // After the entries at the same place, so that entries placed together run in the order given.
  auto where = std::upper_bound(c->entries.begin(), c->entries.end(), at,
                                [](double t, const SequenceEntry& e) { return t < e.at; });
  c->entries.insert(where, std::move(entry));
  // Callbacks count too: a Join after AppendCallback lands at the callback's time.
  c->lastAddedAt = at;
  double end = at + (tween ? tween->FullDuration() : 0.0);
  // An entry ending at 3 leaves a timeline of 5 at 5.
  c->duration = std::max(c->duration, float(end));
}

void Sequence::PlaceTween(double at, const Tween& tween) {
  TweenCore* c = OpenCore();
  TweenCore* inner = tween.core();
  if (!c || !inner) return;
  if (inner->parent || inner->started || IsWithin(inner, c)) {
    Log::Warning("Sequence: a tween that has started or already runs in a sequence can't be added");
    return;
  }
  // Done before Place asks for FullDuration, so an endless tween is measured with a finite loop
  // count.
  if (inner->loops < 0) inner->loops = 1;
  inner->parent = c;
  Place(std::max(0.0, at), inner, nullptr);
}

Sequence& Sequence::Append(Tween tween) {
  if (TweenCore* c = core()) PlaceTween(c->duration, tween);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (TweenCore* c = core()) PlaceTween(c->lastAddedAt, tween);
  return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
  PlaceTween(at, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenCore* c = OpenCore()) c->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  TweenCore* c = OpenCore();
  if (!c) return *this;
  seconds = std::max(0.0f, seconds);
  // All entries shift equally, so their sorted order holds.
  for (SequenceEntry& e : c->entries) e.at += seconds;
  c->lastAddedAt += seconds;
  c->duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
  if (TweenCore* c = OpenCore()) Place(c->duration, nullptr, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
  if (OpenCore()) Place(std::max(0.0f, at), nullptr, std::move(callback));
  return *this;
}

}  // namespace engine
