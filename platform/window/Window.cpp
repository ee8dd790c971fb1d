#include "platform/window/Window.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/Widgets.h"
#include "platform/window/InputMapper.h"
#include "platform/window/OverlayRenderer.h"
#include "platform/window/PictureCache.h"
#include "platform/window/SceneRenderer.h"
#include "platform/window/Screenshot.h"
#include "platform/window/ToneAudio.h"
#include "platform/window/UiInput.h"
#include "platform/window/UiRenderer.h"

namespace window {

using Clock = std::chrono::steady_clock;

struct Picture {
  float x, y, width, height;  // from the top-left corner
};

struct Window::Impl {
  engine::Engine& engine;
  WindowOptions options;
  SDL_Window* sdl = nullptr;
  SDL_GLContext context = nullptr;
  bool imgui = false;
  std::unique_ptr<SceneRenderer> scene;
  // Holds textures: goes with the OpenGL context, before it.
  std::unique_ptr<PictureCache> pictures = std::make_unique<PictureCache>();
  std::unique_ptr<ToneAudio> audio;
  InputMapper input;
  UiInput ui;
  // The render target, at the screen resolution the game chose.
  GLuint fbo = 0, color = 0, depth = 0;
  int targetW = 0, targetH = 0;
  bool closed = false;
  bool showColliders = false;
  size_t screenshotsTaken = 0;
  std::vector<std::string> screenshotFailures;
  int swapInterval = -1;
  double elapsed = 0;
  Clock::time_point lastFrame{};
  FrameStats stats;
  engine::Vector2 pointer{};
  uint64_t urlsOpened = 0;

  Impl(engine::Engine& e, const WindowOptions& o) : engine(e), options(o), input(e.input()) {
    std::stable_sort(options.screenshots.begin(), options.screenshots.end(),
                     [](const ScheduledScreenshot& a, const ScheduledScreenshot& b) { return a.at < b.at; });
  }

  ~Impl() {
    if (context) {
      scene.reset();
      pictures.reset();
      if (fbo) {
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &color);
        glDeleteRenderbuffers(1, &depth);
      }
    }
    if (imgui) {
      ImGui_ImplOpenGL3_Shutdown();
      ImGui_ImplSDL2_Shutdown();
      ImGui::DestroyContext();
    }
    audio.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (sdl) SDL_DestroyWindow(sdl);
    SDL_Quit();
  }

  int screenW() const { return std::clamp(engine.screen().width, 1, 8192); }
  int screenH() const { return std::clamp(engine.screen().height, 1, 8192); }

  // The picture inside a window (or drawable) of that size: the render target scaled to fit, centred, the
  // rest left black, so a window of another shape letterboxes the picture instead of stretching it.
  Picture Fit(int w, int h) const {
    const float scale = std::min(static_cast<float>(w) / static_cast<float>(screenW()),
                                 static_cast<float>(h) / static_cast<float>(screenH()));
    const float pw = static_cast<float>(screenW()) * scale, ph = static_cast<float>(screenH()) * scale;
    return {(static_cast<float>(w) - pw) / 2, (static_cast<float>(h) - ph) / 2, pw, ph};
  }
  Picture WindowPicture() const {
    int w = 1, h = 1;
    SDL_GetWindowSize(sdl, &w, &h);
    return Fit(std::max(w, 1), std::max(h, 1));
  }

  // Window pixels (y down) to screen pixels (y up), through the picture's place and scale.
  engine::Vector2 ToScreen(int x, int y) const {
    const Picture p = WindowPicture();
    return {(static_cast<float>(x) - p.x) * static_cast<float>(screenW()) / p.width,
            (p.y + p.height - static_cast<float>(y)) * static_cast<float>(screenH()) / p.height};
  }

