#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/callback.h"
#include "engine/geometry.h"
#include "engine/ref.h"
#include "engine/time.h"

namespace brek {

class widget;

// One named model of an interactive object. Its animations stand still until it has loaded.
class sub_model : public tracked {
 public:
  virtual bool is_ready() const = 0;
  // Replaces the current animation and those behind it, or queues one behind them. `on_end` runs once the
  // animation has played to its end, so never for one that was replaced.
  virtual void set_animation(std::string_view name, bool loop, callback on_end = {}) = 0;
  virtual void append_animation(std::string_view name, bool loop, callback on_end = {}) = 0;

  virtual seconds get_animation_time() const = 0;
  virtual seconds get_animation_length() const = 0;
  virtual void set_animation_time(seconds time) = 0;
};

// A route through points that are read from XML documents.
class qvn_3d_spline {
 public:
  virtual ~qvn_3d_spline() = default;

  // False for a document that cannot be read.
  virtual bool append_data_stream(std::string_view xml) = 0;
  virtual void reverse() = 0;
  // Makes the route ready to be walked; false when it has no points.
  virtual bool bake() = 0;
};

// An actor's body on the field: sub-models, and one queue of tasks. A pose is a translation.
class brek3d_interactive_object : public tracked {
 public:
  virtual void set_name(std::string_view name) = 0;

  virtual void add_model(std::string_view name, std::string_view resource) = 0;
  // A copy whose textures `set_model_skin` changes alone.
  virtual void add_model_explicit_copy(std::string_view name, std::string_view resource) = 0;
  virtual ref<sub_model> get_model(std::string_view name) const = 0;
  virtual void set_model_skin(std::string_view name, std::string_view slot, std::string_view texture) = 0;
  virtual void set_model_transform(std::string_view name, world_position translation) = 0;
  virtual void set_model_placeholder(std::string_view parent, std::string_view child,
                                     std::string_view placeholder) = 0;
  virtual void set_model_visible(std::string_view name, bool visible) = 0;
  virtual bool is_model_visible(std::string_view name) const = 0;
  virtual void set_visible(bool visible) = 0;

  virtual world_position get_world_position() const = 0;
  virtual void set_transform(world_position pose) = 0;
  virtual world_position get_world_position_for_placeholder(std::string_view model,
                                                            std::string_view placeholder) const = 0;
  virtual rectangle get_screen_rect() const = 0;

  // Waits, in a pose, until a sub-model's animation ends or a time has passed.
  virtual void add_animation_wait_task(std::string_view model, world_position pose) = 0;
  virtual void add_wait_time_task(milliseconds time, world_position pose) = 0;
  virtual void add_spline_task(const qvn_3d_spline& route) = 0;
  virtual void start() = 0;
  // Drops all queued work without completing it.
  virtual void reset() = 0;
  // Runs the queued work and the animations ahead.
  virtual void force(seconds time) = 0;

  // Runs once the queued work is done. Work that it queues runs without another `start`.
  virtual void set_complete_callback(callback on_complete) = 0;
  // Runs when all models have loaded, some frames after the object was put on the field.
  virtual void set_loaded_callback(callback on_loaded) = 0;
  // Runs when the player taps the object. While a lesson runs, the engine first asks whether the player may
  // enter a house of the object's type, which it knows from the model it made the object's body of.
  virtual void set_click_callback(callback on_click) = 0;
  virtual const callback& get_click_callback() const = 0;
  virtual screen_point get_click_point() const = 0;
  virtual void play_sound(std::string_view name) = 0;
};

// A walking character, whose model is the sub-model "main".
class brek_npc_interactive_object : public virtual brek3d_interactive_object {
 public:
  virtual const std::string& npc_type() const = 0;
  // The order bubble over its head.
  virtual void show_bubble(bool shown) = 0;

  // Queued like tasks, so the completion callback follows.
  virtual void go_to_spline_start(std::string_view route_file) = 0;
  virtual void got_to_spline_end(const qvn_3d_spline& route) = 0;

  // Keeps a screen widget beside the point at `offset` from the character, on its left or its right.
  virtual void attach_widget(widget& attached, world_position offset, bool left) = 0;
};

// Makes and owns what the game layer puts on the field. A field reset leaves interactive objects alone.
class scene_factory {
 public:
  virtual ~scene_factory() = default;

  virtual ref<brek3d_interactive_object> create_interactive_object() = 0;
  virtual ref<brek_npc_interactive_object> create_npc_object(std::string_view model,
                                                             std::string_view npc_type) = 0;
  virtual std::unique_ptr<qvn_3d_spline> create_spline() = 0;

  virtual void add_interactive_object(brek3d_interactive_object& object) = 0;
  // Closes the object, which is freed at the end of the frame, whether or not it was added.
  virtual void remove_interactive_object(brek3d_interactive_object& object) = 0;

  // Scenery: repeated pieces, and pieces that stand at most once. It goes with the farm.
  virtual void add_static_object(std::string_view model, world_position position) = 0;
  virtual void add_unique_static_object(std::string_view model, world_position position) = 0;
  virtual void remove_static_objects(std::string_view model) = 0;
  virtual void remove_unique_static_object(std::string_view model) = 0;
};

}  // namespace brek
