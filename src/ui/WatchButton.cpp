/*
 * Looks for the kept run's file while its button is hidden and shows the button once there is one
 * to offer.
 */
#include "ui/WatchButton.h"

#include "platform/SceneObject.h"
#include "services/RunReplays.h"

namespace vel {

std::optional<std::string> WatchButton::File() const {
  const RunReplays* replays = RunReplays::Kept();
  if (!replays) return std::nullopt;
  return run == Run::LAST ? replays->LastRun() : replays->BestRun();
}

void WatchButton::OnEnable() {
  if (button) button->SetActive(false);
  ShowIfKept();
}

void WatchButton::Update() {
  if (button && !button->ActiveSelf()) ShowIfKept();
}

void WatchButton::ShowIfKept() {
  const std::optional<std::string> file = File();
  // The name offered last survives a disable, so the last run's button stays hidden until the name
  // differs.
  if (!button || !file || (run == Run::LAST && *file == offered)) return;
  offered = *file;
  button->SetActive(true);
}

}  // namespace vel