  void ToggleFullScreen() {
    const bool on = (SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(sdl, on ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  // Links the game opened: a web address goes to the browser; a store page cannot be shown on a computer.
  void OpenNewUrls() {
    const engine::ApplicationState& a = engine.application();
    const uint64_t first = a.openedUrlCount - a.openedUrls.size();
    if (urlsOpened < first) urlsOpened = first;  // links opened faster than frames ran: only the recent ones
    for (; urlsOpened < a.openedUrlCount; ++urlsOpened) {
      const std::string& url = a.openedUrls[urlsOpened - first];
      if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0)
        engine.overlays().ShowToast("The store is not available here");
      else if (SDL_OpenURL(url.c_str()) == 0)
        engine.overlays().ShowToast("Opened in your browser");
      else
        engine.overlays().ShowToast("No browser could open " + url);
    }
  }

  void EnsureTarget() {
    if (fbo && targetW == screenW() && targetH == screenH()) return;
    if (!fbo) {
      glGenFramebuffers(1, &fbo);
      glGenTextures(1, &color);
      glGenRenderbuffers(1, &depth);
    }
    targetW = screenW();
    targetH = screenH();
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, targetW, targetH, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, targetW, targetH);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  // Vertical sync as the game sets it; without it, the target frame rate (60 when the game leaves it to the platform).
  double FramePeriod() {
    const engine::QualityState& q = engine.quality();
    const int interval = std::clamp(q.vSyncCount, 0, 4);
    if (interval != swapInterval) {
      if (SDL_GL_SetSwapInterval(interval) != 0 && interval > 1) SDL_GL_SetSwapInterval(1);
      swapInterval = interval;
    }
    if (interval > 0) {
      SDL_DisplayMode mode;
      const int hz = SDL_GetWindowDisplayMode(sdl, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
      return interval / static_cast<double>(hz);
    }
    return 1.0 / (q.targetFrameRate > 0 ? q.targetFrameRate : 60);
  }

  void HandleEvent(const SDL_Event& e) {
    if (imgui) ImGui_ImplSDL2_ProcessEvent(&e);
    switch (e.type) {
      case SDL_QUIT: closed = true; return;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocus(false);
        return;
      case SDL_TEXTINPUT: ui.TextInput(e.text.text); return;
      case SDL_KEYDOWN:
        if (ui.editing()) {
          // The real keyboard is the input field's keyboard: the game does not see the typing.
          ui.EditKey(InputMapper::KeyOf(e.key.keysym.scancode));
          return;
        }
        if (e.key.keysym.scancode == SDL_SCANCODE_F3 && !e.key.repeat) showColliders = !showColliders;
        // F11 and Alt+Enter belong to the window, not the game.
        if (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
            (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
          if (!e.key.repeat) ToggleFullScreen();
          return;
        }
        break;
      case SDL_MOUSEMOTION:
        pointer = ToScreen(e.motion.x, e.motion.y);
        ui.PointerMove(pointer);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        pointer = ToScreen(e.button.x, e.button.y);
        // An overlay covers the game: its own buttons take the clicks.
        if (OverlayRenderer::Covering(engine)) return;
        if (e.button.button == SDL_BUTTON_LEFT && e.type == SDL_MOUSEBUTTONDOWN)
          // A banner on top of the game takes the tap, as on the phone.
          if (const auto view = OverlayRenderer::AdViewAt(engine, pointer.x, static_cast<float>(screenH()) - pointer.y)) {
            engine.overlays().ClickAdView(*view);
            return;
          }
        if (e.button.button == SDL_BUTTON_LEFT) {
          if (e.type == SDL_MOUSEBUTTONDOWN)
            input.SetPressOnControl(ui.PointerDown(engine, pointer));
          else
            ui.PointerUp(engine, pointer);
        }
        break;
      default: break;
    }
    input.Handle(e, pointer);
  }

  // What the game shows: a text, a control or an image (a background covers every place alike).
  static bool Content(const engine::UiElement& e) {
    const auto* text = e.object->GetComponent<engine::Text>();
    return (text && text->enabled() && !text->text.empty()) || e.object->GetComponent<engine::Selectable>() ||
           e.object->GetComponent<engine::Image>();
  }

  // The colliders' label, by an edge of the screen where it covers least of what the game shows: the
  // first place that covers nothing, corners first.
  void DrawCollidersLabel(const std::vector<engine::UiElement>& elements) const {
    static constexpr const char* kLabel = "F3: physics colliders";
    constexpr float kMargin = 8, kPad = 4;
    const float w = static_cast<float>(targetW), h = static_cast<float>(targetH);
    const ImVec2 text = ImGui::CalcTextSize(kLabel);
    const float bw = text.x + 2 * kPad, bh = text.y + 2 * kPad;
    const auto covered = [](const engine::Rect& a, const engine::Rect& b) {
      return std::max(0.f, std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x)) *
             std::max(0.f, std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y));
    };
    // Screen pixels, origin bottom left: the four corners, then the middles of the bottom and top edges.
    const float left = kMargin, right = w - kMargin - bw, centre = (w - bw) / 2, low = kMargin, high = h - kMargin - bh;
    const engine::Rect places[] = {{left, low, bw, bh},  {right, low, bw, bh},  {right, high, bw, bh},
                                   {left, high, bw, bh}, {centre, low, bw, bh}, {centre, high, bw, bh}};
    engine::Rect place = places[0];
    float least = -1;
    for (const engine::Rect& p : places) {
      float area = 0;
      for (const engine::UiElement& e : elements)
        if (Content(e)) area += covered(p, e.rect);
      for (const engine::AdView& v : engine.overlays().adViews()) {
        const engine::Rect down = v.PixelRect(w, h, engine.screen().dpi);
        area += covered(p, {down.x, h - down.y - down.height, down.width, down.height});
      }
      if (least < 0 || area < least) {
        place = p;
        least = area;
      }
    }
    ImDrawList& dl = *ImGui::GetForegroundDrawList();
    const ImVec2 top{place.x, h - place.y - place.height};
    dl.AddRectFilled(top, {top.x + bw, top.y + bh}, IM_COL32(0, 0, 0, 160));
    // Light blue, apart from the green of the collider lines it names.
    dl.AddText({top.x + kPad, top.y + kPad}, IM_COL32(120, 230, 255, 255), kLabel);
  }


  // The screenshots whose time this frame has reached: those after the ones already taken.
  size_t DueScreenshots() const {
    size_t due = screenshotsTaken;
    while (due < options.screenshots.size() && elapsed >= options.screenshots[due].at - 1e-9) ++due;
    return due - screenshotsTaken;
  }

  void TakeScreenshots(size_t count, GLuint framebuffer, int w, int h) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    for (size_t i = screenshotsTaken; i < screenshotsTaken + count; ++i) {
      const std::string& file = options.screenshots[i].file;
      if (const std::string failed = Screenshot::Save(file, w, h); failed.empty()) {
        engine::Log::Info("screenshot: " + file);
      } else {
        screenshotFailures.push_back("screenshot: cannot write " + file + " (" + failed + ")");
        engine::Log::Error(screenshotFailures.back());
      }
    }
    screenshotsTaken += count;
  }

  // The UI's draw calls: the backend draws each command of each list with one call.
  void CountDrawCalls(const ImDrawData& ui) {
    int uiCalls = 0;
    for (int i = 0; i < ui.CmdListsCount; ++i)
      for (const ImDrawCmd& cmd : ui.CmdLists[i]->CmdBuffer) uiCalls += cmd.UserCallback ? 0 : 1;
    const SceneRenderer::DrawCalls& calls = scene->drawCalls();
    stats.lastScene = calls.scene;
    stats.lastShadow = calls.shadow;
    stats.lastUi = uiCalls;
    stats.lastStatic = scene->staticRenderers();
    stats.staticRebuilds = scene->staticRebuilds();
    stats.sceneDrawCalls += calls.scene;
    stats.shadowDrawCalls += calls.shadow;
    stats.uiDrawCalls += uiCalls;
  }

  void Draw() {
    EnsureTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    scene->Draw(engine, targetW, targetH, showColliders);

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // ImGui works in the render target's pixels, like the UI model.
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(targetW), static_cast<float>(targetH)};
    io.DisplayFramebufferScale = {1, 1};
    io.MousePos = {pointer.x, static_cast<float>(targetH) - pointer.y};
    ImGui::NewFrame();
    const std::vector<engine::UiElement> elements = engine::UiLayout::Collect(engine);
    pictures->Prepare(*scene, elements);
    UiRenderer::Draw(engine, elements, ui, *pictures, pointer);
    OverlayRenderer::Draw(engine);
    if (showColliders) DrawCollidersLabel(elements);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    CountDrawCalls(*ImGui::GetDrawData());

    const size_t shots = DueScreenshots();
    if (shots && !options.screenshotWindow) TakeScreenshots(shots, fbo, targetW, targetH);

    int w = 1, h = 1;
    SDL_GL_GetDrawableSize(sdl, &w, &h);
    const Picture p = Fit(std::max(w, 1), std::max(h, 1));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // OpenGL's rows count from the bottom; the picture is centred, so its bottom margin equals its top one.
    const int x0 = static_cast<int>(std::lround(p.x)), y0 = static_cast<int>(std::lround(p.y));
    glBlitFramebuffer(0, 0, targetW, targetH, x0, y0, x0 + static_cast<int>(std::lround(p.width)),
                      y0 + static_cast<int>(std::lround(p.height)), GL_COLOR_BUFFER_BIT, GL_LINEAR);
    if (shots && options.screenshotWindow) TakeScreenshots(shots, 0, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(sdl);
  }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(engine::Engine& engine, const WindowOptions& options, std::string& error) {
  // Without a desktop session SDL may still find a console or off-screen driver: not a window a person sees.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    error = "no display found";
    return nullptr;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display (") + SDL_GetError() + ")";
    return nullptr;
  }
  auto impl = std::make_unique<Impl>(engine, options);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // The window starts with the screen's shape, 1280 along its longer side or smaller to fit the display;
  // the render target keeps the screen's own size.
  const float tw = static_cast<float>(impl->screenW()), th = static_cast<float>(impl->screenH());
  float fit = 1280 / std::max(tw, th);
  if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
    fit = std::min({fit, 0.9f * static_cast<float>(usable.w) / tw, 0.9f * static_cast<float>(usable.h) / th});
  const int w = std::max(1, static_cast<int>(tw * fit)), h = std::max(1, static_cast<int>(th * fit));
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  impl->sdl = SDL_CreateWindow("City Drive", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!impl->sdl) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Below a third of the picture's size its smallest text is no longer readable.
  SDL_SetWindowMinimumSize(impl->sdl, std::min(w, std::max(1, impl->screenW() / 3)),
                           std::min(h, std::max(1, impl->screenH() / 3)));
  impl->context = SDL_GL_CreateContext(impl->sdl);
  if (!impl->context) {
    error = std::string("no OpenGL 3.3 (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_GL_MakeCurrent(impl->sdl, impl->context);
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  impl->imgui = true;
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  // A large atlas keeps big UI text sharp; the built-in font stands in when the system has none.
  const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::error_code ec;
  if (!std::filesystem::exists(font, ec) || !io.Fonts->AddFontFromFileTTF(font, 32)) io.Fonts->AddFontDefault();
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(impl->sdl, impl->context);
  ImGui_ImplOpenGL3_Init("#version 330");
  try {
    impl->scene = std::make_unique<SceneRenderer>();
    impl->scene->setBatching(options.batching);
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  impl->audio = ToneAudio::Open(engine);
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

double Window::BeginFrame() {
  Impl& w = *impl_;
  const double period = w.FramePeriod();
  const Clock::time_point due = w.lastFrame + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
  // Swapping may not wait (no vertical sync on this display): sleep out the rest of the frame.
  if (w.lastFrame != Clock::time_point{}) std::this_thread::sleep_until(due);
  const Clock::time_point now = Clock::now();
  // A stall (a dragged window, a breakpoint) counts as at most a quarter second, as engines cap a frame.
  const double dt = w.lastFrame == Clock::time_point{}
                        ? period
                        : std::clamp(std::chrono::duration<double>(now - w.lastFrame).count(), 1e-4, 0.25);
  w.lastFrame = now;
  SDL_Event e;
  while (SDL_PollEvent(&e)) w.HandleEvent(e);
  w.elapsed += dt;
  return dt;
}

void Window::EndFrame() {
  Impl& w = *impl_;
  const Clock::time_point drawing = Clock::now();
  w.OpenNewUrls();
  w.Draw();
  if (w.audio) w.audio->Play();
  const Clock::time_point done = Clock::now();
  ++w.stats.frames;
  w.stats.drawSeconds += std::chrono::duration<double>(done - drawing).count();
  w.stats.busySeconds += std::chrono::duration<double>(done - w.lastFrame).count();
}

const FrameStats& Window::frameStats() const { return impl_->stats; }

std::string FrameStats::Line() const {
  const auto perFrame = [&](int64_t sum) { return PerFrame(static_cast<double>(sum)); };
  char line[320];
  std::snprintf(line, sizeof line,
                "frames %lld, draw calls per frame %.1f (scene %.1f, shadow %.1f, ui %.1f), in the last frame %d "
                "(scene %d, shadow %d, ui %d), static renderers %d (gathered %lld times), frame %.2f ms "
                "(drawing %.2f ms)",
                static_cast<long long>(frames), perFrame(sceneDrawCalls + shadowDrawCalls + uiDrawCalls),
                perFrame(sceneDrawCalls), perFrame(shadowDrawCalls), perFrame(uiDrawCalls),
                lastScene + lastShadow + lastUi, lastScene, lastShadow, lastUi, lastStatic,
                static_cast<long long>(staticRebuilds),
                PerFrame(busySeconds) * 1000, PerFrame(drawSeconds) * 1000);
  return line;
}

bool Window::closed() const { return impl_->closed; }
const std::vector<std::string>& Window::screenshotFailures() const { return impl_->screenshotFailures; }

void Window::Resize(int width, int height) { SDL_SetWindowSize(impl_->sdl, width, height); }

void Window::Tap(engine::Vector2 screenPoint) {
  Impl& w = *impl_;
  const Picture p = w.WindowPicture();
  const int x = static_cast<int>(std::lround(p.x + screenPoint.x * p.width / static_cast<float>(w.screenW())));
  const int y =
      static_cast<int>(std::lround(p.y + p.height - screenPoint.y * p.height / static_cast<float>(w.screenH())));
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(w.sdl);
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    e = SDL_Event{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(w.sdl);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
}

}  // namespace window
