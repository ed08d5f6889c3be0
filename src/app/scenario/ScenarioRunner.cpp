/*
 * Plays a script of commands against the running game, one line after another, and turns the
 * result into an exit code. Run reads the lines, Execute finds each one's command in the table
 * from Commands, and the command pushes input to the device, steps frames or looks at the state.
 * Input reaches the game only through a frame, so commands that push events step frames after
 * them. Waits step frames too, and every loop of frames stops once the game asks to quit.
 */
#include "app/scenario/ScenarioRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/Game.h"
#include "app/RunChanges.h"
#include "app/scenario/ScenarioScript.h"
#include "app/scenario/StateCompare.h"
#include "app/scenario/StateDump.h"
#include "framework/GameState.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPointer.h"
#include "pools/PoolManager.h"
#include "text/LocalizationManager.h"
#include "ui/Popup.h"
#include "ui/UIManager.h"

namespace vel {

ScenarioRunner::ScenarioRunner(Game& game, ScenarioDevice device, std::ostream& out, std::ostream& err)
    : game(game), device(std::move(device)), out(out), err(err) {}

// Only hands the event over; the callers run a frame after each touch so that the game sees it.
void ScenarioRunner::Touch(InputEvent::Kind kind, glm::vec2 position) { device.push({kind, position}); }

// The finger goes down, moves the same distance every frame and is lifted
// where it ends.
void ScenarioRunner::Drag(glm::vec2 from, glm::vec2 distance, double seconds) {
  // At least one move is made, even for 0 seconds: the finger then goes down, moves the whole
  // distance and is lifted, in three frames. With 4 move frames, a distance of 100 is reached at
  // 25, 50, 75 and 100.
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
  // The quit request is looked at before every frame, so fewer than count frames may run, and none
  // after the game has asked to quit.
  for (long i = 0; i < count && !game.QuitRequested(); ++i) game.Frame();
}

// One command of a script: its name, how many words may follow it, what it
// says when they do not fit or parse (empty: how many it takes), and what it
// does; a run that returns BAD_LINE without a message is told by the usage.
struct ScenarioRunner::Command {
  std::string_view name;
  // Both count the words after the name. The words handed to run include the name at 0, so the
  // first argument is w[1].
  std::size_t fewest, most;
  std::string_view usage;
  std::function<Step(ScenarioRunner&, const Words&, std::string&)> run;
};

// The table is built at the first call and shared by all later ones, so a command's function must
// keep no state between calls; it gets the runner it works on as its first argument.
const std::vector<ScenarioRunner::Command>& ScenarioRunner::Commands() {
  using K = InputEvent::Kind;
  // A command of no arguments that hands the device some input and steps a frame.
  auto input = [](std::vector<InputEvent> events) {
    // All the events go in before the single frame, so back's press and release arrive in the same
    // frame. The finger commands below give each event a frame of its own.
    return [events](ScenarioRunner& r, const Words&, std::string&) {
      for (const InputEvent& event : events) r.device.push(event);
      r.RunFrames(1);
      return Step::OK;
    };
  };
  auto finger = [](std::vector<K> kinds) {
    // A tap takes two frames, down in the first and up in the second. A script can spread them
    // with down, frames and up.
    return [kinds](ScenarioRunner& r, const Words&, std::string&) {
      for (const K kind : kinds) {
        r.Touch(kind, r.Centre());
        r.RunFrames(1);
      }
      return Step::OK;
    };
  };
  // A command that may fail, saying why.
  auto failable = [](Status (ScenarioRunner::*act)()) {
    return
        [act](ScenarioRunner& r, const Words&, std::string& message) { return Outcome((r.*act)(), message); };
  };
  static const std::vector<Command> commands{
      {"frames", 1, 1, "",
       [](ScenarioRunner& r, const Words& w, std::string& message) {
         long n = 0;
         if (!ParseCount(w[1], n)) return BadLine(message, "frames needs a whole number >= 0");
         r.RunFrames(n);
         return Step::OK;
       }},
      {"seconds", 1, 1, "",
       [](ScenarioRunner& r, const Words& w, std::string& message) {
         double seconds = 0;
         if (!ParseDouble(w[1], seconds) || seconds < 0)
           return BadLine(message, "seconds needs a number >= 0");
         // Measured on the game's clock. The small amount taken off forgives rounding: sixty steps
         // of 1/60 may add up to a hair under 1 and must not cost a 61st frame. With 0 seconds no
         // frame runs.
         const double until = Time::unscaledTime + seconds - 1e-9;
         while (Time::unscaledTime < until && !r.game.QuitRequested()) r.game.Frame();
         return Step::OK;
       }},
      {"tap", 0, 0, "", finger({K::TOUCH_DOWN, K::TOUCH_UP})},
      {"down", 0, 0, "", finger({K::TOUCH_DOWN})},
      {"up", 0, 0, "", finger({K::TOUCH_UP})},
      {"back", 0, 0, "", input({{K::BACK_DOWN}, {K::BACK_UP}})},
      {"background", 0, 0, "", input({{K::BACKGROUND}})},
      {"foreground", 0, 0, "", input({{K::FOREGROUND}})},
      {"enter", 0, 0, "", input({{K::SUBMIT}})},
      {"quit", 0, 0, "",
       [](ScenarioRunner& r, const Words&, std::string&) {
         // The game gets a frame to handle the quit event; the returned step then ends the script,
         // whatever lines follow.
         r.device.push({K::QUIT});
         r.RunFrames(1);
         return Step::QUIT;
       }},
      {"clock", 1, 1, "clock needs +SECONDS",
       [](ScenarioRunner& r, const Words& w, std::string& message) {
         double seconds = 0;
         // The plus sign is required and cut off before parsing: +60 is read as 60, while 60 or a
         // lone + is a bad line.
         if (w[1].size() < 2 || w[1][0] != '+' || !ParseDouble(w[1].substr(1), seconds))
           return Step::BAD_LINE;
         // A device may leave this function empty, and calling an empty one would throw.
         if (!r.device.advanceClock) {
           message = "clock: this device's clock follows the machine's";
           return Step::FAILED;
         }
         // No frame is run here: the game meets the new time in the frames of a later command.
         r.device.advanceClock(seconds);
         return Step::OK;
       }},
      {"press", 1, 1, "",
       [](ScenarioRunner& r, const Words& w, std::string& message) {
         return Outcome(r.Press(w[1]), message);
       }},
      {"drag", 3, 3, "drag needs DX DY in pixels and the SECONDS it takes",
       [](ScenarioRunner& r, const Words& w, std::string&) {
         double dx = 0, dy = 0, seconds = 0;
         if (!ParseDouble(w[1], dx) || !ParseDouble(w[2], dy) || !ParseDouble(w[3], seconds) || seconds < 0)
           return Step::BAD_LINE;
         r.Drag(r.Centre(), glm::vec2(dx, dy), seconds);
         return Step::OK;
       }},
      {"arrow", 1, 1, "arrow needs left, right, up or down",
       [](ScenarioRunner& r, const Words& w, std::string&) {
         const bool sideways = w[1] == "left" || w[1] == "right";
         if (!sideways && w[1] != "up" && w[1] != "down") return Step::BAD_LINE;
         // Left and up are both PREVIOUS, right and down both NEXT; sideways is what tells the two
         // pairs apart.
         InputEvent step{w[1] == "left" || w[1] == "up" ? K::PREVIOUS : K::NEXT};
         step.sideways = sideways;
         r.device.push(step);
         r.RunFrames(1);
         return Step::OK;
       }},
      {"space", 0, 0, "", input({{K::FINGER_KEY_DOWN}, {K::FINGER_KEY_UP}})},
      {"mute", 0, 0, "", input({{K::MUTE}})},
      // A controller's button, pressed and let go a frame later, as the window's controllers report it.
      {"pad", 1, 1, "pad needs a, b, start, up, down, left or right",
       [](ScenarioRunner& r, const Words& w, std::string&) {
         const std::optional<PadButton> button = PadButtonNamed(w[1]);
         // An unknown name is refused before anything is pushed, so a bad line leaves no button
         // held.
         if (!button) return Step::BAD_LINE;
         for (const K kind : {K::PAD_DOWN, K::PAD_UP}) {
           InputEvent event{kind};
           event.pad = *button;
           r.device.push(event);
           r.RunFrames(1);
         }
         return Step::OK;
       }},
      {"screenshot", 1, 1, "",
       [](ScenarioRunner& r, const Words& w, std::string& message) {
         return Outcome(r.Screenshot(w[1]), message);
       }},
      {"language", 1, 1, "language needs the index of a language of the translation table",
       [](ScenarioRunner& r, const Words& w, std::string& message) {
         long index = 0;
         if (!ParseCount(w[1], index)) return Step::BAD_LINE;
         return Outcome(r.SetLanguage(static_cast<int>(index)), message);
       }},
      {"coins", 1, 1, "coins needs a whole number >= 0",
       [](ScenarioRunner&, const Words& w, std::string&) {
         long amount = 0;
         if (!ParseCount(w[1], amount)) return Step::BAD_LINE;
         const Status set = run_changes::Make({RunChange::Kind::SET_COINS, amount});
         return set.Ok() ? Step::OK : Step::FAILED;
       }},
      {"unlock", 1, 1, "unlock needs the id of a ball",
       [](ScenarioRunner&, const Words& w, std::string& message) {
         long id = 0;
         if (!ParseCount(w[1], id)) return Step::BAD_LINE;
         return Outcome(Unlock(static_cast<int>(id)), message);
       }},
      {"crash", 0, 0, "", failable(&ScenarioRunner::Crash)},
      {"run", 0, 0, "", failable(&ScenarioRunner::StartRun)},
      {"wait-state", 1, 2, "wait-state needs a state name and optionally the seconds to wait at most",
       [](ScenarioRunner& r, const Words& w, std::string& message) {
         double seconds = DEFAULT_WAIT_SECONDS;
         // The name counts as a word: three words mean that the seconds were given, otherwise the
         // default stands.
         if (w.size() == 3 && (!ParseDouble(w[2], seconds) || seconds < 0)) return Step::BAD_LINE;
         return Outcome(r.WaitForState(w[1], seconds), message);
       }},
      {"wait-until", 3, 4,
       "wait-until needs FIELD OP VALUE and optionally the seconds of real time to wait at most",
       [](ScenarioRunner& r, const Words& w, std::string& message) {
         double seconds = DEFAULT_WAIT_UNTIL_SECONDS;
         // The seconds are the fifth word, after the name, field, comparison and value. They are
         // parsed only when present.
         if (!IsComparison(w[2]) || (w.size() == 5 && (!ParseDouble(w[4], seconds) || seconds < 0)))
           return BadLine(
               message,
               "wait-until needs FIELD OP VALUE and optionally the seconds of real time to wait at most");
         return Outcome(r.WaitUntil(w[1], w[2], w[3], seconds), message);
       }},
      {"dump", 0, 0, "",
       [](ScenarioRunner& r, const Words&, std::string&) {
         // Without an indent the JSON is written on a single line, so each dump in the output is
         // one line.
         r.out << DumpState().dump() << '\n';
         return Step::OK;
       }},
      {"expect", 3, 3, "",
       [](ScenarioRunner&, const Words& w, std::string& message) {
         // Tested before comparing, so a mistyped comparison counts as a bad line and not as an
         // expectation that failed.
         if (!IsComparison(w[2])) return BadLine(message, "unknown comparison " + w[2]);
         return Outcome(CompareField(DumpState(), w[1], w[2], w[3]), message);
       }},
  };
  return commands;
}

ScenarioRunner::Step ScenarioRunner::BadLine(std::string& message, std::string why) {
  message = std::move(why);
  return Step::BAD_LINE;
}

// Turns a Status into a step. The message is touched only on failure, where it takes the reason
// that Run prints.
ScenarioRunner::Step ScenarioRunner::Outcome(const Status& done, std::string& message) {
  if (done.Ok()) return Step::OK;
  message = done.Reason();
  return Step::FAILED;
}

// Worked out from the screen's size at each call, so it follows a change of size: 1080 by 1920
// gives 540, 960.
glm::vec2 ScenarioRunner::Centre() { return {Screen::width * 0.5f, Screen::height * 0.5f}; }

ScenarioRunner::Step ScenarioRunner::Execute(const std::string& line, std::string& message) {
  const Words words = ScriptWords(line);
  // A line without words does nothing and succeeds, so scripts may have blank lines.
  if (words.empty()) return Step::OK;
  const std::vector<Command>& commands = Commands();
  const auto command =
      std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.name == words[0]; });
  if (command == commands.end()) return BadLine(message, "unknown command " + words[0]);
  const std::size_t arguments = words.size() - 1;
  // A lone "frames" has 0 arguments where 1 is needed and no usage, so it is told "frames takes 1
  // argument"; a lone "pad" is told its usage. The built sentence names fewest alone, so a command
  // that takes a range of counts needs a usage.
  if (arguments < command->fewest || arguments > command->most) {
    if (!command->usage.empty()) return BadLine(message, std::string(command->usage));
    const std::size_t n = command->fewest;
    return BadLine(message, words[0] + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
  }
  // Commands index the words without checking, which the count above allows.
  const Step step = command->run(*this, words, message);
  // A command whose arguments do not parse leaves the saying to its usage.
  if (step == Step::BAD_LINE && message.empty()) message = command->usage;
  return step;
}

