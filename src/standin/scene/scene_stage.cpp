/*
 * Owns the actors and static models of the field, advances the actors frame by frame, and feeds
 * the painter and the tap input through callbacks set up in the constructor. An actor is created
 * off the field, put on it by a second call, and only marked closed on removal; the next update
 * destroys it. Static models are kept sorted by layer for painting the ground. Taps go to the
 * nearest actor that has a click callback and that the tutorial gate lets through.
 */
#include "standin/scene/scene_stage.h"

#include "engine/concat.h"
#include "standin/scene/scene_npc.h"

namespace brek::standin {

scene_stage::scene_stage(screen& windows, const camera& view, field_painter& painter, field_input& input,
                         journal& records, sightings& seen, const tutorial_gate& gate)
    : models_(windows.data()), scene_{models_, windows, view, painter, records, seen}, gate_(gate) {
  painter.add_ground_layer([this](canvas& target) { paint_ground(target); });
  painter.add_sprite_source([this](std::vector<sprite>& sprites) { add_sprites(sprites); });
  input.add_tap_handler([this](screen_point point) { return tap(point); });
  seen.add_look([this] {
    for (const auto& each : objects_) {
      if (auto* npc = dynamic_cast<scene_npc*>(each.get())) npc->look_at_bubbles();
    }
  });
}

ref<brek3d_interactive_object> scene_stage::create_interactive_object() {
  // The list holds pointers, so the reference stays good when the list grows.
  return *objects_.emplace_back(std::make_unique<scene_object>(scene_));
}

ref<brek_npc_interactive_object> scene_stage::create_npc_object(std::string_view model,
                                                                std::string_view npc_type) {
  auto& npc = objects_.emplace_back(std::make_unique<scene_npc>(scene_, model, npc_type));
  return static_cast<scene_npc&>(*npc);
}

void scene_stage::add_interactive_object(brek3d_interactive_object& object) {
  // The interface is a virtual base, from which static_cast cannot go down. An object of another
  // class makes the cast throw.
  dynamic_cast<scene_object&>(object).put_on_field();
}

void scene_stage::remove_interactive_object(brek3d_interactive_object& object) {
  // The object stays in the list until the next update, so a callback may remove the very actor it
  // runs for.
  dynamic_cast<scene_object&>(object).close();
}

void scene_stage::add_static_object(std::string_view model, world_position position) {
  add_static(model, position, false);
}

void scene_stage::add_unique_static_object(std::string_view model, world_position position) {
  // Replaces only an earlier unique one of this name; plain ones stay.
  remove_static(model, true);
  add_static(model, position, true);
}

void scene_stage::add_static(std::string_view name, world_position position, bool unique) {
  const model* shape = models_.find(name);
  if (!shape) return scene_.windows.log().error(concat("not found model ", name));
  // Goes before the first one of a higher layer: with layers 0, 1, 1, 3 a new 1 lands before the
  // 3, after its equals.
  const auto above = std::ranges::find_if(static_objects_,
                                          [&](const auto& each) { return each.shape->layer > shape->layer; });
  static_objects_.insert(above, {std::string(name), shape, position, unique});
}

void scene_stage::remove_static(std::string_view name, bool unique) {
  std::erase_if(static_objects_,
                [&](const auto& each) { return each.name == name && each.unique == unique; });
}

void scene_stage::update(milliseconds elapsed) {
  // The one place that takes actors out. It runs before the loop, so the indices below stay valid.
  std::erase_if(objects_, [](const auto& each) { return !each->is_live(); });
  // A callback may make more objects; they start with the next frame.
  for (std::size_t index = 0, count = objects_.size(); index < count; ++index)
    objects_[index]->update(elapsed);
}

std::vector<ref<scene_object>> scene_stage::find_all(std::string_view name) const {
  std::vector<ref<scene_object>> found;
  for (const auto& each : objects_) {
    if (each->is_live() && each->on_field() && each->is_called(name)) found.emplace_back(*each);
  }
  return found;
}

void scene_stage::paint_ground(canvas& target) const {
  for (const static_object& each : static_objects_) {
    const auto corner = [&](double x, double y) {
      // Each corner is projected by itself, since a rectangle of cells need not be upright on the
      // screen.
      return scene_.view.world_to_screen(each.position + world_position{x, y});
    };
    for (const auto& [cells, color] : each.shape->ground) {
      target.fill_polygon(std::array{corner(cells.x, cells.y), corner(cells.right(), cells.y),
                                     corner(cells.right(), cells.top()), corner(cells.x, cells.top())},
                          color);
    }
  }
}

void scene_stage::add_sprites(std::vector<sprite>& sprites) const {
  for (const static_object& each : static_objects_) {
    for (const model_piece& piece : each.shape->pieces) {
      sprites.push_back(scene_.painter.standing(piece.picture, each.position + piece.at, piece.size));
      sprites.back().mirrored = piece.mirrored;
    }
  }
  for (const auto& each : objects_) each->add_sprites(sprites);
}

// A tap on an actor opens what it stands for, as entering a house of its type does. An actor whose body is no
// type's model has no quest tags, which no lesson allows.
bool scene_stage::takes_taps(const scene_object& object) const {
  // Characters are judged by the gate directly; the other actors are presented as a field object
  // of their body's type.
  if (const auto* npc = dynamic_cast<const scene_npc*>(&object)) return gate_.allows(*npc);
  const object_type* type = object.type();
  const object_info& info = type ? type->info : untyped_;
  const field_object tapped{.type = info.type_name, .info = &info};
  if (gate_.allows(tapped, qvn_action::action_enter_house)) return true;
  if (!type) {
    scene_.windows.log().error(concat("refused a tap during a lesson on the actor ", object.body_model(),
                                      ", whose body is the model of no type"));
  }
  return false;
}

// The nearest of the actor's pictures under the point.
std::optional<double> scene_stage::depth_at(const scene_object& object, screen_point point) {
  std::vector<sprite> sprites;
  // Gives no sprites for an actor that is hidden, closed or off the field, and so no depth.
  object.add_sprites(sprites);
  std::optional<double> nearest;
  for (const sprite& each : sprites) {
    if (each.rect.contains(point) && (!nearest || each.depth < *nearest)) nearest = each.depth;
  }
  return nearest;
}

const scene_object* scene_stage::object_at(screen_point point) const {
  const scene_object* front = nullptr;
  double nearest = 0;
  for (const auto& object : objects_) {
    // Unlike tap(), it takes no account of click callbacks or the gate.
    const auto depth = object->is_live() && object->on_field() ? depth_at(*object, point) : std::nullopt;
    if (depth && (!front || *depth < nearest)) std::tie(front, nearest) = std::tuple(object.get(), *depth);
  }
  return front;
}

bool scene_stage::tap(screen_point point) {
  scene_object* hit = nullptr;
  double nearest = 0;
  for (const auto& object : objects_) {
    // An actor without a callback lets the tap through to what is behind it.
    if (!object->get_click_callback()) continue;
    const auto depth = depth_at(*object, point);
    // The gate is asked last, only about an actor that would win, because a refusal may log an
    // error. A refused actor does not block those behind it. With depths 4, 6 and 2 the first is
    // taken, the second passed over and the third wins; of equal depths the later wins.
    if (!depth || (hit && *depth > nearest) || !takes_taps(*object)) continue;
    hit = object.get();
    nearest = *depth;
  }
  // Called after the loop, because the callback may create actors and so move the list's storage.
  if (hit) hit->click(point);
  return hit != nullptr;
}

}  // namespace brek::standin
