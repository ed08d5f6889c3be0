#include "ui/focus/FocusOrder.h"

#include <algorithm>

#include "platform/ui/Button.h"

namespace vel {

namespace {

float CentreX(const FocusOrder::Place& p) { return p.rect.x + p.rect.width * 0.5f; }
float CentreY(const FocusOrder::Place& p) { return p.rect.y + p.rect.height * 0.5f; }

std::size_t MainIndex(const std::vector<FocusOrder::Place>& places, std::span<Button* const> mainButtons,
                      std::span<const std::string_view> firstHandlers) {
  for (const Button* main : mainButtons) {
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (places[i].button == main) return i;
    }
  }
  for (const std::string_view handler : firstHandlers) {
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (places[i].button->handler == handler) return i;
    }
  }
  return 0;
}

}  // namespace

void FocusOrder::Sort(std::vector<Place>& places, std::span<Button* const> mainButtons,
                      std::span<const std::string_view> firstHandlers) {
  std::sort(places.begin(), places.end(),
            [](const Place& a, const Place& b) { return CentreY(a) > CentreY(b); });
  // A row is the buttons whose centres lie within half the height of its top one's.
  for (std::size_t start = 0; start < places.size();) {
    const float tolerance = places[start].rect.height * 0.5f;
    std::size_t end = start + 1;
    while (end < places.size() && CentreY(places[start]) - CentreY(places[end]) < tolerance) ++end;
    std::sort(places.begin() + static_cast<std::ptrdiff_t>(start),
              places.begin() + static_cast<std::ptrdiff_t>(end),
              [](const Place& a, const Place& b) { return CentreX(a) < CentreX(b); });
    start = end;
  }
  if (places.empty()) return;
  // From the main button the keys read on down the screen, and what stands
  // above it (the coin counter over Play) comes last.
  const auto main =
      places.begin() + static_cast<std::ptrdiff_t>(MainIndex(places, mainButtons, firstHandlers));
  std::rotate(places.begin(), main, places.end());
}

}  // namespace vel
