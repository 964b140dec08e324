/*
 * Fills one newspaper cell with an ad's goods, price and advertiser. The goods come from the
 * object factory, while the advertiser's name and picture are searched for in several sources,
 * since a profile may not have arrived yet. Each call writes over the cell's current widgets and
 * attaches no tap handlers, so repeating it when profiles arrive does not double them.
 */
#include "trade/newspaper/ad_cell.h"

#include "core/user_profiles.h"
#include "engine/game_state.h"
#include "engine/networks.h"
#include "engine/object_info.h"

namespace brek {
namespace {

struct advertiser_info {
  std::optional<std::string> name;
  picture_source avatar = avatar_at("");
};

// The first source that knows the user wins: the friend list, then the directory, then the
// player's own profile. A friend who is not in the game falls through to the directory. If no
// source matches, the name is nullopt.
advertiser_info look_up(services& services, const users& friends, std::string_view user_id) {
  const auto& directory = services.friends();
  if (const auto* record = friends.get_real_friend_info(user_id); record && record->is_in_game) {
    if (record->is_bot) return {directory.get_bot_name(user_id), {directory.get_bot_avatar(user_id)}};
    return {record->full_name, avatar_at(record->avatar_url)};
  }
  if (const auto user = directory.get_user_by_id(user_id))
    return {user->first_name, avatar_at(user->avatar_url)};
  const auto profile = services.networks().get_user_profile();
  if (profile && user_id == services.native().user_id())
    return {profile->full_name, avatar_at(profile->avatar_url)};
  return {};
}

void show_advertiser(const ui_utils& ui, const users& friends, widget& cell, std::string_view user_id) {
  const auto photo = cell.find_child("user_photo");
  if (!photo) return;
  auto [name, avatar] = look_up(ui.engine(), friends, user_id);
  if (name == "") name = ui.engine().native().player_farm_name();
  // Without a name the caption already in the cell stays.
  if (name && !name->empty()) ui.set_caption("farm_name_label", *name, cell);
  if (avatar.image.empty()) avatar = avatar_at("");
  // A bot's picture is the bundle's, so it is not fetched.
  if (avatar.is_local) return photo->set_texture_name(avatar.image);
  // The default avatar is set before the fetch starts, so that it can stand in while the picture
  // loads.
  photo->set_seady_progress_as_image(default_avatar);
  photo->set_remote_texture(avatar.image);
}

}  // namespace

void fill_ad_cell(const ui_utils& ui, const users& friends, widget& cell, const newspaper_ad& ad,
                  bool visited) {
  auto& services = ui.engine();
  // A call with visited false leaves the background as it is and does not restore an earlier one.
  if (visited) ui.set_texture("news_container_img", ui.device_picture("news_container_2"), cell);
  // For an unknown item the label and icon stay untouched, but count and price are still written.
  if (const object_info* item = services.object_factory().get_object_info_by_type_id(ad.product.item_id)) {
    ui.set_caption("produkt_label", item->description, cell);
    ui.set_texture("product_item_icon", item->shop_image_path, cell);
  }
  ui.set_caption("sum_label", ad.product.count, cell);
  ui.set_caption("gold_label", ad.product.price, cell);
  ui.show("exclamation_mark_icon", services.newspaper().is_user_send_request(ad.user_id), cell);
  show_advertiser(ui, friends, cell, ad.user_id);
}

}  // namespace brek
