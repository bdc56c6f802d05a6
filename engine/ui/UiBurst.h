#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace engine {

// The interface's particle effect: a burst of small pictures that fly out from the object's centre, shrink
// and fade. The world's particles draw under the interface, so effects on interface objects use this.
// The pieces are made on the first Play and reused.
class UiBurst : public Component {
 public:
  std::shared_ptr<Sprite> sprite;  // none: soft round dots
  int count = 10;
  float distance = 120.0f;  // reference pixels a piece flies at most
  float size = 34.0f;
  float duration = 0.5f;
  glm::vec4 color{1.0f};

  void Play();
  bool isPlaying() const;

 private:
  void MakePieces();
  void Launch(Image& piece, float angle);

  std::vector<Ref<Image>> pieces_;
};

}  // namespace engine
