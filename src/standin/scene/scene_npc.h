#pragma once

#include "standin/scene/scene_object.h"

namespace brek::standin {

// A walking character: the sub-model "main" with the sub-model "bubble" over its head.
class scene_npc : public scene_object, public brek_npc_interactive_object {
 public:
  scene_npc(const scene_context& scene, std::string_view model, std::string_view npc_type);

  const std::string& npc_type() const override { return npc_type_; }
  void show_bubble(bool shown) override { set_model_visible("bubble", shown); }
  void go_to_spline_start(std::string_view route_file) override;
  void got_to_spline_end(const qvn_3d_spline& path) override;
  void attach_widget(widget& attached, world_position offset, bool left) override;

  void update(milliseconds elapsed) override;
  void leaves_sight() override { look_at_bubbles(); }
  // Reports what its bubbles say.
  void look_at_bubbles();

 private:
  struct attachment {
    ref<node> attached;
    world_position offset;
    bool left;
    std::string said;  // What the player was last seen to be told; empty while it is out of sight.
  };

  void place(const attachment& each) const;
  void report_bubble(attachment& each) const;

  std::string npc_type_;
  std::vector<attachment> attachments_;
};

}  // namespace brek::standin
