#include "platform/sdl/SdlDevice.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/FramePacer.h"
#include "platform/Input.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/files/AssetFolder.h"
#include "platform/os/Clipboard.h"
#include "platform/sdl/GameControllers.h"
#include "platform/sdl/OpenAlAudioBackend.h"
#include "platform/sdl/QuietVideoProbe.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/WindowMemory.h"
#include "platform/sdl/WindowPlacement.h"
#include "platform/sdl/WindowVisibility.h"
#include "platform/sdl/XlibErrors.h"
#include "platform/sdl/gl/DriverKind.h"

namespace vel {

namespace {

constexpr const char* HEADLESS_HINT = "; run with --headless to play without a window";

std::vector<WindowRect> ConnectedDisplays() {
  std::vector<WindowRect> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0) displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
  }
  return displays;
}

// The window the player left, while it still fits a display connected now.
std::optional<RememberedWindow> RecallWindow(const std::string& memoryFile) {
  if (memoryFile.empty()) return std::nullopt;
  std::optional<RememberedWindow> window = LoadRememberedWindow(memoryFile, std::cerr);
  if (window && !FitsADisplay(window->place, ConnectedDisplays())) return std::nullopt;
  return window;
}

// Where the window opens: the size asked for, centred on the display, the
// window the player left, or the largest portrait window that fits the
// display above its panels.
WindowRect ChooseWindowPlace(const WindowOptions& options, const std::optional<RememberedWindow>& recalled) {
  const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED);
  if (options.width > 0 && options.height > 0) return {centred, centred, options.width, options.height};
  if (recalled) return recalled->place;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    return {centred, centred, 540, 960};
  }
  return PlacePortraitWindow({usable.x, usable.y, usable.w, usable.h});
}

// The game's icon from its data folder; a window without it still opens.
void ShowWindowIcon(SDL_Window* window) {
  int width = 0, height = 0, channels = 0;
  const std::string path = files::AssetFolder() + "/window-icon.png";
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!pixels) return;
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (icon) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
  stbi_image_free(pixels);
}

// SDL falls back on a driver that shows nothing when no display answers; such
// a driver counts only when asked for by name (tests render off screen).
bool ShowsNothingUnasked() {
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy") return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return !asked || std::string(asked).find(driver) == std::string::npos;
}

// A frame the driver has not finished in this long is let go rather than
// waited for, so a stuck driver cannot stop the game.
constexpr GLuint64 FRAME_WAIT_LIMIT_NS = 100'000'000;

// A hidden or unchanging window wakes this often, short enough that the
// clock the game sees loses nothing to the longest frame it is allowed.
constexpr int IDLE_WAKE_MS = 100;
// An unchanging picture is still drawn this often, in case something changed
// that nothing said.
constexpr double STILL_REDRAW_SECONDS = 0.25;
}  // namespace

