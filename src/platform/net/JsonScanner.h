#pragma once

namespace vel {

// Walks the text a character at a time, knowing whether it is inside a string
// and how deep in brackets.
class JsonScanner {
 public:
  // Takes c; true when it stands outside every string.
  bool Take(char c) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      return false;
    }
    if (c == '"') {
      inString = true;
      return false;
    }
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') --depth;
    return true;
  }
  int depth = 0;

 private:
  bool inString = false;
  bool escaped = false;
};

}  // namespace vel