Status ScenarioRunner::WaitForState(const std::string& name, double seconds) {
  const double until = Time::unscaledTime + seconds + 1e-9;
  while (true) {
    // The state is looked at before the time, so a state reached by the very last frame still
    // counts, and one that already holds costs no frame.
    if (Name(GameState::Current()) == name) return {};
    if (Time::unscaledTime >= until || game.QuitRequested()) break;
    game.Frame();
  }
  std::ostringstream why;
  why << "gameState did not become " << name << " within " << seconds << " s";
  return Fail(why.str());
}

Status ScenarioRunner::WaitUntil(const std::string& field, const std::string& op, const std::string& expected,
                                 double seconds) {
  // Real time, not game time: headless frames outrun the network answers this waits for.
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (true) {
    // A new dump is taken each round, since every frame may change the state. The comparison comes
    // before the quit and time tests: with 0 seconds the field is still compared once, and a value
    // reached in the game's last frame still succeeds.
    const Status holds = CompareField(DumpState(), field, op, expected);
    if (holds.Ok()) return {};
    if (game.QuitRequested()) return Fail("the game quit before " + field + " " + op + " " + expected);
    if (Clock::now() >= until) {
      std::ostringstream text;
      // The reason of the last comparison goes into the message, so the script's reader sees why
      // the field did not match when time ran out.
      text << "waited " << seconds << " s: " << holds.Reason();
      return Fail(text.str());
    }
    game.Frame();
  }
}

