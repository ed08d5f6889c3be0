#pragma once
#include <functional>
#include <string>

#include "platform/Routine.h"

namespace vel {

class Component;
class Image;
class Popup;
class RectTransform;
class SceneObject;
class Text;
struct Currency;

// The window that offers to continue the run for coins, counting down from
// ten, and after a video where one can be had: elsewhere the video's button
// and its line are left out and the window is shorter by their room.
class ContinueScreen {
 public:
  ContinueScreen(Component& host, std::string& textBuilder) : host(host), textBuilder(textBuilder) {}

  Popup* window = nullptr;
  Text* priceLabel = nullptr;
  Image* countdownImage = nullptr;
  Text* countdownLabel = nullptr;
  RectTransform* windowRect = nullptr;
  SceneObject* videoOffer = nullptr;  // the video's button and the line under it
  float videoOfferHeight = 0;
  float windowHeight = 0;  // with the video's offer
  Text* watchVideoHelpText = nullptr;
  int counter = 10;
  bool timerActive = false;

  // The price in coins and a full countdown ring.
  void Open(const Currency& coins);
  // One step a second; ranOut runs when it reaches 0.
  void StartCountdown(std::function<void()> ranOut);
  void StopCountdown();
  // A tap on the background takes a step off; true when none is left.
  bool TapOffStep();
  void Hide() const;

 private:
  void SetCounter(int value);
  Routine Countdown(int start, std::function<void()> ranOut);

  Component& host;
  std::string& textBuilder;
  RoutineHandle countdown;
};

}  // namespace vel
