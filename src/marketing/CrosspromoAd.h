#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Canvas.h"

namespace vel {

// One cross-promotion advert: where its image is, the image once downloaded,
// and the promoted app's package identifier. Copied as a value; copies share
// the decoded image, which nobody changes.
struct CrosspromoAd {
  std::string ad;
  std::shared_ptr<const SpritePixels> image;
  std::string url;

  // "ad" and "url" of a JSON object; anything else leaves them empty.
  static CrosspromoAd CreateFromJson(std::string_view text);
  // The same, but nothing when the text is not JSON at all or nests too deep.
  static std::optional<CrosspromoAd> ParseJson(std::string_view text);

  static constexpr int MAX_JSON_DEPTH = 16;
};

}  // namespace vel
