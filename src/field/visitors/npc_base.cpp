/*
 * Turns a list of steps into queued work on an interactive object and moves on each time that work
 * completes. `do_animation_sequency` shares the list with `run_step`, which queues one step, sets
 * itself as the completion callback for the next and finally dispatches `complete`. Routes are
 * read from the bundle, optionally joined to the NPC's own position, and baked before use. The
 * constructor either yields an NPC with an object or throws, and after removal `object` is null.
 */
#include "field/visitors/npc_base.h"

#include <cmath>
#include <stdexcept>

#include "engine/concat.h"
#include "engine/resources.h"

namespace brek {
namespace {

// Written by hand, because the C library would put the decimal mark of the device's locale.
std::string plain_decimal(double number) {
  const long long thousandths = std::llround(std::abs(number) * 1000);
  // Adding 1000 and cutting the first digit keeps the leading zeros: -12.05 gives 12050
  // thousandths, then "12" and "1050" cut to "050", so "-12.050".
  return concat(number < 0 ? "-" : "", thousandths / 1000, ".", to_text(1000 + thousandths % 1000).substr(1));
}

// A route document with a single point at height 0, which lets the NPC's position be appended like
// any loaded route.
std::string ground_point_document(world_position position) {
  return concat("<spline><point pos='", plain_decimal(position.x), ";", plain_decimal(position.y),
                ";0' /></spline>");
}

}  // namespace

npc_base::npc_base(services& services, npc_config config)
    : model(std::move(config.model)),
      place(config.place),
      sex(std::move(config.sex)),
      services_(services),
      scene_(services.scene_objects()) {
  // The check reads the member, because `config.model` has already been moved from.
  if (model.empty()) throw std::invalid_argument("config not cpecified model");
  object = scene_.create_npc_object(model, config.npc_type);
  if (!object) throw std::runtime_error("failed create brek_npc_interactive_object");
  object->show_bubble(false);
}

// A model part that the object lacks is skipped silently.
void npc_base::set_animation(std::string_view model_name, std::string_view animation, bool loop) {
  if (const auto part = object->get_model(model_name)) part->set_animation(animation, loop);
}

void npc_base::append_animation(std::string_view model_name, std::string_view animation, bool loop) {
  if (const auto part = object->get_model(model_name)) part->append_animation(animation, loop);
}

void npc_base::add_spline(const spline_spec& spline, bool is_point) {
  const auto xml = services_.bundle().open_file_from_bundle(spline.file);
  if (!xml) throw std::runtime_error("failed load rout xml " + spline.file);

  const auto route = scene_.create_spline();
  const auto append_own_position = [&] {
    route->append_data_stream(ground_point_document(get_world_position()));
  };
  // The NPC's position P must end up first. Forward it is added before the file's points, giving
  // P, A, B. For a reversed route it is added last, so A, B, P turns into P, B, A. Baking comes
  // after all points are in place.
  if (spline.from_current && !spline.reverse) append_own_position();
  if (!route->append_data_stream(*xml)) throw std::runtime_error("failed load spline data " + spline.file);
  if (spline.from_current && spline.reverse) append_own_position();
  if (spline.reverse) route->reverse();
  if (!route->bake()) throw std::runtime_error("failed bake spline data " + spline.file);

  is_point ? object->got_to_spline_end(*route) : object->add_spline_task(*route);
}

void npc_base::do_animation_sequency(npc_steps steps, callback complete) {
  // `complete` may run inside `run_step` and free the NPC, so the object is held in a local `ref`
  // and no member is touched afterwards.
  const auto body = object;
  run_step(std::make_shared<const sequence>(sequence{std::move(steps), std::move(complete)}), 0);
  if (body) body->start();
}

void npc_base::run_step(const std::shared_ptr<const sequence>& running, std::size_t index) {
  // An empty list completes at once. Nothing may follow the dispatch, as the NPC can be gone by
  // then.
  if (index == running->steps.size()) return dispatch(running->complete);
  const npc_step& step = running->steps[index];

  // The route comes first: when it cannot be loaded, the NPC keeps its work and what follows it.
  if (step.spline) add_spline(*step.spline, step.is_point);
  set_animation("main", step.animation.name, step.animation.loop);
  // A looping animation without a route has no end to wait for, so the next step runs immediately.
  // As the last step it leaves the NPC looping and the sequence complete.
  if (!step.spline && step.animation.loop) {
    on_work_done({});
    return run_step(running, index + 1);
  }
  if (!step.spline) object->add_animation_wait_task("main", get_world_position());
  on_work_done([this, running, index] { run_step(running, index + 1); });
}

// A removed object calls nothing back, which is why its callbacks may capture `this`.
void npc_base::remove_object() {
  if (object) scene_.remove_interactive_object(*object);
  object = nullptr;
  mark_closed();
}

}  // namespace brek
