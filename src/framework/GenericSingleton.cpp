/*
 * Shortens a C++ type's name for labelling a singleton's scene object: vel::StorageManager becomes
 * StorageManager.
 */
#include "framework/GenericSingleton.h"

namespace vel {

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace vel