Status ScenarioRunner::StartRun() {
  // The same road as a player's: Play on the main menu, or Play again after a game.
  const double until = Time::unscaledTime + DEFAULT_WAIT_SECONDS;
  const char* start = nullptr;
  // Each round closes the windows first, then looks for a start button, and runs a frame only if
  // there was none. A menu that is already up is therefore used at once.
  while (!game.QuitRequested()) {
    // A window over the main menu is answered first, as a player would.
    for (const char* window : {"AdConsentOkClicked", "CrosspromoMenuCloseClicked"}) {
      if (!CanvasPointer::FindPressable(window)) continue;
      // Press runs frames itself, so the start buttons are looked for after it, in the state it
      // leaves. A window that cannot be answered ends the command.
      if (Status answered = Press(window); !answered.Ok()) return answered;
    }
    for (const char* handler : {"MainMenuPlayClicked", "GameEndMenuPlayAgainClicked"}) {
      if (CanvasPointer::FindPressable(handler)) start = handler;
    }
    if (start || Time::unscaledTime >= until) break;
    game.Frame();
  }
  // Reached without a button both when the time is up and when the game has asked to quit.
  if (!start) return Fail("run: the game did not reach a menu to start from");
  if (Status pressed = Press(start); !pressed.Ok()) return pressed;
  // The press only sets the start going. Waiting for PLAYING lets the script's next line count on
  // a run that is being played.
  return WaitForState("PLAYING", DEFAULT_WAIT_SECONDS);
}

