#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "standin/journal.h"
#include "standin/scene/animated_model.h"
#include "standin/scene/field_painter.h"
#include "standin/scene/route.h"
#include "standin/sightings.h"

namespace brek::standin {

// What the objects on the field draw on.
struct scene_context {
  model_library& models;
  screen& windows;
  const camera& view;
  const field_painter& painter;
  journal& records;
  sightings& seen;
};

inline rectangle bounds_of(rectangle a, rectangle b) {
  const screen_point corner{std::min(a.x, b.x), std::min(a.y, b.y)};
  return {corner.x, corner.y, std::max(a.right(), b.right()) - corner.x,
          std::max(a.top(), b.top()) - corner.y};
}

// An actor's body. Its time passes only while it is on the field, or when it is forced.
class scene_object : public virtual brek3d_interactive_object {
 public:
  explicit scene_object(const scene_context& scene) : scene_(scene) {}

  void set_name(std::string_view name) override { name_ = name; }
  // What the player knows it by: its name, or else the resource of its body.
  std::string_view label() const { return name_.empty() ? body_model() : std::string_view(name_); }
  void add_model(std::string_view name, std::string_view resource) override;
  // Skins are never shared here, so every sub-model is a copy of its own.
  void add_model_explicit_copy(std::string_view name, std::string_view resource) override {
    add_model(name, resource);
  }
  ref<sub_model> get_model(std::string_view name) const override;
  void set_model_skin(std::string_view name, std::string_view slot, std::string_view texture) override;
  void set_model_transform(std::string_view name, world_position translation) override;
  void set_model_placeholder(std::string_view parent, std::string_view child,
                             std::string_view placeholder) override;
  void set_model_visible(std::string_view name, bool visible) override;
  bool is_model_visible(std::string_view name) const override;
  void set_visible(bool visible) override {
    visible_ = visible;
    report_sight();
  }

  world_position get_world_position() const override { return pose_; }
  void set_transform(world_position pose) override { pose_ = pose; }
  world_position get_world_position_for_placeholder(std::string_view model,
                                                    std::string_view placeholder) const override;
  // That of the body, which is the first sub-model.
  rectangle get_screen_rect() const override;

  void add_animation_wait_task(std::string_view model, world_position pose) override;
  void add_wait_time_task(milliseconds time, world_position pose) override;
  void add_spline_task(const qvn_3d_spline& path) override;
  void start() override;
  void reset() override;
  void force(seconds time) override;

  void set_complete_callback(callback on_complete) override { on_complete_ = std::move(on_complete); }
  void set_loaded_callback(callback on_loaded) override { on_loaded_ = std::move(on_loaded); }
  void set_click_callback(callback on_click) override { on_click_ = std::move(on_click); }
  const callback& get_click_callback() const override { return on_click_; }
  screen_point get_click_point() const override { return click_point_; }
  void play_sound(std::string_view name) override { scene_.records.play_sound(name); }

  virtual void update(milliseconds elapsed);
  // Last words of what goes out of sight with it, such as a bubble.
  virtual void leaves_sight() {}
  void put_on_field();
  void close();
  void click(screen_point point);
  void add_sprites(std::vector<sprite>& sprites) const;

  // By its name, or by the resource of its body.
  bool is_called(std::string_view name) const;
  // The resource of the first sub-model; empty without one.
  std::string_view body_model() const;
  // The type whose model its body is, such as the wagon for "wagon_1"; none for a body of no type's model.
  const object_type* type() const;
  bool is_visible() const { return visible_; }
  animated_model* find_model(std::string_view name) const;
  // The middle of the body's first piece, wherever its animation has taken it.
  world_position body_position() const;

  bool on_field() const { return on_field_; }

 protected:
  // While it stands on the field, as the player sees it.
  void report(std::string_view line) const;
  void report_part(animated_model& part) const;
  // Stands at a point of the route for a frame.
  void add_jump_task(const route& path, double distance, std::string_view end);

  const scene_context& scene_;

 private:
  struct task {
    world_position pose;
    std::optional<route> path;
    std::string model;  // The sub-model whose animation is waited for, instead of `length`.
    seconds length{};
    seconds elapsed{};
    std::optional<int> ends_before;
    std::string sighting;  // Reported when it begins.
  };

  void advance(seconds time);
  void take_pose(task& current);
  // The body and the sub-models that hang on it come and go as they are shown or hidden.
  void report_sight();
  bool is_done(const task& current) const;

  const animated_model* parent_of(const animated_model& child) const;
  bool is_shown(const animated_model& shown) const;
  world_position origin_of(const animated_model& placed) const;
  void add_sprites_of(const animated_model& shown, std::vector<sprite>& sprites) const;

  std::string name_;
  std::vector<std::shared_ptr<animated_model>> models_;
  world_position pose_;
  world_position heading_;
  bool visible_ = true;
  bool loaded_ = false;
  bool on_field_ = false;
  bool seen_ = false;
  bool seen_before_ = false;

  std::deque<task> tasks_;
  bool running_ = false;
  bool advancing_ = false;
  seconds time_to_run_{};

  callback on_complete_;
  callback on_loaded_;
  callback on_click_;
  screen_point click_point_;
};

}  // namespace brek::standin
