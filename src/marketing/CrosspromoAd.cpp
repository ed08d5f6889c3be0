/*
 * Reads an advert's two texts from JSON, leaving the image null.
 */
#include "marketing/CrosspromoAd.h"

#include "platform/net/JsonText.h"

namespace vel {

namespace {

std::string StringMember(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::optional<CrosspromoAd> CrosspromoAd::ParseJson(std::string_view text) {
  const std::optional<nlohmann::json> value = ParseJsonText(text, MAX_JSON_DEPTH);
  if (!value) return std::nullopt;
  CrosspromoAd record;
  // Valid JSON that is not an object, such as [1], gives an empty advert, whereas text that failed
  // to parse gave nullopt above; CreateFromJson turns both into an empty advert.
  if (!value->is_object()) return record;
  record.ad = StringMember(*value, "ad");
  record.url = StringMember(*value, "url");
  return record;
}

CrosspromoAd CrosspromoAd::CreateFromJson(std::string_view text) {
  return ParseJson(text).value_or(CrosspromoAd{});
}

}  // namespace vel
