#include "app/scenario/ScenarioRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/Game.h"
#include "app/scenario/StateDump.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "gameplay/street/CarObject.h"
#include "gameplay/street/StreetObject.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/text/ParseNumber.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPointer.h"
#include "pools/PoolManager.h"
#include "text/LocalizationManager.h"
#include "ui/Popup.h"
#include "ui/UIManager.h"

namespace vel {

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool ParseDouble(const std::string& text, double& out) {
  return ParseNumber(text, out) && std::isfinite(out);
}

bool ParseCount(const std::string& text, long& out) { return ParseNumber(text, out) && out >= 0; }

bool IsComparison(const std::string& op) {
  static const std::vector<std::string> ops{"==", "!=", "<", "<=", ">", ">=", "contains", "!contains"};
  return std::find(ops.begin(), ops.end(), op) != ops.end();
}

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

ScenarioRunner::ScenarioRunner(Game& game, ScenarioDevice device, std::ostream& out, std::ostream& err)
    : game(game), device(std::move(device)), out(out), err(err) {}

void ScenarioRunner::Touch(InputEvent::Kind kind, glm::vec2 position) { device.push({kind, position}); }

// The finger goes down, moves the same distance every frame and is lifted
// where it ends.
void ScenarioRunner::Drag(glm::vec2 from, glm::vec2 distance, double seconds) {
  const long frames = std::max(1L, std::lround(seconds * FRAMES_PER_SECOND));
  Touch(InputEvent::Kind::TOUCH_DOWN, from);
  RunFrames(1);
  for (long i = 1; i <= frames; ++i) {
    Touch(InputEvent::Kind::TOUCH_MOVE,
          from + distance * (static_cast<float>(i) / static_cast<float>(frames)));
    RunFrames(1);
  }
  Touch(InputEvent::Kind::TOUCH_UP, from + distance);
  RunFrames(1);
}

void ScenarioRunner::RunFrames(long count) {
  for (long i = 0; i < count && !game.QuitRequested(); ++i) game.Frame();
}

bool ScenarioRunner::Compare(const nlohmann::json& state, const std::string& field, const std::string& op,
                             const std::string& expected, std::string& why) {
  const nlohmann::json* found = Field(state, field);
  if (!found) {
    why = "field " + field + " is not in the state";
    return false;
  }
  if (op == "contains" || op == "!contains") {
    if (!found->is_array()) {
      why = "field " + field + " is " + found->dump() + ", not a list";
      return false;
    }
    const bool has = std::any_of(found->begin(), found->end(), [&](const nlohmann::json& item) {
      return (item.is_string() ? item.get<std::string>() : item.dump()) == expected;
    });
    if (has != (op == "contains"))
      why = "expected " + field + " " + op + " " + expected + ", found " + found->dump();
    return has == (op == "contains");
  }
  double want = 0;
  const bool numeric = found->is_number() && ParseDouble(expected, want);
  bool ok = false;
  if (numeric) {
    const double have = found->get<double>();
    if (op == "==") ok = std::abs(have - want) <= 1e-9 * std::max(1.0, std::abs(want));
    if (op == "!=") ok = !(std::abs(have - want) <= 1e-9 * std::max(1.0, std::abs(want)));
    if (op == "<") ok = have < want;
    if (op == "<=") ok = have <= want;
    if (op == ">") ok = have > want;
    if (op == ">=") ok = have >= want;
  } else {
    const std::string have = found->is_string() ? found->get<std::string>() : found->dump();
    if (op == "==") {
      ok = have == expected;
    } else if (op == "!=") {
      ok = have != expected;
    } else {
      why = "field " + field + " is " + found->dump() + ", which cannot be ordered against " + expected;
      return false;
    }
  }
  if (!ok) why = "expected " + field + " " + op + " " + expected + ", found " + found->dump();
  return ok;
}

ScenarioRunner::Step ScenarioRunner::Execute(const std::string& line, std::string& message) {
  const auto words = Words(line.substr(0, line.find('#')));
  if (words.empty()) return Step::OK;
  const std::string& command = words[0];
  const glm::vec2 centre(Screen::width * 0.5f, Screen::height * 0.5f);
  auto arity = [&](std::size_t n) {
    if (words.size() == n + 1) return true;
    message = command + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return false;
  };

  if (command == "frames" || command == "seconds") {
    if (!arity(1)) return Step::BAD_LINE;
    if (command == "frames") {
      long n = 0;
      if (!ParseCount(words[1], n)) {
        message = "frames needs a whole number >= 0";
        return Step::BAD_LINE;
      }
      RunFrames(n);
    } else {
      double seconds = 0;
      if (!ParseDouble(words[1], seconds) || seconds < 0) {
        message = "seconds needs a number >= 0";
        return Step::BAD_LINE;
      }
      const double until = Time::unscaledTime + seconds - 1e-9;
      while (Time::unscaledTime < until && !game.QuitRequested()) game.Frame();
    }
  } else if (command == "tap") {
    if (!arity(0)) return Step::BAD_LINE;
    Touch(InputEvent::Kind::TOUCH_DOWN, centre);
    RunFrames(1);
    Touch(InputEvent::Kind::TOUCH_UP, centre);
    RunFrames(1);
  } else if (command == "down" || command == "up") {
    if (!arity(0)) return Step::BAD_LINE;
    Touch(command == "down" ? InputEvent::Kind::TOUCH_DOWN : InputEvent::Kind::TOUCH_UP, centre);
    RunFrames(1);
  } else if (command == "back") {
    if (!arity(0)) return Step::BAD_LINE;
    device.push({InputEvent::Kind::BACK_DOWN});
    device.push({InputEvent::Kind::BACK_UP});
    RunFrames(1);
  } else if (command == "background" || command == "foreground") {
    if (!arity(0)) return Step::BAD_LINE;
    device.push({command == "background" ? InputEvent::Kind::BACKGROUND : InputEvent::Kind::FOREGROUND});
    RunFrames(1);
  } else if (command == "quit") {
    if (!arity(0)) return Step::BAD_LINE;
    device.push({InputEvent::Kind::QUIT});
    RunFrames(1);
    return Step::QUIT;
  } else if (command == "clock") {
    double seconds = 0;
    if (!arity(1) || words[1].size() < 2 || words[1][0] != '+' || !ParseDouble(words[1].substr(1), seconds)) {
      message = "clock needs +SECONDS";
      return Step::BAD_LINE;
    }
    if (!device.advanceClock) {
      message = "clock: this device's clock follows the machine's";
      return Step::FAILED;
    }
    device.advanceClock(seconds);
  } else if (command == "press") {
    if (!arity(1)) return Step::BAD_LINE;
    if (!Press(words[1], message)) return Step::FAILED;
  } else if (command == "drag") {
    double dx = 0, dy = 0, seconds = 0;
    if (!arity(3) || !ParseDouble(words[1], dx) || !ParseDouble(words[2], dy) ||
        !ParseDouble(words[3], seconds) || seconds < 0) {
      message = "drag needs DX DY in pixels and the SECONDS it takes";
      return Step::BAD_LINE;
    }
    Drag(centre, glm::vec2(dx, dy), seconds);
  } else if (command == "arrow") {
    if (!arity(1) || (words[1] != "left" && words[1] != "right")) {
      message = "arrow needs left or right";
      return Step::BAD_LINE;
    }
    device.push({words[1] == "left" ? InputEvent::Kind::PREVIOUS : InputEvent::Kind::NEXT});
    RunFrames(1);
  } else if (command == "enter") {
    if (!arity(0)) return Step::BAD_LINE;
    device.push({InputEvent::Kind::SUBMIT});
    RunFrames(1);
  } else if (command == "screenshot") {
    if (!arity(1)) return Step::BAD_LINE;
    if (!Screenshot(words[1], message)) return Step::FAILED;
  } else if (command == "language") {
    long index = 0;
    if (!arity(1) || !ParseCount(words[1], index)) {
      message = "language needs the index of a language of the translation table";
      return Step::BAD_LINE;
    }
    if (!SetLanguage(static_cast<int>(index), message)) return Step::FAILED;
  } else if (command == "coins") {
    long amount = 0;
    if (!arity(1) || !ParseCount(words[1], amount)) {
      message = "coins needs a whole number >= 0";
      return Step::BAD_LINE;
    }
    SetCoins(static_cast<int>(amount));
  } else if (command == "unlock") {
    long id = 0;
    if (!arity(1) || !ParseCount(words[1], id)) {
      message = "unlock needs the id of a ball";
      return Step::BAD_LINE;
    }
    if (!Unlock(static_cast<int>(id), message)) return Step::FAILED;
  } else if (command == "crash") {
    if (!arity(0)) return Step::BAD_LINE;
    if (!Crash(message)) return Step::FAILED;
  } else if (command == "run") {
    if (!arity(0)) return Step::BAD_LINE;
    if (!StartRun(message)) return Step::FAILED;
  } else if (command == "wait-state") {
    double seconds = DEFAULT_WAIT_SECONDS;
    if (words.size() < 2 || words.size() > 3 ||
        (words.size() == 3 && (!ParseDouble(words[2], seconds) || seconds < 0))) {
      message = "wait-state needs a state name and optionally the seconds to wait at most";
      return Step::BAD_LINE;
    }
    if (!WaitForState(words[1], seconds, message)) return Step::FAILED;
  } else if (command == "wait-until") {
    double seconds = DEFAULT_WAIT_UNTIL_SECONDS;
    if (words.size() < 4 || words.size() > 5 || !IsComparison(words[2]) ||
        (words.size() == 5 && (!ParseDouble(words[4], seconds) || seconds < 0))) {
      message = "wait-until needs FIELD OP VALUE and optionally the seconds of real time to wait at most";
      return Step::BAD_LINE;
    }
    if (!WaitUntil(words[1], words[2], words[3], seconds, message)) return Step::FAILED;
  } else if (command == "dump") {
    if (!arity(0)) return Step::BAD_LINE;
    out << DumpState().dump() << '\n';
  } else if (command == "expect") {
    if (!arity(3)) return Step::BAD_LINE;
    if (!IsComparison(words[2])) {
      message = "unknown comparison " + words[2];
      return Step::BAD_LINE;
    }
    if (!Compare(DumpState(), words[1], words[2], words[3], message)) return Step::FAILED;
  } else {
    message = "unknown command " + command;
    return Step::BAD_LINE;
  }
  return Step::OK;
}

bool ScenarioRunner::WaitForState(const std::string& name, double seconds, std::string& message) {
  const double until = Time::unscaledTime + seconds + 1e-9;
  while (true) {
    if (Name(GameState::Current()) == name) return true;
    if (Time::unscaledTime >= until || game.QuitRequested()) break;
    game.Frame();
  }
  std::ostringstream why;
  why << "gameState did not become " << name << " within " << seconds << " s";
  message = why.str();
  return false;
}

bool ScenarioRunner::WaitUntil(const std::string& field, const std::string& op, const std::string& expected,
                               double seconds, std::string& message) {
  // Real time, not game time: headless frames outrun the network answers this waits for.
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (true) {
    std::string why;
    if (Compare(DumpState(), field, op, expected, why)) return true;
    if (game.QuitRequested()) {
      message = "the game quit before " + field + " " + op + " " + expected;
      return false;
    }
    if (Clock::now() >= until) {
      std::ostringstream text;
      text << "waited " << seconds << " s: " << why;
      message = text.str();
      return false;
    }
    game.Frame();
  }
}

bool ScenarioRunner::StartRun(std::string& message) {
  // The same road as a player's: Play on the main menu, or Play again after a game.
  const double until = Time::unscaledTime + DEFAULT_WAIT_SECONDS;
  const char* start = nullptr;
  while (!game.QuitRequested()) {
    // A window over the main menu is answered first, as a player would.
    for (const char* window : {"AdConsentOkClicked", "CrosspromoMenuCloseClicked"}) {
      if (CanvasPointer::FindPressable(window) && !Press(window, message)) return false;
    }
    for (const char* handler : {"MainMenuPlayClicked", "GameEndMenuPlayAgainClicked"}) {
      if (CanvasPointer::FindPressable(handler)) start = handler;
    }
    if (start || Time::unscaledTime >= until) break;
    game.Frame();
  }
  if (!start) {
    message = "run: the game did not reach a menu to start from";
    return false;
  }
  return Press(start, message) && WaitForState("PLAYING", DEFAULT_WAIT_SECONDS, message);
}

namespace {

// A window coming in or going out takes no taps: its buttons move under the finger.
bool InAnimatingWindow(const Button& button) {
  for (const Transform* t = &button.GetTransform(); t; t = t->Parent()) {
    const auto* window = t->Object().GetComponent<Popup>();
    if (window && window->Animating()) return true;
  }
  return false;
}

}  // namespace

bool ScenarioRunner::Press(const std::string& handler, std::string& message) {
  // As a player does, the finger waits for the button's window to have come in.
  const double until = Time::unscaledTime + WINDOW_SETTLE_SECONDS;
  for (Button* button = CanvasPointer::FindPressable(handler);
       button && InAnimatingWindow(*button) && Time::unscaledTime < until && !game.QuitRequested();
       button = CanvasPointer::FindPressable(handler)) {
    game.Frame();
  }
  glm::vec2 point(0.0f);
  if (!CanvasPointer::FindPressable(handler, &point)) {
    message = "press: no visible, interactable button is bound to " + handler;
    return false;
  }
  bool landed = false;
  Button::OnClicked.Add(this, [&](const Button& clicked) { landed = landed || clicked.handler == handler; });
  // A finger on the button, as a player's click.
  Touch(InputEvent::Kind::TOUCH_DOWN, point);
  RunFrames(1);
  Touch(InputEvent::Kind::TOUCH_UP, point);
  RunFrames(1);
  Button::OnClicked.Remove(this);
  if (!landed) {
    message = "press: the finger was lifted off " + handler + ": the button moved or was covered meanwhile";
    return false;
  }
  return true;
}

bool ScenarioRunner::SetLanguage(int index, std::string& message) {
  LocalizationManager& texts = LocalizationManager::Instance();
  if (index >= static_cast<int>(texts.GetLanguages().size())) {
    message = "language: the table has " + std::to_string(texts.GetLanguages().size()) + " languages";
    return false;
  }
  // As the settings' language page sets it, without the click.
  if (UIManager::Exists()) {
    UIManager::Instance().ApplyLanguage(index);
  } else {
    texts.SetActiveLanguage(index);
  }
  return true;
}

void ScenarioRunner::SetCoins(int amount) {
  DataManager& data = DataManager::Instance();
  data.RemoveCurrency(data.GetCurrencyAmount(CURRENCY_TYPE::COINS), CURRENCY_TYPE::COINS, false);
  data.AddCurrency(amount, CURRENCY_TYPE::COINS, false);
}

// For this session only, as the wallet: no part of the game unlocks a ball.
bool ScenarioRunner::Unlock(int id, std::string& message) {
  InventoryObject* ball = PoolManager::Exists() ? PoolManager::Instance().GetInventoryObjectById(
                                                      static_cast<int>(INVENTORY_CATEGORY::BALLS), id)
                                                : nullptr;
  if (!ball) {
    message = "unlock: no ball has the id " + std::to_string(id);
    return false;
  }
  ball->unlocked = true;
  return true;
}

// The first car of the street runs into the courier.
bool ScenarioRunner::Crash(std::string& message) {
  GameManager& session = GameManager::Instance();
  const GAMESTATE state = GameState::Current();
  if (state != GAMESTATE::PLAYING && state != GAMESTATE::PLAYING_CONTINUE) {
    message = "crash: no run is being played";
    return false;
  }
  for (Transform* child : session.streetGroup->Children()) {
    auto* row = child->Object().GetComponent<StreetObject>();
    if (!row || !row->initialized) continue;
    row->Look();
    for (CarObject* car : row->cars) {
      if (!car->active) continue;
      session.PlayerHitDanger(car->Object());
      RunFrames(1);
      return true;
    }
  }
  message = "crash: there is no car on the street";
  return false;
}

bool ScenarioRunner::Screenshot(const std::string& path, std::string& message) {
  if (!device.captureNextFrame) {
    message = "screenshot needs a window: run the script without --headless";
    return false;
  }
  device.captureNextFrame(path);
  RunFrames(1);
  if (!device.lastCaptureSucceeded()) {
    message = "screenshot: could not write " + path;
    return false;
  }
  return true;
}

int ScenarioRunner::Run(std::istream& script) {
  std::string line;
  for (long number = 1; std::getline(script, line); ++number) {
    std::string message;
    switch (Execute(line, message)) {
      case Step::OK:
        break;
      case Step::QUIT:
        return 0;
      case Step::FAILED:
        err << "line " << number << ": " << message << '\n';
        return 1;
      case Step::BAD_LINE:
        err << "line " << number << ": " << message << '\n';
        return 2;
    }
  }
  return 0;
}

}  // namespace vel
