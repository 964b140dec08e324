#pragma once

#include <map>
#include <vector>

#include "engine/field.h"
#include "standin/game_host.h"
#include "standin/server/server.h"

namespace brek::standin {

// The objects of the farm on view, as the game layer sees them.
class field_mirror : public part, public field_service {
 public:
  // How many finished goods a factory can show.
  static constexpr int placeholder_count = 3;

  field_mirror(server& host, const object_catalogue& types, game_host& game)
      : server_(host), types_(types), game_(game), shown_(&host.home()) {}

  farm& shown() const { return *shown_; }
  bool is_home() const { return shown_ == &server_.home(); }
  // Puts another farm on view; its objects are announced by the next `sync`.
  void show(farm& loaded);
  // Follows the server, and tells the game layer of every object that is new or has changed its type.
  void sync();
  // Shows an object where the move tool holds it, until `end_move`.
  void show_moved(int id, cell_position at);
  void end_move();

  const std::map<int, field_object>& objects() const { return by_id_; }

  bool is_earth_ready() const override { return ready_; }
  std::span<const field_object> get_objects_by_type_name(std::string_view type_name) const override;
  const field_object* get_object_by_id(int id) const override;
  int get_count_seed_growing(int crop_type_id) const override;
  void clear_platform_string() override { sign_text_ = shown_->name; }

  // The farm's name as the field shows it.
  const std::string& sign_text() const { return sign_text_; }

 private:
  server& server_;
  const object_catalogue& types_;
  game_host& game_;
  farm* shown_;
  bool ready_ = false;
  int moved_id_ = 0;
  cell_position moved_to_;
  std::string sign_text_;
  std::map<int, field_object> by_id_;
  std::map<std::string_view, std::vector<field_object>> by_type_;
};

}  // namespace brek::standin
