#pragma once

#include <string>
#include <vector>

#include "standin/sightings.h"
#include "support/game_driver.h"

namespace brek::test {

// The kinds of line of a trace, by the words that begin them.
namespace kind {
inline constexpr std::string_view speech = "speech";            // speech KEY by PORTRAIT
inline constexpr std::string_view bubble = "bubble";            // bubble NPC KEY tail SIDE
inline constexpr std::string_view bubble_gone = "bubble gone";  // bubble NPC gone
inline constexpr std::string_view window = "window";            // open TAG, close TAG
inline constexpr std::string_view hud = "hud";                  // hud hidden, hud shown
inline constexpr std::string_view friends = "friends";          // friends blink, friends still
inline constexpr std::string_view board = "board";              // board in tutor, board as usual
inline constexpr std::string_view flight = "flight";            // flight NAME
inline constexpr std::string_view character = "character";  // show NAME [SUB-MODEL], hide NAME [SUB-MODEL]
inline constexpr std::string_view walk = "walk";            // walk NAME FILE [back], jump NAME FILE end|start
inline constexpr std::string_view play = "play";            // play NAME [SUB-MODEL] ANIMATION [loop]
inline constexpr std::string_view stroke = "stroke";        // tap TARGET ..., drag TARGET to TARGET ...
inline constexpr std::string_view arrow = "arrow";          // arrow over TARGET, arrow gone
inline constexpr std::string_view sound = "sound";          // sound NAME
}  // namespace kind

std::string_view kind_of(std::string_view line);

// What a player sees of a lesson, one line for each change. Speech and windows, the HUD's lock, the friends
// button's blinking, the server's orders board (which delivers at once in its tutor mode) and the camera's
// flights are looked at once a frame; the rest is what the engine's objects report (`standin::sightings`),
// with texts named by their keys and the cursor's and the arrow's points by what lies under them.
//
// - A flight is named by the file whose last leg ends where the camera looks, in as long as the flight took.
// - A text is named by its key where it is one of `keys`, otherwise quoted.
// - A speech's text is followed by "by PORTRAIT", the model that says it.
// - A bubble's text is followed by the tail that it hangs: "tail left", "tail right", "tail bottom left" or
//   "tail bottom right".
// - A stroke reads "tap TARGET" or "drag TARGET to TARGET", then "from top right" (or "top left", "bottom
//   left") where the hand flew in from that side of its touch as far as the demonstrations place it, or
//   "from its top left corner" where it flew in from that corner of the field object that it touches, and
//   "fading A>B" with the trail's opacity when it began and when it had faded or gone, ">P>" between where
//   it rose to P on the way, and "in T s" with how long it took from its highest to its last, to a tenth.
//   A drag adds "over T s" with how long it touched, to a tenth, and a stroke that the hand made out of
//   sight all the time that it touched adds "by a hidden hand"; both come before the fading.
// - A target is what the engine saw under the touch and the lift (`sightings::what_is_at`), and the arrow is
//   "over" what lies at the point that it marks.
//
// What changes within one frame comes in this order: the flight's end, the board and the HUD, what the
// objects reported, then the speech, the windows and the blinking.
class lesson_trace {
 public:
  lesson_trace(game_driver& game, const std::vector<std::string>& keys,
               const std::vector<std::string>& flights);

  // Once a frame.
  void look();

  std::vector<std::string> lines;

 private:
  struct named_text {
    std::string text, key;
  };
  struct flight_end {
    world_position at;
    double zoom;
    seconds time;
    std::string name;
  };

  void note(bool& was, bool is, const std::string& on, const std::string& off);
  void speech();
  void flight();
  std::string flight_name(seconds took);
  std::string key_of(std::string_view text) const;
  std::string seen(const standin::sighting& each) const;
  // Whether `from` is the top left corner of the field object under `touch`.
  bool is_corner_of_touched(screen_point from, screen_point touch) const;
  std::string stroke_line(const standin::stroke& drawn, std::string_view line_of_stroke) const;

  game_driver& game_;
  std::vector<named_text> names_;
  std::vector<flight_end> flights_;
  long sightings_read_ = 0;  // From the engine's start.
  bool flying_ = false;
  seconds took_off_{};
  bool hud_ = false;
  bool blinks_ = false;
  bool board_in_tutor_ = false;
  std::string speech_;
  std::vector<std::pair<std::string, bool>> windows_{{"ui_name_your_farm", false},
                                                     {"ui_friends_panel", false},
                                                     {"ui_market", false},
                                                     {"ui_orders", false},
                                                     {"ui_mailbox_dlg", false},
                                                     {"ui_person_order", false},
                                                     {"ui_barn_silo_tabwidget", false},
                                                     {"ui_main_hunter", false}};
};

}  // namespace brek::test
