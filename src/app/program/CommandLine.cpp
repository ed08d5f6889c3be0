/*
 * Turns the program's arguments into one Options value, or into the message for the first thing
 * found wrong. One pass reads the arguments from left to right and checks each value as it is
 * taken. Rules between options wait until that pass is over, so the order in which they were typed
 * does not matter. The fields that depend on several options, such as the data folder and the save
 * file to print, are filled in last. The default folders come from the environment.
 */
#include "app/program/CommandLine.h"

#include <cstdlib>

#include "config/GameConfig.h"
#include "platform/net/UrlPolicy.h"
#include "platform/render/QualitySettings.h"
#include "platform/sdl/WindowPlacement.h"
#include "platform/text/ParseNumber.h"

namespace vel {

namespace {

// Keeps a mistyped level from building a street of millions of rows.
constexpr int MAX_BENCH_LEVEL = 1000;

// "auto" leaves the level to the saved or measured one.
bool ParseQuality(const std::string& text, std::optional<int>& level) {
  if (text == "auto") {
    level.reset();
    return true;
  }
  int number = 0;
  // Both ends count: 0 and the top level pass. The number goes into a local first, so refused text
  // leaves the level as it was.
  if (!ParseNumber(text, number) || number < 0 || number > QualitySettings::TopLevel()) return false;
  level = number;
  return true;
}

bool ParseSize(const std::string& text, int& width, int& height) {
  // Splits at the first x, so "540x960" gives 540 and 960. Text with a second x leaves that x in
  // the height part, for the number parser to judge.
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  // The sizes are written before the limits are checked, so after a false return they may hold
  // refused values; the caller then gives up the whole set of options. The limits are inclusive: a
  // width of 16384 passes and 16385 does not.
  return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) &&
         width >= MIN_WINDOW_WIDTH && height >= MIN_WINDOW_HEIGHT && width <= 16384 && height <= 16384;
}

}  // namespace

// The text is kept by hand: an option added to the parser needs its own lines here. The smallest
// window and the top quality level are put in from the constants the parser checks against, so
// those numbers cannot drift apart.
std::string Usage() {
  return "Usage: vellorin [options]\n"
         "  --help                 show this help and exit\n"
         "  --version              show the version and exit\n"
         "  --headless             run without a window (fixed 1/60 s frames)\n"
         "  --script FILE          run a scenario script in fixed 1/60 s frames, printing its dumps;\n"
         "                         with the window it can take screenshots\n"
         "  --frames N             stop after N frames (headless default 600)\n"
         "  --seed N               seed of the random source (default 1)\n"
         "  --data-dir DIR         where saves live (default $XDG_DATA_HOME/vellorin)\n"
         "  --clock UNIX_SECONDS   start the UTC clock at this time (default: the machine's clock)\n"
         "  --size WxH             window size for this run (default: the last window's, else the\n"
         "                         largest 9:16 window the screen holds; at least " +
         std::to_string(MIN_WINDOW_WIDTH) + "x" + std::to_string(MIN_WINDOW_HEIGHT) +
         ")\n"
         "  --quality LEVEL        auto (default: measured on the first game, then saved) or a level\n"
         "                         from 0 (cheapest) to " +
         std::to_string(QualitySettings::TopLevel()) +
         " held for this run, neither measured nor saved\n"
         "  --fullscreen           open the window full screen for this run\n"
         "  --autoplay             let the bot play (prints a summary line at the end)\n"
         "  --screenshot FILE      with a window: after --frames N, save what it shows as PNG and exit\n"
         "  --mute                 start without sound\n"
         "  --colour-safe          the colour-blind-safe street for this run, not saved\n"
         "  --reduced-motion       no camera shake or blinking for this run, not saved\n"
         "  --bench                let the bot play and print frame and update times, processor time\n"
         "                         a frame, allocations and memory as one JSON line (in a window\n"
         "                         when one can open; on a throwaway data folder unless --data-dir\n"
         "                         names one)\n"
         "  --level L              with --bench or --autoplay: every run starts at level L (default 1)\n"
         "  --runs N               with --autoplay: stop once the bot's Nth run has ended\n"
         "  --replay FILE          play a kept run again: in a window, where a tap or Esc skips the\n"
         "                         rest and the right arrow or the corner button plays it twice as\n"
         "                         fast; with --headless, printing the dumps a script prints\n"
         "  --export CLIP          with --replay: render it offscreen into a WebM clip (VP9, Opus)\n"
         "                         at --size (default: the run's own) and exit\n"
         "  --fps N                with --export: 30 or 60 frames a second (default 60)\n"
         "  --from S, --to S       with --export: the seconds of the run the clip shows\n"
         "  --export-sounds DIR    write every sound clip as a WAV file into DIR and exit\n"
         "  --crosspromo-url URL   ask this cross-promotion service (https, or http to this machine)\n"
         "  --games-service MODE   online (default) or offline: every sign-in fails\n"
         "  --analytics-log FILE   append every analytics event to FILE as a JSON line\n"
         "  --dump-save [FILE]     print every record of a save file as a JSON line and exit\n"
         "                         (default: the save in the data folder; exit 1 if it is damaged)\n"
         "\n"
         "Keys:\n"
         "  Space, left click      the finger: start the courier running, then turn it round;\n"
         "                         a click or a touch also presses the menus' buttons\n"
         "  Esc, Backspace         back: pause, resume, close a window, the exit question\n"
         "  arrows, Tab, Shift+Tab move the ring between a menu's buttons; left and right turn\n"
         "                         the ball carousel\n"
         "  Enter                  press the button the ring marks (Space too, in a menu); the ring\n"
         "                         starts on the menu's main button: Play, Resume, Continue, Play again\n"
         "  M                      sound and music off, and back on as they were\n"
         "  F11, Alt+Enter         full screen and back\n"
         "\n"
         "Game controller:\n"
         "  A                      the finger in play; in a menu, press the marked button\n"
         "  B                      back\n"
         "  Start                  pause and resume\n"
         "  d-pad, left stick      move the ring; left and right turn the ball carousel\n"
         "  unplugged in a run     the run pauses\n"
         "\n"
         "Files:\n"
         "  $XDG_DATA_HOME/vellorin/vellorin.sav\n"
         "                         coins, settings and progress (default ~/.local/share/vellorin)\n"
         "  $XDG_CONFIG_HOME/vellorin/window.conf\n"
         "                         the window's size, place and full screen (default ~/.config/vellorin)\n";
}

