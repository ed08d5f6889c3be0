/*
 * Dumps a save file as JSON lines for reading outside the game. The file is loaded whole, decoded
 * with the save cipher and printed record by record, followed by a damage line if needed. JSON
 * goes to out and plain messages to err, so out can be parsed line by line.
 */
#include "data/SaveInspector.h"

#include <nlohmann/json.hpp>

#include "data/RecordFile.h"
#include "data/SaveCipher.h"
#include "platform/files/Files.h"

namespace vel {

namespace {

nlohmann::json ValueJson(const SaveValue& value) {
  // The stated return type matters: std::visit needs the same result type from every alternative.
  return std::visit(
      [](const auto& v) -> nlohmann::json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, glm::vec3>) {
          return nlohmann::json::array({v.x, v.y, v.z});
        } else if constexpr (std::is_same_v<T, BoolList>) {
          nlohmann::json list = nlohmann::json::array();
          for (const bool element : v) list.push_back(element);
          return list;
        } else {
          return v;
        }
      },
      value);
}

// An indent of -1 keeps the JSON on one line, and line breaks inside texts come out escaped.
std::string Line(const nlohmann::json& json) {
  // Keys and texts were checked as UTF-8 on reading; replace keeps the dump safe regardless.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

int InspectSaveFile(const std::string& path, std::ostream& out, std::ostream& err) {
  const files::ReadResult read = files::ReadWholeFile(path, record_file::MAX_FILE_BYTES);
  if (read.status == files::ReadResult::Status::MISSING) {
    err << "vellorin: there is no save file at " << path << '\n';
    return 2;
  }
  if (read.status != files::ReadResult::Status::OK) {
    err << "vellorin: " << read.error << '\n';
    return 2;
  }
  const record_file::Contents contents = record_file::Read(read.bytes, SaveCipher());
  for (const auto& record : contents.records) {
    out << Line({{"key", record.key},
                 {"type", record_file::TypeName(record.value)},
                 {"value", ValueJson(record.value)}})
        << '\n';
  }
  // An empty file needs its own test: Read finds no record to fail on and reports it as whole.
  if (read.bytes.empty() || !contents.whole) {
    const std::string reason = read.bytes.empty() ? "the file is empty" : contents.damage;
    // Damage at byte 420 of a 500-byte file leaves 80 unread; an empty file gives 0 for both
    // offset and count.
    const std::size_t unread = read.bytes.size() - contents.damageOffset;
    out << Line({{"damaged", true},
                 {"offset", contents.damageOffset},
                 {"reason", reason},
                 {"unreadBytes", unread}})
        << '\n';
    err << "vellorin: " << path << " is damaged at byte " << contents.damageOffset << " (" << reason
        << "): " << contents.records.size() << " whole records read, the last " << unread
        << " bytes cannot be read\n";
    return 1;
  }
  return 0;
}

}  // namespace vel
