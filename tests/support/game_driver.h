#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/dialog.h"
#include "standin/engine.h"
#include "standin/log_book.h"
#include "standin/server/server.h"

namespace brek::desktop {
class painter;
}

namespace brek::test {

using standin::device_kind;

struct game_setup {
  device_kind device = device_kind::phone;
  std::string farm = "grown";
  std::uint64_t seed = 1;
  // Changes the books before the engine starts.
  std::function<void(standin::server&)> prepare;
  // Otherwise an intro movie that never ends keeps the tutorial's lessons from starting.
  bool lessons = false;
};

const standin::content& bundle_content();

// Starts the real game layer on the stand-in and acts as a player does. A path is tags joined by "/", each
// one searched inside the one before. What a player could not do raises an error that says why.
class game_driver {
 public:
  static constexpr milliseconds frame = 20ms;

  // Returns when the farm has loaded.
  explicit game_driver(game_setup setup = {});
  ~game_driver();

  // Tears the engine and the game layer down and starts them again over the same server.
  void restart();

  void step();
  // Called after every frame, for a test that watches the screen change.
  std::function<void()> after_step;
  void run_for(seconds time);
  void run_until(const std::function<bool()>& condition, std::string_view what, seconds limit = 120s);
  // Until the server has answered everything and the loader is done.
  void settle();

  // Each touch takes a frame. A tap on a path fails unless that widget is what the finger hits.
  void tap(std::string_view path);
  void tap_at(screen_point point);
  // Taps a corner of the screen that the widget leaves free, as a player taps beside a window.
  void tap_beside(std::string_view path);
  void press(screen_point point);
  void move(screen_point point);
  void release(screen_point point);
  void drag(screen_point from, screen_point to);
  // The point at which a finger hits the widget.
  screen_point reach(std::string_view path);
  // Brings the first object of a type into view and taps it.
  void tap_object(std::string_view type_name);
  // Brings a field position into view and taps it.
  void tap_world(world_position position);
  // The desktop's Escape key.
  void press_escape();
  void type_text(std::string_view text);
  void press_backspace(int times = 1);
  void hide_keyboard();

  // None when there is no such widget. A shown one is preferred to a hidden one, and a newer dialog to an
  // older.
  ref<widget> find(std::string_view path);
  widget& at(std::string_view path);
  bool shown(std::string_view path);
  std::string caption(std::string_view path) { return at(path).caption(); }
  std::string texture(std::string_view path) { return at(path).texture_name(); }
  int open_dialog_count();

  services& engine() { return engine_->game_services(); }
  standin::server& server() { return server_; }
  standin::log_book& log() { return log_; }
  template <class Part>
  Part& get() {
    return engine_->get<Part>();
  }
  bool is_tablet() const { return device_.info.is_tablet; }

  // The player's books: an item, or "coins", "gold" or "exp".
  int count(std::string_view type_name) { return server_.home().count(type_name); }
  void set_count(const std::string& type_name, int units);
  int type_id(std::string_view type_name) { return server_.data().find_type(type_name)->info.type_id; }

  // Takes the error lines that contain `text` out of the log; answers whether there was one.
  bool take_error(std::string_view text);
  // Error lines, held rewards, and the missing texts and pictures that were met on the way.
  std::vector<std::string> problems();

  // Checks what is on screen. With BREK_GALLERY set to a folder, also writes it there as <name>_<device>.png.
  void picture(std::string_view name);

 private:
  void start();
  void inspect_screen();

  bool lessons_;
  standin::device_profile device_;
  std::unique_ptr<desktop::painter> painter_;
  standin::server server_;
  standin::log_book log_;
  std::vector<std::string> errors_;
  std::vector<std::string> flaws_;
  std::unique_ptr<standin::engine> engine_;
};

}  // namespace brek::test
