/*
 * Makes the shared pieces of the progression dialogs, each hung under the parent the caller gives.
 * Glows and rays use white pictures computed once, with the shape held in the alpha alone, so one
 * sprite serves every colour through the image's tint. Most pieces stand still after they are
 * made; the rays start their endless turn at once, while a sparkle burst stays hidden until its
 * animator plays the state. Pictures laid over others give up raycasts so that they do not take
 * presses.
 */
#include "content/builders/dialogs/ProgressionParts.h"

#include <cmath>
#include <vector>

#include "content/builders/ui/DialogKit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/core/Utils.h"

using engine::GameObject;
using engine::Image;
using engine::UiStyle;

namespace {

constexpr int kGlowPixels = 128;
constexpr int kRayPixels = 256;
constexpr int kRayCount = 12;
constexpr float kRayTurnSeconds = 12.0f;  // one whole turn
constexpr int kSparkleCount = 10;
constexpr float kSparkleSize = 56.0f;
constexpr float kSparkleSeconds = 0.6f;

// Pixels of a square picture whose alpha at each point is alpha(distance from the centre 0..1, angle).
template <class Alpha>
std::shared_ptr<engine::Sprite> RadialSprite(const std::string& name, int size, Alpha alpha) {
  // All bytes start at 255, so the picture is white and opaque; the loop overwrites only every
  // fourth byte, the alpha.
  std::vector<uint8_t> rgba(size_t(size) * size * 4, 255);
  float half = float(size) * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The half pixel measures from pixel centres and keeps the picture symmetrical: at size 128
      // the first column lies at -0.992 and the last at 0.992. The corners are further out than 1,
      // at about 1.4, so an alpha function must cope with that.
      float dx = (float(x) + 0.5f - half) / half;
      float dy = (float(y) + 0.5f - half) / half;
      // The clamp comes before the conversion to a byte, because a float outside the byte's range
      // has no defined result there.
      float a = std::clamp(alpha(std::sqrt(dx * dx + dy * dy), std::atan2(dy, dx)), 0.0f, 1.0f);
      rgba[(size_t(y) * size + x) * 4 + 3] = uint8_t(a * 255.0f);
    }
  return engine::Sprite::FromPixels(name, size, size, std::move(rgba));
}

