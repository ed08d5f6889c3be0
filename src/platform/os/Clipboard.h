#pragma once
#include <functional>
#include <string>

namespace vel {

// The desktop's clipboard. The window's device puts texts on the real one;
// without it the last text is only kept here.
class Clipboard {
 public:
  using Backend = std::function<bool(const std::string& text)>;
  static void UseBackend(Backend backend) { Clipboard::backend = std::move(backend); }
  // False when the desktop refused the text.
  static bool SetText(const std::string& text) {
    lastText = text;
    return backend ? backend(text) : true;
  }
  static const std::string& LastText() { return lastText; }

 private:
  static inline Backend backend;
  static inline std::string lastText;
};

}  // namespace vel
