#pragma once

#include <deque>
#include <optional>

#include "engine/loading.h"
#include "standin/scene/field_mirror.h"
#include "standin/windows/layout_factory.h"

namespace brek::standin {

// Runs the loading tasks behind the screen "background_loader", and ends by putting a farm on view.
class farm_loader : public part, public loading_queue, public progress_window {
 public:
  farm_loader(server& host, field_mirror& field, screen& windows, layout_factory& layouts, game_host& game)
      : server_(host), field_(field), screen_(windows), layouts_(layouts), game_(game) {}

  // During a load this only changes where it leads.
  void load(std::string_view owner_id);
  bool is_active() const { return destination_.has_value(); }
  // Runs after the field's reset, when the new farm is on view and before its objects are announced.
  void on_farm_shown(callback listener) { listeners_.push_back(std::move(listener)); }

  void add_scripting_task(std::unique_ptr<loading_task> task) override { tasks_.push_back(std::move(task)); }
  void add_field_task() override;
  void set_progress_text(std::string_view text) override;
  void set_progress(double fraction) override;

  void update(milliseconds elapsed) override;

 private:
  class field_task;

  void show_destination();

  server& server_;
  field_mirror& field_;
  screen& screen_;
  layout_factory& layouts_;
  game_host& game_;
  std::vector<callback> listeners_;
  std::optional<std::string> destination_;
  std::deque<std::unique_ptr<loading_task>> tasks_;
  bool front_started_ = false;
  ref<widget> cover_;
};

}  // namespace brek::standin
