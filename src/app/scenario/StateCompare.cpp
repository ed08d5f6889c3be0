/*
 * Looks up one value in a JSON state by a dotted path and tests it against text from a script.
 * CompareField first finds the node, then takes one of three routes: list membership, numeric
 * comparison with a small tolerance, or plain text equality. Each failure carries a message that
 * names the field, and a mismatch also shows the value found.
 */
#include "app/scenario/StateCompare.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/scenario/ScenarioScript.h"

namespace vel {

namespace {

// Walks one key per step: "player.items.1" enters the objects "player" and "items", then takes the
// list's second element. The pointer leads into state, so it is valid only while state lives
// unchanged.
const nlohmann::json* Field(const nlohmann::json& state, const std::string& path) {
  const nlohmann::json* node = &state;
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto dot = path.find('.', start);
    const std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (node->is_object()) {
      auto it = node->find(key);
      if (it == node->end()) return nullptr;
      node = &*it;
    } else if (node->is_array()) {
      long index = 0;
      // A list index must be a whole number from 0 to size - 1; a word such as "first" or "-1"
      // counts as a missing field.
      if (!ParseCount(key, index) || index >= static_cast<long>(node->size())) return nullptr;
      node = &(*node)[static_cast<std::size_t>(index)];
    } else {
      return nullptr;
    }
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return node;
}

}  // namespace

bool IsComparison(const std::string& op) {
  static const std::vector<std::string> ops{"==", "!=", "<", "<=", ">", ">=", "contains", "!contains"};
  return std::find(ops.begin(), ops.end(), op) != ops.end();
}

Status CompareField(const nlohmann::json& state, const std::string& field, const std::string& op,
                    const std::string& expected) {
  const nlohmann::json* found = Field(state, field);
  if (!found) return Fail("field " + field + " is not in the state");
  const auto mismatch = [&] {
    return Fail("expected " + field + " " + op + " " + expected + ", found " + found->dump());
  };
  if (op == "contains" || op == "!contains") {
    if (!found->is_array()) return Fail("field " + field + " is " + found->dump() + ", not a list");
    const bool has = std::any_of(found->begin(), found->end(), [&](const nlohmann::json& item) {
      // Strings are compared without the quotes dump() would add, so a script writes coin, not
      // "coin"; other items are compared as their JSON text.
      return (item.is_string() ? item.get<std::string>() : item.dump()) == expected;
    });
    if (has != (op == "contains")) return mismatch();
    return {};
  }
  double want = 0;
  const bool numeric = found->is_number() && ParseDouble(expected, want);
  bool ok = false;
  if (numeric) {
    const double have = found->get<double>();
    // The tolerance grows with the expected value but never drops below 1e-9: for 1000 it is 1e-6,
    // for 0.5 it is 1e-9. The ordering operators below compare exactly.
    if (op == "==") ok = std::abs(have - want) <= 1e-9 * std::max(1.0, std::abs(want));
    if (op == "!=") ok = !(std::abs(have - want) <= 1e-9 * std::max(1.0, std::abs(want)));
    if (op == "<") ok = have < want;
    if (op == "<=") ok = have <= want;
    if (op == ">") ok = have > want;
    if (op == ">=") ok = have >= want;
  } else {
    // Text is also used when the field is a number but the expected word is not, and for booleans
    // and null, which read "true", "false" and "null".
    const std::string have = found->is_string() ? found->get<std::string>() : found->dump();
    if (op == "==") {
      ok = have == expected;
    } else if (op == "!=") {
      ok = have != expected;
    } else {
      return Fail("field " + field + " is " + found->dump() + ", which cannot be ordered against " +
                  expected);
    }
  }
  if (!ok) return mismatch();
  return {};
}

}  // namespace vel