std::shared_ptr<engine::Sprite> GlowSprite() {
  static auto sprite = RadialSprite("Glow", kGlowPixels, [](float d, float) {
    // Cut at 0 before squaring: in a corner, where d is 1.4, the square of -0.4 would light the
    // picture up again with 0.16. Halfway out the glow has 0.25.
    float fade = std::max(0.0f, 1.0f - d);
    return fade * fade;
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> RaySprite() {
  static auto sprite = RadialSprite("Rays", kRayPixels, [](float d, float angle) {
    // The cosine is positive in 12 lobes, one every 30 degrees, and the dark halves are cut to 0.
    // The count must be whole, or a seam would show on the left, where the angle jumps from pi to
    // -pi.
    float ray = std::max(0.0f, std::cos(angle * float(kRayCount)));
    // Squaring narrows the rays. The last factor fades them in from the centre, where they would
    // merge into a blot: along a ray the alpha is 0.36 at d 0.1, peaks with 0.75 at 0.25 and is 0
    // at the edge.
    return ray * ray * std::max(0.0f, 1.0f - d) * std::min(1.0f, d * 4.0f);
  });
  return sprite;
}

}  // namespace

engine::Text* ProgressionParts::Value(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 position,
                                      int fontSize, bool onDark) {
  auto* text = DialogKit::Node(name, parent, size, position)->gameObject()->AddComponent<engine::Text>();
  if (onDark)
    UiStyle::TextOnDark(*text, fontSize);
  else
    UiStyle::TextOnLight(*text, fontSize);
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = fontSize;
  // Multiplied first, since 3 / 4 on its own is 0 in whole numbers.
  text->resizeTextMinSize = UiStyle::kSmallSize * 3 / 4;
  return text;
}

Image* ProgressionParts::KnifePicture(const std::string& name, GameObject* parent, float size, glm::vec2 position,
                                      int level) {
  Image* image = DialogKit::Picture(name, parent, engine::SpriteLibrary::Get(Utils::KnifeSpriteName(level)),
                                    {size, size}, position);
  image->type = Image::Type::Simple;
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

engine::Slider* ProgressionParts::Bar(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 position,
                                      const engine::ButtonColors& colors) {
  // A radius of half the height gives fully round ends, 18 for a bar 36 high. The fill is made at
  // the same size as the track.
  auto track = engine::SpriteFactory::RoundedRect(int(size.x), int(size.y), size.y * 0.5f, engine::HexColor(0x7a4a22),
                                                  engine::HexColor(0x9b6636), UiStyle::kPanelBorder, 4.0f);
  Image* bar = DialogKit::Picture(name, parent, track, size, position);
  return DialogKit::Gauge(bar, engine::SpriteFactory::Button(int(size.x), int(size.y), colors));
}

Image* ProgressionParts::Glow(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec4 color,
                              glm::vec2 position) {
  Image* glow = DialogKit::Picture(name, parent, GlowSprite(), size, position);
  glow->type = Image::Type::Simple;
  glow->color = color;
  glow->raycastTarget = false;
  return glow;
}

GameObject* ProgressionParts::Rays(const std::string& name, GameObject* parent, float length, glm::vec4 color,
                                   glm::vec2 position) {
  Image* rays = DialogKit::Picture(name, parent, RaySprite(), {length, length}, position);
  rays->type = Image::Type::Simple;
  rays->color = color;
  rays->raycastTarget = false;
  // A whole turn ends where it began, so the rotate mode has to keep the full 360 degrees instead
  // of taking the shortest way. Linear easing keeps the speed at 30 degrees a second, without a
  // halt where the loops join.
  engine::Tween::LocalRotate(rays->transform(), {0.0f, 0.0f, -360.0f}, kRayTurnSeconds,
                             engine::RotateMode::FastBeyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Incremental)
      .SetUpdate(true);
  return rays->gameObject();
}

engine::Animator* ProgressionParts::Sparkles(const std::string& name, GameObject* parent, float radius, glm::vec4 color,
                                             glm::vec2 position) {
  GameObject* burst = DialogKit::Node(name, parent, {radius * 2.0f, radius * 2.0f}, position)->gameObject();
  auto* animator = burst->AddComponent<engine::Animator>();
  animator->useRealTime = true;
  engine::AnimationState& play = animator->AddState(kState);
  auto star = engine::SpriteLibrary::Get("UI/Sparkle");
  for (int i = 0; i < kSparkleCount; ++i) {
    // The child's name is also the path its animation tracks use, so the two must stay the same.
    std::string path = "S";
    path += std::to_string(i);  // (not "S" + number: GCC 12 warns wrongly of overlapping copies there when optimising)
    Image* sparkle = DialogKit::Picture(path, burst, star, {kSparkleSize, kSparkleSize});
    sparkle->type = Image::Type::Simple;
    sparkle->color = color;
    sparkle->raycastTarget = false;
    // Hidden until the first key switches it on at 0 s; the last key switches it off again at 0.6
    // s, so nothing remains of a finished burst.
    sparkle->gameObject()->SetActive(false);
    float angle = 6.2831853f * float(i) / float(kSparkleCount);
    // With a radius of 260, sparkle 0 flies 260 to the right and sparkle 1 flies 182 at 36
    // degrees. The count is even, so the rings also alternate between the last sparkle and the
    // first.
    float reach = radius * (i % 2 == 0 ? 1.0f : 0.7f);  // two rings, so the burst does not look drawn with a compass
    glm::vec3 out{std::cos(angle) * reach, std::sin(angle) * reach, 0.0f};
    play.Active(path, {{0.0f, true}, {kSparkleSeconds, false}})
        .Position(path, {{0.0f, glm::vec3(0.0f)}, {kSparkleSeconds, out}}, engine::Ease::OutQuad)
        .Scale(path,
               {{0.0f, glm::vec3(0.4f)}, {kSparkleSeconds * 0.3f, glm::vec3(1.2f)}, {kSparkleSeconds, glm::vec3(0.2f)}})
        .Rotation(path, {{0.0f, glm::vec3(0.0f, 0.0f, 45.0f)}, {kSparkleSeconds, glm::vec3(0.0f, 0.0f, 225.0f)}})
        .Alpha(path, {{0.0f, 1.0f}, {kSparkleSeconds * 0.6f, 1.0f}, {kSparkleSeconds, 0.0f}});
  }
  return animator;
}
