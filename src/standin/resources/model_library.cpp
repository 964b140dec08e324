/*
 * Builds the models from the JSON files under "models" and samples their animations. The
 * constructor first gathers the entries of all the files and then reads them, so an alias may
 * point to a model in another file. Bad entries raise `data_error` while the library is being
 * built. Later, `find` adds a plain model the first time it is asked for a picture that has none.
 */
#include "standin/resources/model_library.h"

#include <algorithm>

namespace brek::standin {
namespace {

constexpr double plain_size = 1.5;

// Interpolates linearly between evenly spaced keys. With three keys over 2 s, a time of 1.5 s
// gives place 1.5, halfway between the second key and the third. A negative time gives the first
// key.
template <class Key>
Key key_at(const std::vector<Key>& keys, seconds time, seconds length, Key fallback) {
  if (keys.empty()) return fallback;
  // Holds the last key from the end on, which also keeps a time of zero from being divided by a
  // length of zero.
  if (time >= length) return keys.back();
  const double place = std::max(time / length, 0.0) * static_cast<double>(keys.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  // With a single key, `index + 1` would lie past the end.
  const Key& next = keys[std::min(index + 1, keys.size() - 1)];
  return keys[index] + (next - keys[index]) * (place - static_cast<double>(index));
}

world_position position_or_origin(const data_node& source, std::string_view key) {
  const auto position = source.find(key);
  return position ? position->position() : world_position{};
}

model_animation read_animation(const data_node& source) {
  model_animation animation{.length = source["length"].duration()};
  for (const auto& key : source.items("path")) animation.path.push_back(key.position());
  for (const auto& key : source.items("scale")) animation.scale.push_back(key.number());
  return animation;
}

// Repeats one rectangle along a line: a count of 3 and a step of 2 in x put copies at 0, 2 and 4
// cells from the first. Without a step the copies coincide.
void read_ground(const data_node& source, std::vector<ground_shape>& shapes) {
  const auto cells = source["rect"].numbers(4);
  const world_position step = position_or_origin(source, "step");
  const int count = source.find("count") ? source["count"].integer_in(1, 1000) : 1;
  for (int index = 0; index < count; ++index) {
    shapes.push_back({{cells[0] + step.x * index, cells[1] + step.y * index, cells[2], cells[3]},
                      source["color"].color()});
  }
}

model read_model(std::string_view name, const data_node& source) {
  model read{.layer = source.integer_or("layer", 0),
             .speed = source.number_or("speed", 3),
             .turns = source.flag_or("turns", false)};
  // The default is positive, so a speed that fails here was written in the file and can be named
  // in the error.
  if (read.speed <= 0) source["speed"].fail("expected a positive number");
  // Shorthand for a model of one picture that bears the model's own name; it comes before any
  // listed pieces.
  if (const auto size = source.find("size"))
    read.pieces.push_back({.picture = std::string(name), .size = size->number()});
  for (const auto& piece : source.items("pieces")) {
    read.pieces.push_back({piece.text_or("picture", ""), piece.text_or("slot", ""),
                           position_or_origin(piece, "at"), piece["size"].number(),
                           piece.flag_or("mirrored", false)});
  }
  for (const auto& shape : source.items("ground")) read_ground(shape, read.ground);
  for (const auto& [key, at] : source.members("placeholders"))
    read.placeholders.emplace(key, model_placeholder{at.position()});
  // `emplace` keeps what is already there, so a name in both lists stays a placeholder that moves
  // along.
  for (const auto& [key, at] : source.members("fixed_placeholders"))
    read.placeholders.emplace(key, model_placeholder{at.position(), true});
  for (const auto& [key, animation] : source.members("animations"))
    read.animations.emplace(key, read_animation(animation));
  return read;
}

}  // namespace

world_position model_animation::offset_at(seconds time) const { return key_at(path, time, length, {}); }

double model_animation::scale_at(seconds time) const { return key_at(scale, time, length, 1.0); }

model_library::model_library(const content& data) : content_(data) {
  by_name<data_node> entries;
  for (const auto& file : data.bundle().files_in("models")) {
    for (const auto& [name, entry] : data.bundle().read_json(file).members()) {
      if (!entries.emplace(name, entry).second) entry.fail("is also defined in another file");
    }
  }
  for (const auto& [name, entry] : entries) {
    // A text entry is an alias and is followed for one step. The model is still read under the
    // alias's name, so with the `size` shorthand it shows the alias's own picture.
    const auto source = entries.find(entry.is_text() ? entry.text() : name);
    if (source == entries.end()) entry.fail("names an unknown model");
    models_.emplace(name, read_model(name, source->second));
  }
}

// Not const, because a model made up for a bare picture is kept in `models_` for the next call.
const model* model_library::find(std::string_view name) {
  if (const auto known = models_.find(name); known != models_.end()) return &known->second;
  if (!content_.find_look(name)) return nullptr;
  const model_piece piece{.picture = std::string(name), .size = plain_size};
  return &models_.emplace(name, model{.pieces = {piece}, .speed = 1}).first->second;
}

}  // namespace brek::standin
