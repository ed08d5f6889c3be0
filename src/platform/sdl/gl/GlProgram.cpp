/*
 * Compiles a vertex and a fragment shader and links them into one program object. Build stops at
 * the first stage that fails, releases the GL objects made so far and returns the driver's log as
 * the reason. Only a successful link leaves a nonzero program for drawing and for the destructor
 * to delete.
 */
#include "platform/sdl/gl/GlProgram.h"

#include <vector>

namespace vel {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // A length of 0 still gets one zero byte, so the string below is terminated.
  std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  return std::string(log.data());
}

Result<GLuint> Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    Failure failure =
        Fail((kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + InfoLog(shader, false));
    // The log had to be read first, since it goes with the shader.
    glDeleteShader(shader);
    return failure;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program) glDeleteProgram(program);
}

Status GlProgram::Build(const char* vertexSource, const char* fragmentSource) {
  const Result<GLuint> compiledVertex = Compile(GL_VERTEX_SHADER, vertexSource);
  if (!compiledVertex.Ok()) return Fail(compiledVertex.Reason());
  const GLuint vertex = compiledVertex.Value();
  const Result<GLuint> compiledFragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  if (!compiledFragment.Ok()) {
    glDeleteShader(vertex);
    return Fail(compiledFragment.Reason());
  }
  const GLuint fragment = compiledFragment.Value();
  program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Attached shaders are only marked here; GL frees them once the program is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    Failure failure = Fail("shader link: " + InfoLog(program, true));
    glDeleteProgram(program);
    // Zero keeps the destructor from deleting the same name again.
    program = 0;
    return failure;
  }
  return {};
}

}  // namespace vel
