/*
 * Keeps an actor's sub-models, hangs them on each other and turns them into sprites. The first in
 * the list is the body: its visibility decides whether the whole actor is seen, and its depth
 * bounds that of the others. Parents are stored by name and looked up at each use, so a replaced
 * sub-model keeps its children. Positions and visibility are worked out by climbing from child to
 * parent, which needs chains without loops.
 */
#include <algorithm>

#include "engine/concat.h"
#include "standin/scene/scene_object.h"

namespace brek::standin {

void scene_object::add_model(std::string_view name, std::string_view resource) {
  const model* shape = scene_.models.find(resource);
  if (!shape) return scene_.windows.log().error(concat("not found model ", resource));
  auto added = std::make_shared<animated_model>(name, resource, *shape, scene_.windows.log());
  // The name is copied because the view may not outlive this call. For an actor "guard" the body
  // gives "play guard walk loop", while a sub-model "bubble" gives "play guard bubble pop".
  added->on_play = [this, name = std::string(name)](std::string_view animation, bool loop) {
    const bool body = !models_.empty() && models_.front()->name == name;
    report(concat("play ", label(), body ? "" : " ", body ? "" : name, " ", animation, loop ? " loop" : ""));
  };
  for (auto& each : models_) {
    // The new one takes the old one's place in the list, so a replaced body is still the first.
    if (each->name == name) return std::exchange(each, added)->close();
  }
  models_.push_back(std::move(added));
}

animated_model* scene_object::find_model(std::string_view name) const {
  for (const auto& each : models_) {
    if (each->name == name) return each.get();
  }
  return nullptr;
}

ref<sub_model> scene_object::get_model(std::string_view name) const {
  animated_model* found = find_model(name);
  return found ? ref<sub_model>(*found) : nullptr;
}

void scene_object::set_model_skin(std::string_view name, std::string_view slot, std::string_view texture) {
  // An unknown texture is logged, but the skin is still set.
  if (!scene_.windows.data().find_look(texture))
    scene_.windows.log().error(concat("not found texture ", texture));
  if (animated_model* found = find_model(name)) found->skins[std::string(slot)] = texture;
}

void scene_object::set_model_transform(std::string_view name, world_position translation) {
  if (animated_model* found = find_model(name)) found->translation = translation;
}

void scene_object::set_model_placeholder(std::string_view parent, std::string_view child,
                                         std::string_view placeholder) {
  animated_model* attached = find_model(child);
  if (!attached) return;
  // Climbs from the new parent. With "bubble" on "main", hanging "main" on "bubble" meets "main"
  // again and is refused, leaving the old link. A loop would make origin_of() and is_shown()
  // recurse without end.
  for (const animated_model* above = find_model(parent); above; above = parent_of(*above)) {
    if (above == attached)
      return scene_.windows.log().error(concat("model ", child, " would hang on itself"));
  }
  attached->parent = parent;
  attached->placeholder = placeholder;
}

void scene_object::set_model_visible(std::string_view name, bool visible) {
  animated_model* found = find_model(name);
  if (!found || found->visible == visible) return;
  found->visible = visible;
  // Hiding or showing the body changes the sight of the whole actor, so it gets no line as a part.
  if (found == models_.front().get()) return report_sight();
  if (seen_) report_part(*found);
}

// A change made out of sight is seen when the object comes back into sight.
void scene_object::report_part(animated_model& part) const {
  // Hidden and shown again while out of sight, a part gives no line.
  if (part.seen_visible == part.visible) return;
  part.seen_visible = part.visible;
  report(concat(part.visible ? "show " : "hide ", label(), " ", part.name));
}

bool scene_object::is_model_visible(std::string_view name) const {
  // Only the part's own flag; is_shown() also asks for readiness and for the parents.
  const animated_model* found = find_model(name);
  return found && found->visible;
}

bool scene_object::is_called(std::string_view name) const { return name == name_ || name == body_model(); }

std::string_view scene_object::body_model() const {
  return models_.empty() ? std::string_view() : models_.front()->resource;
}

const object_type* scene_object::type() const {
  return scene_.windows.data().find_type_of_model(body_model());
}

const animated_model* scene_object::parent_of(const animated_model& child) const {
  // A parent name that no sub-model has counts as no parent, so the child stands at the actor's
  // pose.
  return child.parent.empty() ? nullptr : find_model(child.parent);
}

bool scene_object::is_shown(const animated_model& shown) const {
  const animated_model* parent = parent_of(shown);
  return shown.visible && shown.is_ready() && (!parent || is_shown(*parent));
}

world_position scene_object::origin_of(const animated_model& placed) const {
  // Calls itself by way of the placeholder until it reaches a sub-model without a parent. With the
  // pose at (4, 2, 0), an unmoved body, a placeholder at (0, 0, 2) and a translation of (1, 0, 0),
  // the child's origin is (5, 2, 2).
  return placed.translation +
         (parent_of(placed) ? get_world_position_for_placeholder(placed.parent, placed.placeholder) : pose_);
}

world_position scene_object::get_world_position_for_placeholder(std::string_view model,
                                                                std::string_view placeholder) const {
  if (const animated_model* holder = find_model(model)) {
    const auto& places = holder->shape.placeholders;
    if (const auto place = places.find(placeholder); place != places.end())
      return origin_of(*holder) + place->second.at +
             (place->second.fixed ? world_position() : holder->offset());
  }
  scene_.windows.log().error(concat("not found placeholder ", placeholder, " of ", model));
  return pose_;
}

world_position scene_object::body_position() const {
  if (models_.empty() || models_.front()->shape.pieces.empty()) return pose_;
  const animated_model& body = *models_.front();
  const model_piece& piece = body.shape.pieces.front();
  return origin_of(body) + body.offset() + piece.at + world_position{.z = piece.size * 0.4};
}

rectangle scene_object::get_screen_rect() const {
  std::vector<sprite> sprites;
  // Goes past the visibility checks, so a hidden body has a rectangle too.
  if (!models_.empty()) add_sprites_of(*models_.front(), sprites);
  if (sprites.empty()) return scene_.view.standing_rect(pose_, 0);
  // Starts from a real sprite, since an empty rectangle would stretch the bounds to its own
  // corner.
  rectangle bounds = sprites.front().rect;
  for (const sprite& each : sprites) bounds = bounds_of(bounds, each.rect);
  return bounds;
}

// What hangs on the body is painted in front of all of it.
void scene_object::add_sprites(std::vector<sprite>& sprites) const {
  if (!on_field_ || !visible_ || !is_live()) return;
  std::optional<double> front;
  for (const auto& each : models_) {
    if (!is_shown(*each)) continue;
    // An index rather than an iterator, because adding sprites may move the vector's storage.
    const std::size_t first = sprites.size();
    add_sprites_of(*each, sprites);
    for (sprite& added : std::span(sprites).subspan(first)) {
      // Smaller depths are nearer. After body pieces at 5 and 7, a hanging piece at 9 is brought
      // to 5, while one at 3 stays there and becomes the new front.
      front = std::min(front.value_or(added.depth), added.depth);
      if (each != models_.front()) added.depth = *front;
    }
  }
}

void scene_object::add_sprites_of(const animated_model& shown, std::vector<sprite>& sprites) const {
  const world_position origin = origin_of(shown) + shown.offset();
  // The direction of the last walk wins over the sub-model's own; zero means that it has not
  // walked yet.
  const world_position heading = heading_ == world_position() ? shown.heading() : heading_;
  // Glyphs look to the left.
  const bool turned = shown.shape.turns &&
                      scene_.view.world_to_screen(origin + heading).x > scene_.view.world_to_screen(origin).x;
  const double scale = shown.scale();
  if (scale <= 0) return;
  for (const model_piece& piece : shown.shape.pieces) {
    sprites.push_back(
        scene_.painter.standing(shown.picture_of(piece), origin + piece.at * scale, piece.size * scale));
    // Turning a piece that is already mirrored gives the plain picture again.
    sprites.back().mirrored = piece.mirrored != turned;
  }
}

}  // namespace brek::standin
