/*
 * Reads the users of "people.json" into a vector and keeps a map from user id to position beside
 * it, so that find needs no scan. The constructor fails on a file without the player, so later
 * code can count on that record.
 */
#include "standin/server/people.h"

#include "engine/concat.h"

namespace brek::standin {
namespace {

person read_person(const data_node& source) {
  person result;
  result.user_id = source["id"].text();
  result.first_name = source["first_name"].text();
  result.last_name = source.text_or("last_name", "");
  // The space depends on the last name: "Ann" alone stays "Ann", with no blank at the end.
  result.full_name = result.first_name + (result.last_name.empty() ? "" : " ") + result.last_name;
  result.level = source.integer_or("level", 0);
  result.bot_avatar = source.text_or("bot_avatar", "");
  result.is_bot = !result.bot_avatar.empty();
  // A bot's picture also has an address, for the screens that show every avatar from its address.
  result.avatar_url =
      source.text_or("avatar_url", result.is_bot ? concat(avatar_host, result.bot_avatar) : "");
  result.is_in_game = result.level > 0;
  result.is_neighbor = source.flag_or("neighbor", false);
  result.flags = static_cast<unsigned>(source.integer_or("flags", 0));
  result.is_friend = source.flag_or("friend", false);
  result.needs_help = source.flag_or("needs_help", false);
  result.farm_name = read_farm_name(source, "farm");
  if (result.is_in_game && result.farm_name.empty())
    source.fail("one who plays needs the name of a \"farm\"");
  return result;
}

}  // namespace

people::people(server& host) {
  const data_node file = host.data().bundle().read_json("people.json");
  for (const auto& source : file.items()) add(read_person(source));
  if (!find(server::player_id)) file.fail("the player " + std::string(server::player_id) + " is missing");
}

void people::add(person added) {
  // The size before push_back is the position that the new record gets: the third person goes to
  // place 2. The id must be read before the move.
  places_[added.user_id] = all_.size();
  all_.push_back(std::move(added));
}

// The pointer holds only until the next add, which may move the vector's records.
person* people::find(std::string_view user_id) {
  const auto place = places_.find(user_id);
  return place == places_.end() ? nullptr : &all_[place->second];
}

}  // namespace brek::standin