std::string DefaultDataDir() {
  // Only an absolute path counts, as the XDG rules ask; an unset, empty or relative value falls
  // through to the home folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return std::string(xdg) + "/vellorin";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/vellorin";
  // With neither variable usable, saves go below the folder the program was started in, so the
  // result is never empty.
  return "./vellorin-data";
}

std::string DefaultWindowMemoryFile() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
    return std::string(xdg) + "/vellorin/window.conf";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.config/vellorin/window.conf";
  // No fallback to the working folder here: empty is also what the field holds for runs that
  // remember no window.
  return "";
}

// The list must not include the program's own name, which would be refused as an unknown option.
// An option given twice keeps its last value. Asking for help or the version does not end the
// pass, so a mistake elsewhere on the line is still reported.
Result<Options> ParseCommandLine(const std::vector<std::string>& args) {
  Options o;
  auto fail = [](std::string message) { return Fail(std::move(message)); };
  // Needed because the level is 1 by default: the value alone cannot tell "--level 1" from no
  // option at all.
  bool levelGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Refers to the element itself, so it still names the option after the helper below has moved
    // the index on; the message for --from and --to relies on that.
    const std::string& arg = args[i];
    // Takes the next argument as the option's value and moves the index past it, so the loop does
    // not read it again as an option. It returns false at the end of the list. The value is taken
    // as it stands, even with a leading dash, so "--clock -5" reaches the number check.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--script") {
      // An empty name is refused because an empty string stands for "not given" in the checks
      // after the loop.
      if (!value(o.script) || o.script.empty()) return fail("--script needs a file name");
    } else if (arg == "--frames") {
      long frames = 0;
      if (!value(v) || !ParseNumber(v, frames) || frames < 0)
        return fail("--frames needs a whole number >= 0");
      // Kept as an optional so that "--frames 0" stays different from giving no limit.
      o.frames = frames;
    } else if (arg == "--seed") {
      if (!value(v) || !ParseNumber(v, o.seed)) return fail("--seed needs a whole number >= 0");
      o.seedGiven = true;
    } else if (arg == "--data-dir") {
      if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
      // The folder is filled with the default at the end, so afterwards only this flag tells
      // whether it was named on the command line.
      o.dataDirGiven = true;
    } else if (arg == "--clock") {
      std::int64_t start = 0;
      if (!value(v) || !ParseNumber(v, start))
        return fail("--clock needs whole Unix seconds, e.g. 1767225600");
      o.clockStart = start;
    } else if (arg == "--size") {
      if (!value(v) || !ParseSize(v, o.width, o.height))
        return fail("--size needs WIDTHxHEIGHT, at least " + std::to_string(MIN_WINDOW_WIDTH) + "x" +
                    std::to_string(MIN_WINDOW_HEIGHT) + ", e.g. 540x960");
    } else if (arg == "--quality") {
      if (!value(v) || !ParseQuality(v, o.qualityLevel))
        return fail("--quality needs auto or a level from 0 to " +
                    std::to_string(QualitySettings::TopLevel()));
    } else if (arg == "--mute") {
      o.mute = true;
    } else if (arg == "--colour-safe") {
      o.colourSafe = true;
    } else if (arg == "--reduced-motion") {
      o.reducedMotion = true;
    } else if (arg == "--bench") {
      o.bench = true;
    } else if (arg == "--level") {
      if (!value(v) || !ParseNumber(v, o.level) || o.level < 1 || o.level > MAX_BENCH_LEVEL)
        return fail("--level needs a whole number from 1 to " + std::to_string(MAX_BENCH_LEVEL));
      levelGiven = true;
    } else if (arg == "--runs") {
      int runs = 0;
      if (!value(v) || !ParseNumber(v, runs) || runs < 1) return fail("--runs needs a whole number >= 1");
      o.runs = runs;
    } else if (arg == "--export-sounds") {
      if (!value(o.exportSounds) || o.exportSounds.empty()) return fail("--export-sounds needs a folder");
    } else if (arg == "--dump-save") {
      // Present but empty means the save in the data folder. The path is worked out after the
      // loop, since --data-dir may still follow.
      o.dumpSave.emplace();
      // The file name may be left out, so the next argument is taken only when it does not start
      // with two dashes: "--dump-save old.sav" takes the name, while "--dump-save --mute" leaves
      // --mute to be read as an option.
      if (i + 1 < args.size() && !args[i + 1].starts_with("--")) o.dumpSave = args[++i];
    } else if (arg == "--crosspromo-url") {
      if (!value(v)) return fail("--crosspromo-url needs an https address, or http to this machine");
      if (const Status fetchable = IsFetchableUrl(v); !fetchable.Ok())
        return fail("--crosspromo-url needs an https address, or http to this machine" +
                    (fetchable.Reason().empty() ? std::string() : " (" + fetchable.Reason() + ")"));
      o.crosspromoUrl = v;
    } else if (arg == "--games-service") {
      if (!value(v) || (v != "online" && v != "offline"))
        return fail("--games-service needs online or offline");
      o.gamesServiceOffline = v == "offline";
    } else if (arg == "--analytics-log") {
      if (!value(o.analyticsLog) || o.analyticsLog.empty()) return fail("--analytics-log needs a file name");
    } else if (arg == "--replay") {
      if (!value(o.replay) || o.replay.empty()) return fail("--replay needs a replay file");
    } else if (arg == "--export") {
      if (!value(o.exportClip) || o.exportClip.empty()) return fail("--export needs a clip file name");
    } else if (arg == "--fps") {
      if (!value(v) || !ParseNumber(v, o.exportFps) || (o.exportFps != 30 && o.exportFps != 60))
        return fail("--fps needs 30 or 60");
    } else if (arg == "--from" || arg == "--to") {
      double seconds = 0;
      // Written as a negated >= so that NaN is refused too: every ordered comparison with NaN is
      // false, and a plain "< 0" would let it through. The upper limit keeps the tick number
      // computed from --from small: 1e7 seconds at 60 frames a second is 600 million.
      if (!value(v) || !ParseNumber(v, seconds) || !(seconds >= 0) || seconds > 1e7)
        return fail(arg + " needs seconds into the run, e.g. 2.5");
      (arg == "--from" ? o.exportFrom : o.exportTo) = seconds;
    } else if (arg == "--screenshot") {
      if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file name");
    } else {
      return fail("unknown option: " + arg);
    }
  }
  if (o.autoplay && !o.script.empty()) return fail("--autoplay cannot be used with --script");
  if (levelGiven && !o.bench && !o.autoplay) return fail("--level needs --bench or --autoplay");
  if (o.runs && !o.autoplay) return fail("--runs needs --autoplay");
  if (o.bench && (!o.script.empty() || !o.screenshot.empty() || o.autoplay))
    return fail("--bench plays by itself: it takes no --script, --screenshot or --autoplay");
  if (!o.screenshot.empty() && o.headless) return fail("--screenshot needs the window (drop --headless)");
  if (!o.exportClip.empty() && o.replay.empty()) return fail("--export needs --replay FILE");
  // The frame rate is judged by its value: 30 shows that --fps was given, while 60 equals the
  // default and passes.
  if (o.exportClip.empty() && (o.exportFrom || o.exportTo || o.exportFps != 60))
    return fail("--fps, --from and --to need --export");
  // Equal times are refused as well, since the stretch between them would be empty. With only one
  // of the two given there is nothing to compare.
  if (o.exportFrom && o.exportTo && *o.exportFrom >= *o.exportTo) return fail("--from must come before --to");
  // --headless is left out of this list on purpose of use: a replay can run without a window.
  if (!o.replay.empty() && (o.autoplay || o.bench || !o.script.empty() || !o.screenshot.empty()))
    return fail("--replay plays by itself: it takes no --autoplay, --bench, --script or --screenshot");
  // Empty can only mean that no folder was given, as the loop refuses an empty one. This has to
  // come before the save file's path is built from the folder below.
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  // The width is still 0 only when no --size was accepted. A bot run in a window passes this test
  // too, so it gets the memory file like a player's game.
  if (o.width == 0 && !o.fullscreen && !o.headless && !o.bench && o.script.empty() && o.screenshot.empty()) {
    o.windowMemoryFile = DefaultWindowMemoryFile();
  }
  // Scripted, pictured, measured and exported runs look the same on every desktop.
  o.askDesktopForMotion =
      !o.headless && !o.bench && o.script.empty() && o.screenshot.empty() && o.exportClip.empty();
  // Turns the empty mark left by a bare --dump-save into a real path: with "--data-dir /tmp/a" it
  // is the save file's name inside /tmp/a.
  if (o.dumpSave && o.dumpSave->empty()) {
    o.dumpSave = o.dataDir + "/" + std::string(GameConfig::SAVE_FILE_NAME);
  }
  return o;
}

}  // namespace vel
