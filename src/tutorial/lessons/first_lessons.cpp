/*
 * Opens the tutorial with the sheriff's welcome and then has three ruined buildings repaired, one
 * in each lesson. The welcome has a coroutine of its own and a function that places the initial
 * camera. The repairs share one coroutine, repair, to which each lesson binds a ruin with the
 * building, the sheriff's arrival and the camera flight.
 */
#include "tutorial/lessons/first_lessons.h"

#include "engine/devlog.h"
#include "engine/scene_view.h"
#include "tutorial/building_flows.h"
#include "tutorial/steps.h"

namespace brek {
namespace {

constexpr auto welcome_track = "tutorial_npc_track_stage_1.xml";

// The camera starts half a turn away from target_phi and at the smallest zoom.
void look_from_afar(tutorial& ctx) {
  ctx.engine.devlog().print("set initial camera");
  scene_camera& view = ctx.engine.scene_view();
  ctx.camera.set_target({25.4203, 8.15401, 0});
  view.set_phi(target_phi + std::numbers::pi);
  view.set_zoom(view.min_zoom(), true);
}

task<> welcome(tutorial& ctx, const lesson_texts& texts) {
  take_screen(ctx);
  const auto sheriff = ctx.npcs.get_npc({"sheriff", {walk_along(welcome_track), stand_idle()}});
  sheriff->do_action(npc_action::show);
  co_await fly(ctx, "camera_stage_1");
  co_await sheriff->wait_action_complete();

  ctx.fader.set_hole_all();
  // Drops a handler that may be left from before. Taps get their new meaning two steps later,
  // right before the speech that they move on.
  ctx.fader.set_on_click({});
  sheriff->do_action(npc_action::idle);
  ctx.fader.set_click_action(fader_click);
  co_await say(ctx, {"sheriff", texts["*dialog"]});

  // Goes out after the speech, so the quest doesn't count the sheriff as met on his arrival alone.
  ctx.fire("tutorial:show_sheriff");
  co_await wait_progress(ctx, 1);
}

struct ruin {
  // The site's type is derived from it: "barn" gives "barn_buildsite".
  std::string house;
  // For the family house he just stands where the welcome walk has ended; for the other two he
  // walks in along a track.
  npc_step arrival;
  std::string flight;
  bool left = false;
};

// The ruin comes first because std::bind_front fills the leading parameter. It is a reference into
// the bound function object, which must therefore live until this coroutine has finished.
task<> repair(const ruin& target, tutorial& ctx, const lesson_texts& texts) {
  // One config serves both the walk and the repair, so both steps speak of the same sheriff in the
  // same place.
  const tutorial_npc_config sheriff{"sheriff", {target.arrival}};
  co_await walk_in(ctx, sheriff, target.flight);
  co_await do_restore_building(ctx, {.npc_config = sheriff,
                                     .buildsite = target.house + "_buildsite",
                                     .object_type = target.house,
                                     .text_first = texts["*bubble"],
                                     .left = target.left});
}

}  // namespace

lesson brek_tutorial_stage_1() {
  return {"tutorial_stage_welcome",
          {{"*dialog",
            "Рад видеть тебя на Диком Западе! Я здешний шериф и помогу тебе поставить ранчо на ноги.\n"
            "(Нажми, чтобы продолжить)"}},
          welcome,
          look_from_afar};
}

lesson brek_tutorial_stage_restore_bcd() {
  return {"tutorial_stage_restore_bcd",
          {{"*bubble",
            "Это твой новый дом. В нём всегда можно узнать о своих достижениях. Нажми, чтобы починить!"}},
          std::bind_front(
              repair, ruin{"big_family_house", stand_at_end_of(welcome_track), "camera_stage_2_2", true})};
}

lesson brek_tutorial_stage_restore_barn() {
  return {
      "tutorial_stage_restore_barn",
      {{"*bubble", "Отлично! Теперь нажми на амбар и почини его. В нём хранятся продукты и материалы."}},
      std::bind_front(repair, ruin{"barn", walk_along("tutorial_npc_track_stage_2.xml"), "camera_stage_2"})};
}

lesson brek_tutorial_stage_restore_silo() {
  return {
      "tutorial_stage_restore_silo",
      {{"*bubble", "Хорошая работа! Нажми на зернохранилище и почини его. В нём хранится урожай."}},
      std::bind_front(repair, ruin{"silo", walk_along("tutorial_npc_track_stage_3.xml"), "camera_stage_3"})};
}

}  // namespace brek
