#pragma once

#include <optional>
#include <vector>

#include "core/thread_group.h"
#include "core/ui_utils.h"
#include "engine/field.h"
#include "engine/quests.h"
#include "tutorial/demo_cursor.h"
#include "tutorial/input_fader.h"
#include "tutorial/npc_bubble.h"
#include "tutorial/npc_speech.h"
#include "tutorial/pointer_arrow.h"
#include "tutorial/tutorial_camera.h"
#include "tutorial/tutorial_events.h"
#include "tutorial/tutorial_gating.h"
#include "tutorial/tutorial_npcs.h"

namespace brek {

class boatman_actor;
class wagon_actor;

// The actors with which lessons play.
struct field_actors {
  visitor_manager& npc_logic;
  wagon_actor& wagon;
  boatman_actor& npc_fisher;
};

struct show_options {
  bool nofocus = false;          // The camera does not follow the walk.
  bool skipifexist = false;      // It is hurried even when an earlier lesson has left it on the field.
  bool background_mode = false;  // The call returns while it still walks.
};

// The context of every lesson: the pieces of the guidance, and the operations that span several of them.
class tutorial {
 public:
  tutorial(ui_utils& toolkit, field_actors on_field);

  // The running row's quest; a row without one has the progress 0.
  int get_tutorial_quest_progress() const;
  // A row without a quest, or with one that the quest system does not know, is never done this way.
  bool is_quest_completed() const;
  void force_complete_quest();
  void fire(std::string_view quest_event);

  task<> wait_release_capture();
  task<> wait_server_animation();

  // A pause takes the fader away, so that a dialog can be used. The permissions stay in force.
  void set_pause();
  void unset_pause();

  // Plays the NPC's `show` steps and then its `idle` steps.
  task<npc_handle> show_npc(tutorial_npc_config config, show_options options);
  npc_bubble show_npc_bubble(const npc_handle& npc, const npc_bubble_params& params);

  std::vector<field_object> get_objects(std::string_view type_name,
                                        std::optional<qvn_object_state> state = {}) const;
  // The first of those, as it is now. It allocates nothing, so it suits a wait.
  std::optional<field_object> first_object(std::string_view type_name,
                                           std::optional<qvn_object_state> state = {}) const;
  ref<widget> widget_is_visible(std::string_view tag) const;
  void lock_ui_main_out(bool lock);

  services& engine;
  ui_utils& ui;
  const field_actors actors;

  bool paused = false;
  std::optional<int> current_quest_id;

  tutorial_events events;
  tutorial_gating gating;
  input_fader fader;
  demo_cursor cursor;
  pointer_arrow arrow;
  tutorial_camera camera;
  tutorial_npcs npcs;
  npc_speech speech;
  // The lesson and the tasks that it starts. Last, since they use everything above as they unwind.
  thread_group threads;

 private:
  std::optional<quest_record> current_quest() const;
  task<> follow_walk(npc_handle npc, bool with_camera);
};

}  // namespace brek
