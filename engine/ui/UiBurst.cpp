/*
 * Sends a ring of small images outward with tweens. Play rebuilds the pieces when their number
 * differs from count, then Launch resets each one to the centre and starts its flight. A piece is
 * activated at launch and deactivated when its fade completes, which is what isPlaying reads.
 */
#include "engine/ui/UiBurst.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFactory.h"

namespace engine {

namespace {

constexpr float kNearest = 0.55f;  // pieces fly between this share of the distance and all of it
constexpr float kEndScale = 0.25f;
constexpr float kTwoPi = 6.2831853f;

}  // namespace

void UiBurst::Play() {
  if (int(pieces_.size()) != count) MakePieces();
  const float step = kTwoPi / float(count);
  // Ten pieces stand 36 degrees apart and stray at most 10.8 either way, so neighbours stay at
  // least 14.4 degrees apart.
  for (int i = 0; i < count; ++i)
    if (Image* piece = pieces_[i].get()) Launch(*piece, float(i) * step + Random::Range(-0.3f, 0.3f) * step);
}

bool UiBurst::isPlaying() const {
  for (const auto& piece : pieces_)
    if (piece && piece->gameObject()->activeSelf()) return true;
  return false;
}

void UiBurst::MakePieces() {
  for (auto& piece : pieces_)
    if (piece) GameObject::Destroy(piece->gameObject());
  pieces_.clear();
  std::shared_ptr<Sprite> look = sprite ? sprite : SpriteFactory::Circle(int(size), glm::vec4(1.0f));
  for (int i = 0; i < count; ++i) {
    GameObject* object = GameObject::Create<RectTransform>("Piece", gameObject());
    static_cast<RectTransform*>(object->transform())->SetSizeDelta({size, size});
    auto* image = object->AddComponent<Image>();
    image->sprite = look;
    // Flying pieces must not take clicks meant for the controls beneath them.
    image->raycastTarget = false;
    object->SetActive(false);
    pieces_.emplace_back(image);
  }
}

void UiBurst::Launch(Image& piece, float angle) {
  Transform* t = piece.transform();
  // An earlier flight may still be running. Its move and scale belong to the transform and its
  // fade to the image, so both targets are cleared.
  Tween::Kill(t);
  Tween::Kill(&piece);
  GameObject* object = piece.gameObject();
  object->SetActive(true);
  t->localPosition = glm::vec3(0.0f);
  t->localScale = glm::vec3(1.0f);
  piece.color = color;
  const float reach = distance * Random::Range(kNearest, 1.0f);
  const float seconds = duration * Random::Range(0.8f, 1.0f);
  // The piece can be destroyed before its fade ends, so the callback holds a Ref and tests it.
  Ref<GameObject> self(object);
  Tween::LocalMove(t, {reach * std::cos(angle), reach * std::sin(angle), 0.0f}, seconds).SetEase(Ease::OutCubic);
  Tween::Scale(t, kEndScale, seconds);
  Tween::Fade(&piece, 0.0f, seconds).SetEase(Ease::InQuad).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

}  // namespace engine
