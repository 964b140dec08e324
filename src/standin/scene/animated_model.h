#pragma once

#include <deque>
#include <functional>

#include "engine/interactive_object.h"
#include "standin/log_book.h"
#include "standin/resources/model_library.h"

namespace brek::standin {

// A sub-model: a model of the library with its place in the object, its skins and its animations.
class animated_model : public sub_model {
 public:
  animated_model(std::string_view name, std::string_view resource, const model& shape, log_book& log)
      : name(name), resource(resource), shape(shape), log_(log) {}

  bool is_ready() const override { return frames_to_load_ == 0; }
  void set_animation(std::string_view animation, bool loop, callback on_end) override;
  void append_animation(std::string_view animation, bool loop, callback on_end) override;
  seconds get_animation_time() const override { return time_; }
  seconds get_animation_length() const override;
  void set_animation_time(seconds time) override;

  // One frame's worth of loading.
  void load() { frames_to_load_ -= is_ready() ? 0 : 1; }
  void advance(seconds time);
  void close() { mark_closed(); }

  // The name of the current animation; empty for none.
  std::string_view animation() const { return clips_.empty() ? std::string_view() : clips_.front().name; }
  bool is_playing() const { return !clips_.empty() && !clips_.front().ended; }
  // How often an animation has reached its end, loops included.
  int end_count() const { return end_count_; }
  // How the animation has moved and scaled the model, and which way it is moving it.
  world_position offset() const;
  double scale() const;
  world_position heading() const { return heading_; }
  const std::string& picture_of(const model_piece& piece) const;

  const std::string name;
  const std::string resource;
  const model& shape;
  world_position translation;
  std::string parent;  // The sub-model at whose `placeholder` this one is attached; empty for none.
  std::string placeholder;
  bool visible = true;
  bool seen_visible = true;  // As the player last saw it.
  by_name<std::string> skins;
  // Told of each animation that it begins to show.
  std::function<void(std::string_view animation, bool loop)> on_play;

 private:
  struct clip {
    std::string name;
    const model_animation* keys;
    bool loop;
    callback on_end;
    bool ended = false;
  };

  void add_clip(std::string_view animation, bool loop, callback on_end, bool seen_to_start);
  void end_clip();
  void report_front() const;

  log_book& log_;
  int frames_to_load_ = 3;
  std::deque<clip> clips_;  // The last one stays when it has ended, and holds its final pose.
  seconds time_{};
  int end_count_ = 0;
  world_position heading_;
};

}  // namespace brek::standin
