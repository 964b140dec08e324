/*
 * Opens an SDL window and runs the game loop in it: handle the waiting events, step the game by
 * the time that has passed, paint, copy the picture to the window and sleep out the rest of the
 * frame. Input goes to the screen that the engine holds, before the step that follows it. A quit
 * event ends the loop before another step.
 */
#include "desktop/game_window.h"

#include <SDL.h>

#include <algorithm>

#include "desktop/c_handle.h"
#include "standin/windows/edit_node.h"
#include "standin/windows/escape_key.h"
#include "standin/windows/screen.h"

namespace brek::desktop {
namespace {

constexpr milliseconds frame_time = 16ms;
constexpr milliseconds longest_step = 100ms;

template <class T>
T* checked(T* made) {
  // Belongs right after the SDL call, because SDL_GetError tells of the latest failure.
  if (!made) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  return made;
}

class video {
 public:
  video() {
    // SDL falls back to drivers that show nothing.
    const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "dummy";
    if (driver != "dummy" && driver != "offscreen") return;
    // A constructor that throws gets no destructor call, so SDL has to be shut down here.
    SDL_Quit();
    throw std::runtime_error("there is no display; --screenshot FILE needs none");
  }
  video(const video&) = delete;
  video& operator=(const video&) = delete;
  ~video() { SDL_Quit(); }
};

class game_window {
 public:
  game_window(standin::engine& game, painter& picture)
      : game_(game),
        screen_(game.get<standin::screen>()),
        painter_(picture),
        window_(checked(SDL_CreateWindow("Brek", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         picture.width(), picture.height(), 0))) {}

  void run() {
    for (milliseconds last = now(); handle_events();) {
      const milliseconds start = now();
      // The exchange returns the previous start and stores this one. After a stall of 3 seconds
      // the game moves on by 100 ms, and a step is never shorter than 1 ms.
      game_.step(std::clamp(start - std::exchange(last, start), 1ms, longest_step));
      present();
      // A frame that took 10 ms sleeps for 6; one that took longer than 16 does not wait.
      SDL_Delay(static_cast<Uint32>(std::max(frame_time - (now() - start), 0ms).count()));
    }
  }

 private:
  static milliseconds now() { return milliseconds(SDL_GetTicks64()); }

  bool handle_events() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return false;
      handle_mouse(event);
      // Escape is handled apart even while a text box has the focus, so the box never gets that
      // key press.
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE)
        standin::press_escape(screen_);
      else if (screen_.focus)
        handle_keyboard(event, *screen_.focus);
    }
    return true;
  }

  void handle_mouse(const SDL_Event& event) {
    auto& touch = screen_.touch();
    const auto is_left = [&](Uint32 type) {
      // SDL_Event is a union, so the button is read only once the type matches.
      return event.type == type && event.button.button == SDL_BUTTON_LEFT;
    };
    if (is_left(SDL_MOUSEBUTTONDOWN)) touch.press(point_of(event.button.x, event.button.y));
    if (is_left(SDL_MOUSEBUTTONUP)) touch.release(point_of(event.button.x, event.button.y));
    if (event.type == SDL_MOUSEMOTION) touch.move(point_of(event.motion.x, event.motion.y));
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) touch.leave();
    if (event.type == SDL_MOUSEWHEEL) turn_wheel(event.wheel.y);
  }

  static void handle_keyboard(const SDL_Event& event, standin::edit_node& box) {
    // Characters come as text events, in UTF-8 and with the keyboard layout applied; key presses
    // serve only to erase and to finish.
    if (event.type == SDL_TEXTINPUT) box.type(event.text.text);
    if (event.type != SDL_KEYDOWN) return;
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_BACKSPACE) box.erase_last();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) box.hide_keyboard();
  }

  void turn_wheel(int notches) {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    screen_.turn_wheel(point_of(x, y), notches);
  }

  screen_point point_of(int x, int y) const {
    const double scale = screen_.device().pixels_per_point;
    // Window pixels count down from the top, points up from the bottom. In a picture 600 pixels
    // high at 2 pixels per point, pixel (100, 500) is the point (50, 50).
    return {x / scale, (painter_.height() - y) / scale};
  }

  void present() {
    painter_.paint(screen_);
    // SDL owns this surface, so it is not freed here.
    SDL_Surface* target = checked(SDL_GetWindowSurface(window_.get()));
    // Converts to the window's own pixel format, and only where the two sizes overlap, which keeps
    // the copy inside both buffers.
    SDL_ConvertPixels(std::min(painter_.width(), target->w), std::min(painter_.height(), target->h),
                      SDL_PIXELFORMAT_RGB888, painter_.pixels(), painter_.bytes_per_row(),
                      target->format->format, target->pixels, target->pitch);
    SDL_UpdateWindowSurface(window_.get());
  }

  standin::engine& game_;
  standin::screen& screen_;
  painter& painter_;
  // Has to stay above window_: SDL starts before the window is made, and the window is destroyed
  // before SDL_Quit.
  video video_;
  c_handle<SDL_Window, SDL_DestroyWindow> window_;
};

}  // namespace

void run_in_window(standin::engine& game, painter& picture) {
  // The picture is painted on the processor, so a GL context would only cost memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  game_window(game, picture).run();
}

}  // namespace brek::desktop
