/*
 * Paints the field anew from the camera, the mirror and the scenery read at construction. Flat
 * things go straight to the canvas in a fixed order, while whatever stands is gathered as sprites
 * and painted last. The sprites are sorted by the height of their foot on the screen, with the
 * farm's sign slotted in at its own foot. Objects come from the farm on view, but their place
 * comes from the mirror, so one that is being moved is painted where the tool holds it.
 */
#include "standin/scene/field_painter.h"

#include <algorithm>

#include "standin/scene/farm_sign.h"

namespace brek::standin {

field_painter::field_painter(const screen& windows, const camera& view, const field_mirror& field)
    : screen_(windows), camera_(view), field_(field) {
  const auto scenery = windows.data().bundle().read_json("scenery.json");
  grass_ = scenery["grass"].color();
  sign_ = scenery["sign"].position();
  for (const auto& source : scenery.items("patches")) {
    const auto cells = source["cells"].numbers(4);
    const auto whole = [&](std::size_t index) { return static_cast<int>(cells[index]); };
    patches_.push_back({{whole(0), whole(1), whole(2), whole(3)}, source["color"].color()});
  }
  for (const auto& source : scenery.items("props")) {
    for (const auto& at : source.items("at")) {
      // One entry can list many places, and each becomes a prop of its own with the same picture
      // and size.
      props_.push_back({source["picture"].text(), at.position(), source["size"].number()});
    }
  }
}

void field_painter::paint(canvas& target) const {
  const screen_size size = screen_.device().screen;
  target.draw_look({.fill = grass_}, {0, 0, size.w, size.h}, 1);
  // Before the first farm is shown there is only grass, without scenery or sign.
  if (!field_.is_earth_ready()) return;
  for (const patch& each : patches_) target.fill_polygon(camera_.outline_of(each.cells), each.color);
  for (const auto& layer : ground_layers_) layer(target);

  std::vector<sprite> sprites;
  for (const prop& each : props_) sprites.push_back(standing(each.picture, each.position, each.size));
  for (const farm_object& object : field_.shown().objects) paint_object(target, object, sprites);
  // Runs after the objects have painted their ground but before any sprite, so a mark covers plots
  // and stays behind whatever stands.
  for (const auto& mark : ground_marks_) mark(target);
  for (const auto& source : sources_) source(sprites);
  paint_sprites(target, std::move(sprites));
}

sprite field_painter::standing(std::string_view picture, world_position position, double size) const {
  return {screen_.data().find_look(picture), camera_.standing_rect(position, size),
          camera_.world_to_screen({position.x, position.y}).y};
}

// The look's fill is the ground under the object and its glyph the object itself.
void field_painter::paint_object(canvas& target, const farm_object& object,
                                 std::vector<sprite>& sprites) const {
  const field_object* shown = field_.get_object_by_id(object.id);
  const look* picture = screen_.data().find_look(object.type->info.model_path);
  // An object that the mirror has not taken in yet, or whose model has no look, is left out until
  // both are there.
  if (!shown || !picture) return;

  const cell_rect cells = cells_of(*shown);
  // The four corners of the object's cells on the screen. The border repeats the first one to
  // close its line.
  const auto [a, b, c, d] = camera_.outline_of(cells);
  if (picture->fill) target.fill_polygon(std::array{a, b, c, d}, *picture->fill);
  if (picture->border)
    target.stroke_path(std::array{a, b, c, d, a}, *picture->border, camera_.cell_size() * 0.14);

  if (!camera_.is_flat(*shown)) {
    sprites.push_back({picture, camera_.standing_rect(*shown), camera_.world_to_screen(center_of(cells)).y});
  } else if (object.product) {
    // A planted plot lies flat itself but adds a standing crop: the sprout while it grows, and the
    // product's own picture in any other state.
    const bool ripe = object.state != qvn_object_state::plot_state_growing;
    sprites.push_back(
        standing(ripe ? object.product->info.shop_image_path : "sprout", center_of(cells), 1.6));
  }
}

void field_painter::paint_sprites(canvas& target, std::vector<sprite> sprites) const {
  const screen_size size = screen_.device().screen;
  // Drops sprites without a look, which standing can produce, before paint_sprite dereferences
  // them, and those wholly off the screen. One that only touches an edge stays.
  std::erase_if(sprites, [&](const sprite& each) {
    const rectangle& rect = each.rect;
    return !each.picture || rect.right() < 0 || rect.top() < 0 || rect.x > size.w || rect.y > size.h;
  });
  // The highest foot comes first because it is furthest back. Equal depths keep the order of
  // adding: props, then objects, then the other sources.
  std::ranges::stable_sort(sprites, std::greater{}, &sprite::depth);
  // The sign stands among them, at its foot.
  const double sign_depth = camera_.world_to_screen(sign_).y;
  // Relies on the sort above. With depths 300, 200 and 100 and the sign at 200, the first is
  // painted, then the sign, then the other two, so a sprite level with the sign covers it.
  const auto in_front =
      std::ranges::partition_point(sprites, [&](const sprite& each) { return each.depth > sign_depth; });
  for (auto each = sprites.begin(); each != in_front; ++each) paint_sprite(target, *each);
  paint_sign(target);
  for (auto each = in_front; each != sprites.end(); ++each) paint_sprite(target, *each);
}

void field_painter::paint_sprite(canvas& target, const sprite& shown) const {
  const look& picture = *shown.picture;
  target.save();
  // A mirrored picture starts at its right edge and is drawn leftwards. With x at 100 and a width
  // of 40 the origin is 140, and the flipped picture still fills 100 to 140.
  target.translate({shown.mirrored ? shown.rect.right() : shown.rect.x, shown.rect.y});
  if (shown.mirrored) target.scale(-1, 1);
  // With a glyph, only the glyph and its ink are passed on, because paint_object has already laid
  // the fill and border on the ground. A look without one is drawn whole.
  target.draw_look(picture.glyph.empty() ? picture : look{.glyph = picture.glyph, .ink = picture.ink},
                   {0, 0, shown.rect.w, shown.rect.h}, screen_.unit());
  target.restore();
}

void field_painter::paint_sign(canvas& target) const {
  const look* board = screen_.data().find_look("farm_sign");
  // A farm without a name, or data without this look, gets no sign at all.
  if (field_.sign_text().empty() || !board) return;
  const farm_sign sign = lay_out_sign(screen_.metrics(), field_.sign_text(), camera_.world_to_screen(sign_),
                                      camera_.cell_size());
  target.draw_look(*board, sign.board, screen_.unit());
  target.draw_text(field_.sign_text(), sign.style, sign.text_area);
}

}  // namespace brek::standin