struct SdlDevice::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  Renderer renderer;
  Uint64 lastCounter = 0;
  bool mouseDown = false;
  bool spaceDown = false;
  bool inBackground = false;
  GameControllers controllers;
  bool sizeAnnounced = false;
  int width = 0, height = 0;              // drawable pixels
  WindowRect area;                        // where the game shows, in drawable pixels from the bottom-left
  std::vector<SDL_FingerID> fingersDown;  // touches that began in the area
  double fixedFrameSeconds = 0;
  bool softwareRenderer = false;
  GLsync lastFrameDone = nullptr;
  bool paced = true;
  int pacedRate = 0;
  FramePacer pacer{1.0};
  bool still = false;
  bool redrawDue = true;  // uncovered or resized since the last picture
  double lastDrawn = 0;
  WindowVisibility visibility;
  std::string memoryFile;
  WindowRect windowedPlace;  // where the window goes back to out of full screen

  bool Fullscreen() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

  // The corner of the window's frame and the size of its inside: a window
  // manager puts a new window's frame where it is asked to, so the window
  // comes back where it was instead of a title bar lower each start.
  WindowRect CurrentPlace() const {
    WindowRect place;
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.width, &place.height);
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
      place.x -= left;
      place.y -= top;
    }
    return place;
  }

  void SwitchFullscreen() {
    const bool leaving = Fullscreen();
    if (!leaving) windowedPlace = CurrentPlace();
    if (SDL_SetWindowFullscreen(window, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      std::cerr << "vellorin: cannot switch full screen: " << SDL_GetError() << '\n';
    }
  }

  // The window manager keeps to the smallest size the window asks for, but a
  // window that opened full screen has lost that ask by the time it leaves
  // it: a resize below the smallest is undone here.
  void KeepTheSmallestSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w >= MIN_WINDOW_WIDTH && h >= MIN_WINDOW_HEIGHT) return;
    SDL_SetWindowSize(window, std::max(w, MIN_WINDOW_WIDTH), std::max(h, MIN_WINDOW_HEIGHT));
  }

  void RememberWindow() const {
    if (memoryFile.empty()) return;
    const bool fullscreen = Fullscreen();
    const Status saved =
        SaveRememberedWindow(memoryFile, {fullscreen ? windowedPlace : CurrentPlace(), fullscreen});
    if (!saved.Ok()) std::cerr << "vellorin: cannot keep the window's place: " << saved.Reason() << '\n';
  }

  // Minimised, hidden or wholly covered.
  bool Hidden() const {
    return visibility.Covered() ||
           (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
  }

  ~Impl() {
    if (window) RememberWindow();
    if (lastFrameDone) glDeleteSync(lastFrameDone);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  // Each frame's work is done before the next one is queued, so the driver
  // never holds more than one frame: memory stays flat and no frame waits for
  // a backlog. A software driver draws on this thread and is simply waited for;
  // a hardware one may run one frame behind, fenced.
  void FinishFrame() {
    if (softwareRenderer) {
      glFinish();
      return;
    }
    glFlush();
    if (lastFrameDone) {
      glClientWaitSync(lastFrameDone, GL_SYNC_FLUSH_COMMANDS_BIT, FRAME_WAIT_LIMIT_NS);
      glDeleteSync(lastFrameDone);
    }
    lastFrameDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  }

  void MeasureDrawable() {
    SDL_GL_GetDrawableSize(window, &width, &height);
    area = PortraitArea(width, height);
  }

  // Window coordinates (top-left origin) to the game's area (drawable pixels,
  // bottom-left origin).
  glm::vec2 ToArea(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const float sx = static_cast<float>(width) / static_cast<float>(ww > 0 ? ww : 1);
    const float sy = static_cast<float>(height) / static_cast<float>(wh > 0 ? wh : 1);
    return {x * sx - static_cast<float>(area.x),
            static_cast<float>(height) - y * sy - static_cast<float>(area.y)};
  }

  bool InArea(glm::vec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(area.width) &&
           p.y <= static_cast<float>(area.height);
  }

  // A touch that began outside the area is not the game's, nor is its rest;
  // one that began inside is followed out of it, so it always ends.
  bool TakesFinger(SDL_FingerID finger, Uint32 type, glm::vec2 p) {
    const auto known = std::find(fingersDown.begin(), fingersDown.end(), finger);
    if (type == SDL_FINGERDOWN) {
      if (!InArea(p)) return false;
      if (known == fingersDown.end()) fingersDown.push_back(finger);
      return true;
    }
    if (known == fingersDown.end()) return false;
    if (type == SDL_FINGERUP) fingersDown.erase(known);
    return true;
  }
};

Result<std::unique_ptr<SdlDevice>> SdlDevice::Open(const WindowOptions& options) {
  if (StartVideoQuietly(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return Fail(std::string("cannot start SDL video: ") + SDL_GetError() + HEADLESS_HINT);
  if (ShowsNothingUnasked()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return Fail(std::string("no window can be shown: no X11 or Wayland display answers") + HEADLESS_HINT);
  }
  std::unique_ptr<SdlDevice> device(new SdlDevice());
  device->impl = std::make_unique<Impl>();
  Impl& d = *device->impl;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // Shown once it is the window the game keeps, so a window given up for
  // another below never flashes on the desktop.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  const std::optional<RememberedWindow> recalled = RecallWindow(options.memoryFile);
  if (options.fullscreen || (recalled && recalled->fullscreen)) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Smooth edges on the low-poly shapes where the driver offers multisampling;
  // without it the same window opens with plain pixels. A software driver
  // would pay for every sample on the CPU, so it gets plain pixels too.
  std::string failure;
  const WindowRect place = ChooseWindowPlace(options, recalled);
  for (const int samples : {4, 0}) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    d.window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height, flags);
    if (!d.window) {
      failure = std::string("cannot open a window: ") + SDL_GetError();
      continue;
    }
    d.context = SDL_GL_CreateContext(d.window);
    if (d.context) {
      const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
      d.softwareRenderer = renderer && IsSoftwareRenderer(renderer);
      if (samples == 0 || !d.softwareRenderer) break;
      SDL_GL_DeleteContext(d.context);
      d.context = nullptr;
      SDL_DestroyWindow(d.window);
      d.window = nullptr;
      continue;
    }
    failure = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
    SDL_DestroyWindow(d.window);
    d.window = nullptr;
  }
  if (!d.context) return Fail(failure);
  SDL_SetWindowMinimumSize(d.window, MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
  ShowWindowIcon(d.window);
  d.memoryFile = options.memoryFile;
  d.windowedPlace = place;
  if (std::string(SDL_GetCurrentVideoDriver()) == "x11") WatchXlibErrors();
  d.visibility.Watch(d.window);
  SDL_ShowWindow(d.window);
  SDL_GL_MakeCurrent(d.window, d.context);
  SDL_GL_SetSwapInterval(1);
  d.MeasureDrawable();
  if (Status drawing = d.renderer.Init(); !drawing.Ok()) return Fail(drawing.Reason());
  d.fixedFrameSeconds = options.fixedFrameSeconds;
  d.paced = options.paced;
  d.lastCounter = SDL_GetPerformanceCounter();
  Clipboard::UseBackend([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
  return device;
}

SdlDevice::~SdlDevice() { Clipboard::UseBackend(nullptr); }

void SdlDevice::PollEvents(std::vector<InputEvent>& events) {
  using K = InputEvent::Kind;
  Impl& d = *impl;
  if (!d.sizeAnnounced) {
    // The engine learns the game's screen size with the first frame.
    d.sizeAnnounced = true;
    events.push_back({K::RESIZE, {}, d.area.width, d.area.height});
  }
  auto background = [&](bool toBackground) {
    if (toBackground == d.inBackground) return;
    d.inBackground = toBackground;
    events.push_back({toBackground ? K::BACKGROUND : K::FOREGROUND});
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (d.controllers.Take(e, events)) continue;
    switch (e.type) {
      case SDL_QUIT:
        events.push_back({K::QUIT});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; SDL's mouse copies of them are dropped.
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
        {
          const glm::vec2 p = d.ToArea(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
          const bool down = e.type == SDL_MOUSEBUTTONDOWN;
          // A click beside the game's area is not the game's, nor its release.
          if (down ? d.mouseDown || !d.InArea(p) : !d.mouseDown) break;
          d.mouseDown = down;
          events.push_back({down ? K::TOUCH_DOWN : K::TOUCH_UP, p});
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        if (d.mouseDown) {
          events.push_back(
              {K::TOUCH_MOVE, d.ToArea(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        } else {
          // The mouse is back in use: its pointer shows again and the menus' ring hides.
          SDL_ShowCursor(SDL_ENABLE);
          events.push_back({K::POINTER_MOVED});
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        const glm::vec2 p(e.tfinger.x * static_cast<float>(d.width) - static_cast<float>(d.area.x),
                          (1.0f - e.tfinger.y) * static_cast<float>(d.height) - static_cast<float>(d.area.y));
        if (!d.TakesFinger(e.tfinger.fingerId, e.type, p)) break;
        const K kind = e.type == SDL_FINGERDOWN ? K::TOUCH_DOWN
                       : e.type == SDL_FINGERUP ? K::TOUCH_UP
                                                : K::TOUCH_MOVE;
        events.push_back({kind, p});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const bool down = e.type == SDL_KEYDOWN;
        if (e.key.repeat) break;
        const SDL_Keycode key = e.key.keysym.sym;
        const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
        if (key == SDLK_F11 || (enter && (e.key.keysym.mod & KMOD_ALT) != 0)) {
          // The window's own key: the menus never see it, not even as Enter.
          if (down) d.SwitchFullscreen();
        } else if (key == SDLK_SPACE && d.spaceDown != down) {
          d.spaceDown = down;
          events.push_back({down ? K::FINGER_KEY_DOWN : K::FINGER_KEY_UP});
        } else if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) {
          events.push_back({down ? K::BACK_DOWN : K::BACK_UP});
        } else if (enter && down) {
          events.push_back({K::SUBMIT});
        } else if (key == SDLK_TAB && down) {
          // Tab steps on, Shift+Tab back, as the arrows do.
          events.push_back({(e.key.keysym.mod & KMOD_SHIFT) != 0 ? K::PREVIOUS : K::NEXT});
        } else if ((key == SDLK_LEFT || key == SDLK_UP || key == SDLK_RIGHT || key == SDLK_DOWN) && down) {
          InputEvent step{key == SDLK_LEFT || key == SDLK_UP ? K::PREVIOUS : K::NEXT};
          step.sideways = key == SDLK_LEFT || key == SDLK_RIGHT;
          events.push_back(step);
        } else if (key == SDLK_m && down && (e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0) {
          events.push_back({K::MUTE});
        }
        break;
      }
      case SDL_SYSWMEVENT:
        if (d.visibility.Follow(e) && !d.visibility.Covered()) d.redrawDue = true;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            background(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
            d.redrawDue = true;
            background(false);
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            d.redrawDue = true;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            d.KeepTheSmallestSize();
            d.redrawDue = true;
            d.MeasureDrawable();
            events.push_back({K::RESIZE, {}, d.area.width, d.area.height});
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
  d.controllers.Repeat(SDL_GetTicks(), events);
  // A controller in use hides the mouse's pointer until the mouse moves.
  if (d.controllers.TakeUsed()) SDL_ShowCursor(SDL_DISABLE);
  if (quitPending || XlibErrorSeen()) {
    quitPending = false;
    events.push_back({K::QUIT});
  }
}

void SdlDevice::WaitForNextFrame() {
  Impl& d = *impl;
  const int rate = Application::targetFrameRate;
  if (!d.paced || d.fixedFrameSeconds > 0 || rate <= 0) return;
  if (rate != d.pacedRate) {
    d.pacedRate = rate;
    d.pacer = FramePacer(1.0 / rate);
  }
  WaitClock& clock = SystemWaitClock();
  if (d.still || d.Hidden()) {
    // Any event ends the wait at once.
    SDL_WaitEventTimeout(nullptr, IDLE_WAKE_MS);
    d.pacer.FrameStarted(clock.Now(), false);
    return;
  }
  if (d.pacer.WaitsItself()) SleepUntil(d.pacer.Deadline(), clock);
  d.pacer.FrameStarted(clock.Now(), true);
}

void SdlDevice::SetScreenStill(bool still) { impl->still = still; }

double SdlDevice::FrameSeconds() {
  if (impl->fixedFrameSeconds > 0) return impl->fixedFrameSeconds;
  const Uint64 now = SDL_GetPerformanceCounter();
  const double seconds =
      static_cast<double>(now - impl->lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
  impl->lastCounter = now;
  return seconds;
}

AudioBackend* SdlDevice::Audio() {
  if (!audio) {
    Result<std::unique_ptr<OpenAlAudioBackend>> openAl = OpenAlAudioBackend::Open();
    if (openAl.Ok()) {
      audio = std::move(openAl).Value();
    } else {
      std::cerr << "vellorin: " << openAl.Reason() << "; playing without sound\n";
      audio = std::make_unique<RecordingAudioBackend>(false);
    }
  }
  return audio.get();
}

PixelSize SdlDevice::WorldSize() const { return impl->renderer.WorldSize(); }
void SdlDevice::Render() {
  Impl& d = *impl;
  const double now = SystemWaitClock().Now();
  if (capturePath.empty() && !onFrameDrawn) {
    if (d.Hidden()) return;
    if (d.still && !d.redrawDue && now - d.lastDrawn < STILL_REDRAW_SECONDS) return;
  }
  d.lastDrawn = now;
  d.redrawDue = false;
  d.renderer.Draw(d.width, d.height, d.area);
  if (!capturePath.empty()) {
    std::vector<unsigned char> pixels;
    d.renderer.ReadPixels(d.width, d.height, pixels);
    // What the window shows is opaque, whatever alpha the frame buffer kept.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // GL rows run bottom-up; PNG rows top-down.
    stbi_flip_vertically_on_write(1);
    captureOk = stbi_write_png(capturePath.c_str(), d.width, d.height, 4, pixels.data(), d.width * 4) != 0;
    capturePath.clear();
  }
  if (onFrameDrawn) {
    d.renderer.ReadPixels(d.width, d.height, framePixels);
    onFrameDrawn(framePixels);
  }
  SDL_GL_SwapWindow(d.window);
  d.FinishFrame();
  ++framesShown;
}

}  // namespace vel
