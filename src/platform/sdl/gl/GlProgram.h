#pragma once
#include <GL/gl.h>
#include <GL/glext.h>

#include <string>

namespace vel {

// A linked vertex and fragment shader pair. Needs a current GL context for
// its whole life.
class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False with the compiler's or linker's log in error.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
  void Use() const { glUseProgram(program); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

 private:
  GLuint program = 0;
};

}  // namespace vel