namespace {

// A window coming in or going out takes no taps: its buttons move under the finger.
bool InAnimatingWindow(const Button& button) {
  // Goes from the button up through all its parents, so a still window inside a moving one counts
  // as moving too.
  for (const Transform* t = &button.GetTransform(); t; t = t->Parent()) {
    const auto* window = t->Object().GetComponent<Popup>();
    if (window && window->Animating()) return true;
  }
  return false;
}

}  // namespace

Status ScenarioRunner::Press(const std::string& handler) {
  // As a player does, the finger waits for the button's window to have come in.
  const double until = Time::unscaledTime + WINDOW_SETTLE_SECONDS;
  // The button is looked up again after every frame, because a frame may hide or destroy it and
  // the old pointer must not be used then. When the time runs out the press is tried anyway.
  for (Button* button = CanvasPointer::FindPressable(handler);
       button && InAnimatingWindow(*button) && Time::unscaledTime < until && !game.QuitRequested();
       button = CanvasPointer::FindPressable(handler)) {
    game.Frame();
  }
  glm::vec2 point(0.0f);
  // Looked up once more for the point, now that the window has settled. This also catches a button
  // that was never there or went away during the wait.
  if (!CanvasPointer::FindPressable(handler, &point))
    return Fail("press: no visible, interactable button is bound to " + handler);
  bool landed = false;
  // The listener writes to a local variable, so it must be removed before this method returns;
  // there is no return between here and the removal. Only a click with the wanted handler counts,
  // not one on a button that came to lie on top.
  Button::OnClicked.Add(this, [&](const Button& clicked) { landed = landed || clicked.handler == handler; });
  // A finger on the button, as a player's click.
  Touch(InputEvent::Kind::TOUCH_DOWN, point);
  RunFrames(1);
  // The lift comes a frame after the press, at the same point. If the button has moved away by
  // then, no click is heard and the press is reported as failed.
  Touch(InputEvent::Kind::TOUCH_UP, point);
  RunFrames(1);
  Button::OnClicked.Remove(this);
  if (!landed)
    return Fail("press: the finger was lifted off " + handler +
                ": the button moved or was covered meanwhile");
  return {};
}

