/*
 * Gives the field tests a player on a prepared farm, with helpers that turn field objects into
 * screen points and carry tools over them. The server's reports are passed on to the quest
 * service, and the tests count the resulting events in the journal. A strict_lesson is at hand but
 * takes effect only after obey. Screen points depend on the camera, so look_at comes before center
 * or a path.
 */
#pragma once

#include "engine/field_tools.h"
#include "engine/quests.h"
#include "standin/journal.h"
#include "standin/scene/field_input.h"
#include "standin/windows/engine_dialogs.h"
#include "support/game_test.h"

namespace brek::test {

// Permissions that a test sets as a lesson would.
struct strict_lesson : tutorial_hooks {
  bool on_quest_event(std::string_view, int) override { return false; }
  bool is_action_allowed(const field_object* object, qvn_action action) const override {
    // An unset state matches any state, as the object's own is then compared with itself. An empty
    // set of actions refuses everything.
    return object->type == type && actions.contains(action) && object->state == state.value_or(object->state);
  }
  bool is_npc_action_allowed(const brek_npc_interactive_object*) const override { return false; }
  bool is_bubble_element_allowed(std::string_view tag, std::string_view item) const override {
    // The tag "multi_button" and the item "clover_seed" are looked up as
    // "multi_button#clover_seed".
    return elements.contains(std::string(tag) + "#" + std::string(item));
  }
  bool has_enabled_cells() const override { return !cells.empty(); }
  std::span<const cell_rect> get_enabled_cells() const override { return cells; }
  bool need_hold() const override { return false; }
  bool is_active() const override { return true; }
  bool check_start() const override { return false; }
  void hide_npc_dialog() override {}
  void unhide_npc_dialog() override {}

  std::string type;
  std::set<qvn_action> actions;
  std::optional<qvn_object_state> state;
  std::set<std::string> elements;
  std::vector<cell_rect> cells;
};

// A player at work on a farm, with no real lesson in the way.
class farm_player : public device_test {
 protected:
  explicit farm_player(std::string farm) : device_test({.farm = std::move(farm), .prepare = finish_ruins}) {
    game.get<standin::engine_dialogs>().intro_movie_playing = true;
    game.server().on_report =
        std::bind_front(&quest_service::fire_quest_event, &game.engine().quests_processor());
  }

  // Only the address is kept, so the hooks must outlive their use by the game.
  void obey(tutorial_hooks& hooks) { game.get<standin::tutorial_gate>().tutorial = &hooks; }
  void look_at(world_position target) { view().jump_to({target, 1.1}); }
  standin::camera& view() { return game.get<standin::camera>(); }
  field_tools& tools() { return game.engine().tools(); }
  // Counts entries with the number 1 only: "cow:feed" looks for "cow:feed 1".
  int events(const std::string& name) { return journal().quest_events.count(name + " 1"); }

  // The objects are copies and do not follow the game, so call this again after a change.
  std::vector<field_object> objects(std::string_view type, std::optional<qvn_object_state> state = {}) {
    std::vector<field_object> found;
    for (const field_object& each : game.engine().field().get_objects_by_type_name(type)) {
      if (each.state == state.value_or(each.state)) found.push_back(each);
    }
    return found;
  }

  screen_point center(const field_object& object) { return view().get_screen_rect(object).center(); }

  // Takes the bubble's first tool, and carries it along `path` with one jump to each point.
  void sweep(const std::string& bubble, const std::vector<screen_point>& path) {
    // The bubble must already be open, and the path must hold at least one point, since the tool
    // is let go at the last.
    game.press(game.reach("tool_bubble/" + bubble + "/ui_fan_item_0"));
    for (const screen_point point : path) game.move(point);
    game.release(path.back());
    wait_for_answers();
  }

  void wait_for_answers() { game.run_for(0.3s); }

  strict_lesson lesson;

 private:
  // A ruin would start its lesson.
  static void finish_ruins(standin::server& host) {
    // A "barn_buildsite" becomes a "barn" in place; a farm without that ruin is left as it is.
    for (const std::string type : {"big_family_house", "barn", "silo"}) {
      if (auto* ruin = host.home().first_of_type(type + "_buildsite"))
        ruin->type = host.data().find_type(type);
    }
  }
};

}  // namespace brek::test
