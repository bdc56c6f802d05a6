#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// How a mesh is coloured. Lit materials take the scene's lights and ambient light on their flat faces;
// unlit ones show their colour as it is. Transparent ones blend by alpha and are drawn after the solid
// world, farthest first. Emission is added on top of the lit colour (glowing blades, hot spots).
struct Material {
  enum class Shading { Lit, Unlit };

  glm::vec4 color{1.0f};
  glm::vec4 emission{0.0f, 0.0f, 0.0f, 0.0f};
  Shading shading = Shading::Lit;
  bool transparent = false;
  bool fog = true;  // takes the scene's distance fog
  // Bands across the mesh's own y axis (bands per unit; 0 draws none) blended in patternColor by its
  // alpha and shifted by mainTextureOffset: flowing water or lava that scrolls without a picture.
  float pattern = 0.0f;
  glm::vec4 patternColor{1.0f};
  glm::vec2 mainTextureOffset{0.0f};

  static Material Lit(const glm::vec4& color) { return {color}; }
  static Material Unlit(const glm::vec4& color) { return {color, glm::vec4(0.0f), Shading::Unlit}; }
  static Material Transparent(const glm::vec4& color, Shading shading = Shading::Unlit) {
    return {color, glm::vec4(0.0f), shading, true};
  }
};

}  // namespace engine
