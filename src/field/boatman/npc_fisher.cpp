/*
 * Drives the boatman's boat on the field: `process` compares the service's state with what is
 * shown, creates the model when allowed, brings the boat in when there is something to deliver and
 * updates the bubble or effect over him. Trips run through `sail`, whose arrival callback ends
 * them: `moor` sets `is_stay_` and takes clicks again, while a trip out ends with the model hidden
 * but kept for the next one. The service's out mark stays set from the start of a trip in either
 * direction until `moor` clears it.
 */
#include "field/boatman/npc_fisher.h"

#include <utility>

#include "engine/game_state.h"

namespace brek {
namespace {

constexpr std::string_view object_model = "npc_hunter";
constexpr std::string_view animation_idle = "idle";
constexpr std::string_view animation_move_in = "walk_in";
constexpr std::string_view animation_move_out = "walk_away";
constexpr std::string_view promo_bubble = "sale_bubble";
constexpr std::string_view bubble_background = "npc_bubble";
constexpr world_position mooring_place{48.75, -20.2, 0};

}  // namespace

void boatman_actor::process() {
  const network_id network = services_.networks().current_network();
  // The exchange stores the new network while it reports the change, so the boat is removed on one
  // call and can be created again on the next.
  if (std::exchange(current_network_, network) != network || !services_.native().is_user_xml()) {
    if (object_) destroy();
    return;
  }

  const auto& boatman = services_.brek_boatman();
  if (!object_ && boatman.allow_start_boatman_npc()) create_model();
  if (!is_stay_ && is_due_back()) move_in();

  // Away from the mooring the state is `none`, which clears the bubble and effects. As `destroy`
  // resets both `is_stay_` and `cur_state_`, `show_state` is not reached from here without a
  // model.
  const fisher_state state = is_stay_ ? moored_state(status_of(boatman)) : fisher_state::none;
  if (state != cur_state_) show_state(state);
}

void boatman_actor::create_model() {
  object_ = services_.scene_objects().create_interactive_object();
  object_->set_name("boatman");
  object_->add_model("main", object_model);
  object_->set_model_transform("main", mooring_place);

  object_->add_model("ready_assistance_fx", "ready_assistance_fx");
  attach_hidden("ready_assistance_fx", "ready_fx");
  object_->add_model("ready_click_fx", "click_fx");
  attach_hidden("ready_click_fx", "ready_fx");
  object_->add_model_explicit_copy("bubble", "npc_bubble_model");
  attach_hidden("bubble", "bubble");
  object_->add_model_explicit_copy("cargo_boat", "cargo_boat");
  attach_hidden("cargo_boat", "boat");

  services_.scene_objects().add_interactive_object(*object_);
  // The first trip in waits for loading and does not ask `is_due_back`, so he turns up even with
  // nothing to bring.
  object_->set_loaded_callback(guard(*this, [this] { move_in(); }));
}

void boatman_actor::attach_hidden(std::string_view model, std::string_view placeholder) {
  object_->set_model_placeholder("main", model, placeholder);
  object_->set_model_visible(model, false);
}

void boatman_actor::destroy() {
  is_stay_ = is_moving_in_ = is_moving_out_ = false;
  cur_state_ = fisher_state::none;
  services_.brek_boatman().set_is_out(true);
  if (const auto object = std::exchange(object_, {}))
    services_.scene_objects().remove_interactive_object(*object);
}

std::optional<world_position> boatman_actor::get_world_position() const {
  if (!object_) return {};
  return object_->get_world_position();
}

std::optional<world_position> boatman_actor::position_of(std::string_view placeholder) const {
  if (!object_) return {};
  return object_->get_world_position_for_placeholder("main", placeholder);
}

bool boatman_actor::is_due_back() const {
  const auto& boatman = services_.brek_boatman();
  // The out mark is also set while he sails in, so the two moving flags are what keeps a second
  // trip from starting over the first.
  if (is_moving_in_ || is_moving_out_ || !boatman.is_out()) return false;
  // A found product counts only with a type id other than 0; a ready reward is enough by itself.
  return (boatman.is_product_found() && search_product_id(boatman) != 0) || boatman.reward_ready();
}

void boatman_actor::move_in() {
  is_moving_in_ = true;
  is_moving_out_ = false;
  // Without a model just the flags change, which keeps `is_due_back` false until the loaded
  // callback calls this again.
  if (!object_) return;

  object_->set_model_visible("main", true);
  sail(animation_move_in, [this] { moor(); });
  if (services_.brek_boatman().reward_ready()) load_cargo();
}

void boatman_actor::moor() {
  object_->get_model("main")->set_animation(animation_idle, true);
  is_stay_ = true;
  is_moving_in_ = false;
  services_.brek_boatman().set_is_out(false);
  object_->set_click_callback(guard(*this, [this] { on_clicked(); }));
}

// A late answer can turn the boat round on its way in.
void boatman_actor::move_out() {
  if (!object_) return;
  is_moving_out_ = true;
  // The trip in may be unfinished here, so its flag has to be cleared: `moor`, which would have
  // done it, gives way to a new arrival callback in `sail`.
  is_moving_in_ = false;
  object_->play_sound("boat_start");
  hide_effects();
  sail(animation_move_out, [this] {
    is_moving_out_ = false;
    object_->set_model_visible("main", false);
    object_->get_model("main")->set_animation(animation_idle, true);
  });
}

void boatman_actor::sail(std::string_view animation, callback on_arrival) {
  object_->reset();
  // He takes no clicks under way. Only `moor` sets the callback again, so after a trip out he
  // ignores them until he is back.
  object_->set_click_callback({});
  object_->get_model("main")->set_animation(animation, false);
  object_->add_animation_wait_task("main", object_->get_world_position());
  object_->set_complete_callback(guard(*this, std::move(on_arrival)));
  object_->start();
  is_stay_ = false;
  services_.brek_boatman().set_is_out(true);
}

// Crafts and feed have models of their own; anything else comes in a crate with its picture on it.
void boatman_actor::load_cargo() {
  const object_info* item =
      services_.object_factory().get_object_info_by_type_name(services_.brek_boatman().get_reward_type());
  if (!item) return;

  if (item->has_inventory_item_type("craft") || item->has_inventory_item_type("feed")) {
    object_->add_model("cargo_boat_model", item->model_path);
    object_->set_model_placeholder("main", "cargo_boat_model", "boat");
    object_->set_model_visible("cargo_boat_model", true);
  } else {
    object_->set_model_skin("cargo_boat", "cargo_texture.png_1", item->shop_image_path);
    object_->set_model_visible("cargo_boat", true);
  }
}

void boatman_actor::hide_cargo() {
  // `cargo_boat_model` exists only once a craft or feed has been loaded, hence the test; the
  // models in `hide_effects` are all added by `create_model` and need none.
  for (const auto* model : {"cargo_boat", "cargo_boat_model"}) {
    if (object_->get_model(model)) object_->set_model_visible(model, false);
  }
}

void boatman_actor::show_state(fisher_state state) {
  // Everything is hidden first, so each case only has to turn on its own part; `none` and `rest`
  // leave him with nothing over him.
  hide_effects();
  cur_state_ = state;

  const auto& boatman = services_.brek_boatman();
  const auto& types = services_.object_factory();
  const auto show_item = [this](const object_info* item) {
    if (item) show_bubble(item->shop_image_path);
  };
  switch (state) {
    case fisher_state::none:
    case fisher_state::rest:
      break;
    case fisher_state::ready_to_go:
      show_bubble("market_icon");
      break;
    case fisher_state::no_hire:
      boatman.is_have_promo() ? show_bubble(promo_bubble)
                              : show_item(types.get_object_info_by_type_name("boat"));
      break;
    case fisher_state::product_ready:
      show_item(types.get_object_info_by_type_id(search_product_id(boatman)));
      break;
    case fisher_state::reward_ready:
      object_->set_model_visible("ready_click_fx", true);
      object_->get_model("ready_click_fx")->set_animation("ready_in", false);
      object_->get_model("ready_click_fx")->append_animation("ready", true);
      break;
  }
}

void boatman_actor::show_bubble(std::string_view picture) {
  object_->set_model_skin("bubble", "npc_bubble.png_1", bubble_background);
  object_->set_model_skin("bubble", "bubble_example.png_1", picture);
  services_.brek_boatman().set_bubble_icons(bubble_background, picture);
  object_->set_model_visible("bubble", true);
}

void boatman_actor::hide_effects() {
  for (const auto* model : {"bubble", "ready_click_fx", "ready_assistance_fx"})
    object_->set_model_visible(model, false);
}

}  // namespace brek
