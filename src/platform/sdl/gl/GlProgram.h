#pragma once
#include <GL/gl.h>
#include <GL/glext.h>

#include "platform/Result.h"

namespace vel {

// A linked vertex and fragment shader pair. Needs a current GL context for
// its whole life.
class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Fails with the compiler's or linker's log.
  Status Build(const char* vertexSource, const char* fragmentSource);
  void Use() const { glUseProgram(program); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

 private:
  GLuint program = 0;
};

}  // namespace vel
