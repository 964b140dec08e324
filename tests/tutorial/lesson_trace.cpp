/*
 * Turns the state of a running game into lines of text that a test can compare. The constructor
 * prepares the tables that lead from a shown text to its key and from a camera's end position to a
 * flight's name. After that, look() compares the game with what it remembered from the last call
 * and appends the differences to `lines`. A state that comes and goes between two calls leaves no
 * line, but the sightings are a running record, read on from a remembered count. kind_of goes the
 * other way, from a finished line to its kind.
 */
#include "tutorial/lesson_trace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/concat.h"
#include "standin/resources/localization.h"
#include "standin/scene/camera.h"
#include "standin/scene/field_input.h"
#include "standin/server/order_book.h"
#include "standin/windows/screen.h"

namespace brek::test {
namespace {

const std::map<std::string_view, std::string_view, std::less<>> kind_by_first_word{
    {"speech", kind::speech},  {"bubble", kind::bubble},   {"open", kind::window}, {"close", kind::window},
    {"hud", kind::hud},        {"friends", kind::friends}, {"board", kind::board}, {"flight", kind::flight},
    {"show", kind::character}, {"hide", kind::character},  {"walk", kind::walk},   {"jump", kind::walk},
    {"play", kind::play},      {"tap", kind::stroke},      {"drag", kind::stroke}, {"arrow", kind::arrow},
    {"sound", kind::sound}};

std::string tenths(seconds time) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", time.count());
  return text;
}

bool is_bubble_saying(const standin::node& each, std::string_view text) {
  if (each.tag() != "ui_tutorial_npc_bubble") return false;
  const auto label = each.find_child("description_text_label");
  return label && label->caption() == text;
}

// The tail that the shown bubble with this text hangs, as " tail left" for its "tr_left".
std::string tail_of(const standin::node& from, std::string_view text) {
  // Searches depth first and skips a hidden node with all that is under it. In the bubble itself
  // the first visible "tr_" child decides: "tr_bottom_left" becomes "tr bottom left", and from its
  // third character on gives " tail bottom left". Without such a child the result is empty and the
  // line ends at its text.
  for (const auto& child : from.children()) {
    const standin::node& each = *child;
    if (!each.is_shown()) continue;
    if (!is_bubble_saying(each, text)) {
      if (auto found = tail_of(each, text); !found.empty()) return found;
      continue;
    }
    for (const auto& part : each.children()) {
      std::string tag = part->tag();
      if (!part->visible() || !tag.starts_with("tr_")) continue;
      std::ranges::replace(tag, '_', ' ');
      return concat(" tail", tag.substr(2));
    }
  }
  return {};
}

}  // namespace

std::string_view kind_of(std::string_view line) {
  // Has to come before the lookup, where the first word alone would make "bubble sheriff gone" a
  // plain bubble. An unnamed text that ends in "gone" is not mistaken for it, as key_of puts a
  // quote after it.
  if (line.starts_with("bubble ") && line.ends_with(" gone")) return kind::bubble_gone;
  const auto found = kind_by_first_word.find(line.substr(0, line.find(' ')));
  if (found == kind_by_first_word.end()) throw std::logic_error(concat("a line of no kind: ", line));
  return found->second;
}

lesson_trace::lesson_trace(game_driver& game, const std::vector<std::string>& keys,
                           const std::vector<std::string>& flights)
    : game_(game) {
  auto& strings = game.get<standin::localization>();
  for (const auto& key : keys) names_.push_back({strings.load(key), key});
  for (const auto& name : flights) {
    const auto file = concat(name, game.is_tablet() ? "_tablet" : "", ".json");
    // Each leg overwrites the position and the zoom, so the last one's stay, while the times add
    // up: legs of 1.5 s and 2 s make 3.5 s. The name is kept without "_tablet", so one expected
    // line serves both devices.
    flight_end end{.name = name};
    for (const auto& leg : bundle_content().bundle().read_json(file).items()) {
      end.at = leg["at"].position();
      end.zoom = leg["zoom"].number();
      end.time += leg["seconds"].duration();
    }
    flights_.push_back(end);
  }
}

void lesson_trace::look() {
  flight();
  note(board_in_tutor_, game_.server().get<standin::order_book>().delivers_at_once, "board in tutor",
       "board as usual");
  // Here true means hidden. The remembered state starts as false, so a HUD that is already hidden
  // at the first look gets its line.
  note(hud_, !game_.shown("ui_main"), "hud hidden", "hud shown");
  const auto& record = game_.get<standin::sightings>();
  for (const auto& each : record.since(sightings_read_)) lines.push_back(seen(each));
  sightings_read_ = record.count();
  speech();
  for (auto& [tag, open] : windows_) note(open, game_.shown(tag), "open " + tag, "close " + tag);
  const auto button = game_.find("button_friends");
  note(blinks_, button && standin::node_of(*button).blinks, "friends blink", "friends still");
}

void lesson_trace::note(bool& was, bool is, const std::string& on, const std::string& off) {
  if (is != was) lines.push_back(is ? on : off);
  was = is;
}

