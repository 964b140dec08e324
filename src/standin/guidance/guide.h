/*
 * Declares the factory that also flies the camera: play_camera_animation reads a file and hands it
 * to fly, and update moves the camera each time it is called. The bundle and the camera are held
 * by reference and must outlive it.
 */
#pragma once

#include <deque>

#include "engine/guidance.h"
#include "standin/parts.h"
#include "standin/resources/bundle_reader.h"
#include "standin/scene/camera.h"

namespace brek::standin {

// Makes the fader and the cursor's arcs, and flies the camera; docs/bundle.md describes a flight's file.
class guide : public part, public guidance_factory {
 public:
  guide(const bundle_reader& bundle, camera& view) : bundle_(bundle), camera_(view) {}

  ref<brek_tutorial_fader> create_fader(widget& parent) override;
  screen_path generate_arc_path(screen_point from, screen_point to) const override;

  void play_camera_animation(std::string_view file_name) override;
  bool is_camera_animation_finished() const override { return legs_.empty(); }
  void fly(const data_node& flight);
  // Leaves the camera where the last update put it, without jumping to the end.
  void end_flight() { legs_.clear(); }

  void update(milliseconds elapsed) override;

 private:
  struct leg {
    camera_pose to;
    milliseconds duration;
  };

  const bundle_reader& bundle_;
  camera& camera_;
  std::deque<leg> legs_;
  // The pose at which the current leg began; each leg that lands hands its end on to the next.
  camera_pose from_;
  milliseconds flown_{};
};

}  // namespace brek::standin
