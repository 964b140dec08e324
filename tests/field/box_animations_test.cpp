#include "field/railroad/box_animations.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/concat.h"

namespace brek::test {
namespace {

using ::testing::UnorderedElementsAreArray;

std::string point(screen_point at) {
  std::ostringstream text;
  text << "(" << at.x << ", " << at.y << ")";
  return text.str();
}

std::string span(seconds begin, seconds end) {
  std::ostringstream text;
  text << begin.count() << "-" << end.count();
  return text.str();
}

// Which callback an event calls.
struct recorder {
  std::string last;
  callback named(std::string name) {
    return [this, name] { last = name; };
  }
};

// One line for each entry of each track: what a player sees the part do, and when.
std::vector<std::string> timetable(const animation_table& table, recorder& events) {
  std::vector<std::string> lines;
  const auto add = [&](const widget_tracks& part, std::string_view track, const std::string& entry) {
    lines.push_back(concat(part.tag, " ", track, " ", entry));
  };
  for (const widget_tracks& part : table) {
    for (const auto& each : part.visible) {
      std::ostringstream at;
      at << each.begin.count();
      add(part, "visible",
          concat(each.end ? span(each.begin, *each.end) : at.str(), each.visible ? " shown" : " hidden"));
    }
    for (const auto& each : part.position) {
      add(part, "position",
          concat(span(each.begin, each.end), " ", point(each.phone_from), " to ", point(each.phone_to),
                 ", tablet ", point(each.tablet_from), " to ", point(each.tablet_to)));
    }
    const std::pair<std::string_view, const std::vector<value_entry>*> values[] = {
        {"rotation", &part.rotation},
        {"scale", &part.scale},
        {"scale_width", &part.scale_width},
        {"opacity", &part.opacity}};
    for (const auto& [track, entries] : values) {
      for (const auto& each : *entries) {
        std::ostringstream range;
        range << each.from << " to " << each.to;
        add(part, track, concat(span(each.begin, each.end), " ", range.str()));
      }
    }
    for (const auto& each : part.event) {
      std::ostringstream at;
      at << each.begin.count();
      events.last.clear();
      if (each.function) each.function();
      add(part, "event", concat(at.str(), " ", events.last));
    }
  }
  return lines;
}

TEST(box_animations, each_plays_its_parts_on_the_timetable) {
  recorder events;
  const auto closing = [&] { return closing_events{events.named("drop"), events.named("finish")}; };
  const std::pair<animation_table, std::vector<std::string>> cases[] = {
      {get_box_spring_animation(),
       {"whole_box_container scale 0-0.14 1 to 0.84", "whole_box_container scale 0.14-0.28 0.84 to 1",
        "whole_box_container scale 0.28-0.42 1 to 0.92", "whole_box_container scale 0.42-0.56 0.92 to 1"}},
      {get_box_close_animation(closing()),
       {"offer_icon visible 0-0.9 shown", "offer_icon opacity 0-0.9 1 to 0",
        "offer_icon position 0-0.9 (0, 60) to (0, 0), tablet (0, 120) to (0, 0)", "box_cap visible 0.7 shown",
        "box_cap opacity 0.7-1.4 0 to 1",
        "box_cap position 0.7-1.4 (0, 60) to (0, 0), tablet (0, 120) to (0, 0)",
        "box_sheet opacity 1.8-2.1 1 to 0", "box_sheet visible 2.1 hidden",
        "whole_box_container position 1.4-1.6 (0, 0) to (0, -8), tablet (0, 0) to (0, -16)",
        "whole_box_container position 1.6-1.8 (0, -8) to (0, 0), tablet (0, -16) to (0, 0)",
        "whole_box_container event 1.7 drop", "whole_box_container event 1.8 finish"}},
      {get_close_box_help_to_regular(),
       {"help_box opacity 0-1.2 1 to 0", "help_box visible 1.2 hidden",
        "help_box_front_fake opacity 0-1.2 1 to 0", "help_box_front_fake visible 1.2 hidden"}},
      {get_box_help_request_gradient(events.named("finish")),
       {"box_help_mark visible 0.3 shown", "box_help_mark opacity 0.3-1 0.8 to 1",
        "box_help_mark position 0.3-1 (-10, -25) to (0, 0), tablet (-20, -50) to (0, 0)",
        "box_help_mark rotation 0.3-1 -40 to 0", "help_box visible 0 shown", "help_box opacity 0-1.2 0 to 1",
        "help_box_front_fake visible 0 shown", "help_box_front_fake opacity 0-1.2 0 to 1",
        "whole_box_container event 1.2 finish"}},
  };
  for (const auto& [table, expected] : cases) {
    SCOPED_TRACE(&expected - &cases[0].second);
    EXPECT_THAT(timetable(table, events), UnorderedElementsAreArray(expected));
  }
}

TEST(box_animations, a_helped_box_closes_after_its_mark_has_dropped_off) {
  recorder events;
  const std::vector<std::string> without_avatar = {
      "box_help_mark visible 0.7 hidden",
      "box_help_mark opacity 0-0.7 1 to 0.8",
      "box_help_mark position 0-0.7 (0, 0) to (-10, -25), tablet (0, 0) to (-20, -50)",
      "box_help_mark rotation 0-0.7 0 to -40",
      "offer_icon visible 0.7-1.6 shown",
      "offer_icon opacity 0.7-1.6 1 to 0",
      "offer_icon position 0.7-1.6 (0, 60) to (0, 0), tablet (0, 120) to (0, 0)",
      "box_cap visible 1.4 shown",
      "box_cap opacity 1.4-2.1 0 to 1",
      "box_cap position 1.4-2.1 (0, 60) to (0, 0), tablet (0, 120) to (0, 0)",
      "box_sheet opacity 2.5-2.8 1 to 0",
      "box_sheet visible 2.8 hidden",
      "whole_box_container position 2.1-2.3 (0, 0) to (0, -8), tablet (0, 0) to (0, -16)",
      "whole_box_container position 2.3-2.5 (0, -8) to (0, 0), tablet (0, -16) to (0, 0)",
      "whole_box_container event 2.4 drop",
      "whole_box_container event 2.5 finish"};
  std::vector<std::string> with_avatar = without_avatar;
  with_avatar.insert(with_avatar.end(),
                     {"avatar_icon opacity 2.9-3.3 0 to 1", "avatar_icon visible 2.9 shown"});
  for (const bool avatar : {false, true}) {
    const auto table = get_box_close_help_animation({events.named("drop"), events.named("finish")}, avatar);
    EXPECT_THAT(timetable(table, events), UnorderedElementsAreArray(avatar ? with_avatar : without_avatar))
        << avatar;
  }
}

}  // namespace
}  // namespace brek::test
