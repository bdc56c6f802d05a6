#pragma once
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

namespace engine {

// A linked GPU program of a vertex and a fragment stage (GLSL 3.30 core). Its uniforms are looked up by name
// once (Location) and then set by location, which costs the driver no name search in a frame.
// Needs a current graphics context for everything but destruction.
class Shader {
 public:
  Shader() = default;
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // Compiles and links; a failure logs the compiler's message under this name and leaves it unusable.
  bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
  void Use() const;

  // -1 (which every Set ignores) for a name the program does not use.
  int Location(const char* name) const;

  static void Set(int location, int value);
  static void Set(int location, float value);
  static void Set(int location, const glm::vec2& value);
  static void Set(int location, const glm::vec3& value);
  static void Set(int location, const glm::vec4& value);
  static void Set(int location, const glm::mat3& value);
  static void Set(int location, const glm::mat4& value);
  static void Set(int location, const glm::vec3* values, int count);

 private:
  unsigned program_ = 0;
  uint64_t context_ = 0;
};

}  // namespace engine