// The text, and the portrait that says it.
void lesson_trace::speech() {
  constexpr auto window = "ui_tutorial_npc_dialog";
  const auto text = game_.find(concat(window, "/content_area/text"));
  const std::string is = game_.shown(window) && text ? text->caption() : "";
  // A text that stays is written once. Closing the window resets speech_ to empty without a line,
  // so the same text said again afterwards is written again.
  if (is == speech_) return;
  speech_ = is;
  if (is.empty()) return;
  const auto portrait = game_.find(concat(window, "/person_image"));
  lines.push_back(concat("speech ", key_of(is), " by ", portrait ? portrait->texture_name() : "nobody"));
}

std::string lesson_trace::key_of(std::string_view text) const {
  const auto named = std::ranges::find(names_, text, &named_text::text);
  return named == names_.end() ? concat("\"", text, "\"") : named->key;
}

void lesson_trace::flight() {
  const bool flies = !game_.engine().guidance().is_camera_animation_finished();
  const seconds now = game_.server().now();
  // Needs the old flying_, so it comes before the exchange below. Seen flying first at 10.0 s and
  // at rest at 12.5 s, the flight took 2.5 s. Two flights with no look at rest between them count
  // as one.
  if (flies && !flying_) took_off_ = now;
  if (std::exchange(flying_, flies) && !flies) lines.push_back("flight " + flight_name(now - took_off_));
}

std::string lesson_trace::flight_name(seconds took) {
  const standin::camera_pose& pose = game_.get<standin::camera>().pose();
  const auto is_this = [&](const flight_end& each) {
    // The time tells apart flights that end in the same view. It is measured from look to look,
    // hence the wider margin: a flight of 2.5 s is still known at 2.53 s, but not at 2.6 s.
    return std::hypot(each.at.x - pose.target.x, each.at.y - pose.target.y) < 0.01 &&
           std::abs(each.zoom - pose.zoom) < 0.01 && std::abs((each.time - took).count()) <= 0.05;
  };
  const auto named = std::ranges::find_if(flights_, is_this);
  if (named != flights_.end()) return named->name;
  return concat("to ", std::to_string(pose.target.x), ",", std::to_string(pose.target.y));
}

std::string lesson_trace::seen(const standin::sighting& each) const {
  if (each.drawn) return stroke_line(*each.drawn, each.line);
  const std::string_view line = each.line;
  if (line.starts_with("arrow over")) return std::string(line.substr(0, line.find(" from ")));
  if (!line.starts_with("bubble ")) return each.line;
  // The NPC's name starts at 7, after "bubble ", and must hold no space. In "bubble sheriff Howdy
  // there" the next space is at 14, so the text starts at 15 and may hold spaces itself.
  const auto text = line.find(' ', 7) + 1;
  const std::string_view said = line.substr(text);
  if (said == "gone") return each.line;
  return concat(line.substr(0, text), key_of(said),
                tail_of(*game_.get<standin::screen>().desktop().parent_node(), said));
}

bool lesson_trace::is_corner_of_touched(screen_point from, screen_point touch) const {
  const field_object* touched = game_.get<standin::field_input>().object_at(touch);
  // Asks what lies there at the time of the look, not when the stroke was made.
  if (!touched) return false;
  const rectangle area = game_.engine().scene_view().get_screen_rect(*touched);
  return std::hypot(from.x - area.x, from.y - area.top()) < 1;
}

// The sides of a touch from which the demonstrations bring the hand in.
std::string lesson_trace::stroke_line(const standin::stroke& drawn, std::string_view line_of_stroke) const {
  const screen_point touch = drawn.path.front(), lift = drawn.path.back();
  const bool tap = std::hypot(lift.x - touch.x, lift.y - touch.y) < 1;
  std::string line =
      tap ? concat("tap ", drawn.touched) : concat("drag ", drawn.touched, " to ", drawn.lifted);
  if (drawn.from) {
    // The offsets below are for the phone and double on the tablet: a hand that starts 400 right
    // of and 200 above its touch is "from top right" there. An offset that fits neither these nor
    // the corner is written out in rounded numbers.
    const double far = game_.is_tablet() ? 2 : 1;
    const screen_point off = *drawn.from - touch;
    const auto is = [&](double x, double y) { return std::hypot(off.x - x * far, off.y - y * far) < 1; };
    line += is(200, 100)     ? " from top right"
            : is(-200, 100)  ? " from top left"
            : is(-200, -100) ? " from bottom left"
            : is_corner_of_touched(*drawn.from, touch)
                ? " from its top left corner"
                : concat(" from ", std::lround(off.x), ",", std::lround(off.y), " away");
  }
  if (!tap) line += concat(" over ", tenths(drawn.held), " s");
  if (!drawn.hand_seen) line += " by a hidden hand";
  // Copied from the reported line as it stands, with its leading space and all that follows, so it
  // has to be added last.
  const auto fading = line_of_stroke.find(" fading");
  return fading == std::string_view::npos ? line : concat(line, line_of_stroke.substr(fading));
}

}  // namespace brek::test
