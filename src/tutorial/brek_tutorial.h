#pragma once

#include <optional>

#include "core/game_controller.h"
#include "engine/tutorial_hooks.h"
#include "tutorial/lesson.h"
#include "tutorial/tutorial.h"

namespace brek {

// The stage runner: it picks the lesson from the stage table, runs it, and answers the engine for it. It
// stores nothing, but works its row out again after every restart and field reset.
class brek_tutorial : public tick_actor, public tutorial_hooks {
 public:
  brek_tutorial(ui_utils& ui, field_actors actors, lesson_table modules)
      : lessons(std::move(modules)), ctx(ui, actors) {}

  void process() override;
  void reset() override;

  bool on_quest_event(std::string_view name, int count) override;
  bool is_action_allowed(const field_object* object, qvn_action action) const override;
  bool is_npc_action_allowed(const brek_npc_interactive_object* npc) const override;
  bool is_bubble_element_allowed(std::string_view tag, std::string_view object_type) const override;
  bool has_enabled_cells() const override { return !active_ || !get_enabled_cells().empty(); }
  std::span<const cell_rect> get_enabled_cells() const override { return ctx.gating.enabled_cell_rects; }
  bool need_hold() const override { return ctx.gating.hold_widget; }
  bool is_active() const override { return active_ && !ctx.paused; }
  bool check_start() const override { return false; }
  void hide_npc_dialog() override { ctx.speech.set_visible(false); }
  void unhide_npc_dialog() override { ctx.speech.set_visible(true); }

  // The row that runs or is waited on: none until it is chosen, and past the table when all are done.
  std::optional<int> active_stage() const { return active_stage_; }

  lesson_table lessons;
  tutorial ctx;

 private:
  bool is_skipped(int row) const;
  bool can_start(int row) const;
  void start(int row);
  task<> run(int row, bool activates);
  task<> prepare_screen(const lesson& module, bool activates);
  void check_next(int finished_row);
  void close_before(int row);
  void close_all(bool need_remove_npc);
  void take_down_guidance();

  std::optional<int> active_stage_;
  bool started_ = false;  // A lesson has been started and has not come to its end.
  bool active_ = false;   // Also between two lessons that follow each other at once.
  bool can_reset_ = true;
};

}  // namespace brek
