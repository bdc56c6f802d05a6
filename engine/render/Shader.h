#pragma once
#include <cstdint>
#include <map>
#include <string>

#include <glm/glm.hpp>

namespace engine {

// A linked GPU program of a vertex and a fragment stage (GLSL 3.30 core), with its uniforms by name.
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

  void Set(const char* name, int value);
  void Set(const char* name, float value);
  void Set(const char* name, const glm::vec2& value);
  void Set(const char* name, const glm::vec3& value);
  void Set(const char* name, const glm::vec4& value);
  void Set(const char* name, const glm::mat3& value);
  void Set(const char* name, const glm::mat4& value);
  void Set(const char* name, const glm::vec3* values, int count);

 private:
  int Location(const char* name);

  unsigned program_ = 0;
  uint64_t context_ = 0;
  std::map<std::string, int, std::less<>> locations_;  // looked up by a name's characters, with no copy
};

}  // namespace engine