Status ScenarioRunner::SetLanguage(int index) {
  LocalizationManager& texts = LocalizationManager::Instance();
  // Indices start at 0: with 3 languages, 2 is the last one taken and 3 is refused.
  if (index >= static_cast<int>(texts.GetLanguages().size()))
    return Fail("language: the table has " + std::to_string(texts.GetLanguages().size()) + " languages");
  // As the settings' language page sets it, without the click.
  if (UIManager::Exists()) {
    // The UI manager is preferred when there is one; the table alone is set only while no UI
    // exists.
    UIManager::Instance().ApplyLanguage(index);
  } else {
    texts.SetActiveLanguage(index);
  }
  return {};
}

// For this session only, as the wallet: no part of the game unlocks a ball.
Status ScenarioRunner::Unlock(int id) {
  // Without a pool manager there is no ball to find, and the command fails with the same message
  // as for an unknown id.
  InventoryObject* ball = PoolManager::Exists() ? PoolManager::Instance().GetInventoryObjectById(
                                                      static_cast<int>(INVENTORY_CATEGORY::BALLS), id)
                                                : nullptr;
  if (!ball) return Fail("unlock: no ball has the id " + std::to_string(id));
  ball->unlocked = true;
  return {};
}

// A change of the run, which its replay keeps and makes again.
Status ScenarioRunner::Crash() {
  if (Status crashed = run_changes::Make({RunChange::Kind::CRASH}); !crashed.Ok()) return crashed;
  // The change is made between frames, so one frame is run for the game to act on it before the
  // next line looks at the state.
  RunFrames(1);
  return {};
}

Status ScenarioRunner::Screenshot(const std::string& path) {
  // Empty on a device that cannot capture, so it is tested before the call.
  if (!device.captureNextFrame) return Fail("screenshot needs a window: run the script without --headless");
  device.captureNextFrame(path);
  // The capture is only asked for above and is made by this frame; its success can be read only
  // afterwards.
  RunFrames(1);
  if (!device.lastCaptureSucceeded()) return Fail("screenshot: could not write " + path);
  return {};
}

int ScenarioRunner::Run(std::istream& script) {
  std::string line;
  // Every line is counted from 1, blank ones too, so the number in a message is the line's place
  // in the script.
  for (long number = 1; std::getline(script, line); ++number) {
    std::string message;
    switch (Execute(line, message)) {
      case Step::OK:
        // A game that quit by itself, or was told to stop, has no more frames to give.
        if (game.QuitRequested()) return 0;
        break;
      case Step::QUIT:
        return 0;
      // The first line that goes wrong ends the script. A command that was understood but failed
      // gives 1, a line that could not be understood gives 2, so the caller can tell a failed
      // check from a mistake in the script.
      case Step::FAILED:
        err << "line " << number << ": " << message << '\n';
        return 1;
      case Step::BAD_LINE:
        err << "line " << number << ": " << message << '\n';
        return 2;
    }
  }
  // The end of the script is a success, also for an empty one.
  return 0;
}

}  // namespace vel
