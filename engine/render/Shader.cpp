/*
 * Compiles and links GPU programs and sets their uniforms. Build logs a failure and stores the
 * program only once it has linked, together with the context it belongs to, which the destructor
 * checks before deleting.
 */
#include "engine/render/Shader.h"

#include <algorithm>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/GraphicsContext.h"

namespace engine {
namespace {

// The buffer holds at least one character, so an empty log is still a valid string. Returning
// through c_str() ends the text at the first null and drops the terminator that GL counts in the
// length.
std::string InfoLog(unsigned object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::string log(size_t(std::max(length, 1)), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, log.data());
  else
    glGetShaderInfoLog(object, length, nullptr, log.data());
  return log.c_str();
}

unsigned CompileStage(GLenum stage, const char* source, const std::string& name) {
  unsigned shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  Log::Error("shader " + name + " does not compile: " + InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

}  // namespace

Shader::~Shader() {
  if (program_ != 0 && context_ == GraphicsContext::current()) glDeleteProgram(program_);
}

bool Shader::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
  unsigned vs = CompileStage(GL_VERTEX_SHADER, vertexSource, name);
  unsigned fs = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, name);
  // Both stages are compiled before this test, so errors in both get logged. Deleting shader 0
  // does nothing, so the failed one needs no check of its own.
  if (vs == 0 || fs == 0) {
    glDeleteShader(vs);
    glDeleteShader(fs);
    return false;
  }
  unsigned program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here; GL frees them when the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    Log::Error("shader " + name + " does not link: " + InfoLog(program, true));
    glDeleteProgram(program);
    return false;
  }
  program_ = program;
  context_ = GraphicsContext::current();
  return true;
}

void Shader::Use() const { glUseProgram(program_); }

int Shader::Location(const char* name) const { return glGetUniformLocation(program_, name); }

// Each Set writes to the program in use, whichever object the location came from, so Use must come
// first. Matrices go untransposed because glm stores them by column, as GL does.
void Shader::Set(int location, int value) { glUniform1i(location, value); }
void Shader::Set(int location, float value) { glUniform1f(location, value); }
void Shader::Set(int location, const glm::vec2& v) { glUniform2fv(location, 1, glm::value_ptr(v)); }
void Shader::Set(int location, const glm::vec3& v) { glUniform3fv(location, 1, glm::value_ptr(v)); }
void Shader::Set(int location, const glm::vec4& v) { glUniform4fv(location, 1, glm::value_ptr(v)); }
void Shader::Set(int location, const glm::mat3& m) { glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(m)); }
void Shader::Set(int location, const glm::mat4& m) { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m)); }
void Shader::Set(int location, const glm::vec3* values, int count) {
  if (count > 0) glUniform3fv(location, count, glm::value_ptr(values[0]));
}

}  // namespace engine
