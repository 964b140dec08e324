/*
 * Opens a panel of neighbours from the HUD's button and closes it on a tap, on the start of a
 * lesson or while the loader is active. open builds the panel, wires its buttons through on_tap
 * and gives the list a delegate that makes each entry with create_entry. The gate is asked both
 * for the button and for each entry, so a lesson limits what a tap can do.
 */
#include "standin/hud/friends_panel.h"

#include <algorithm>

#include "standin/windows/screen.h"

namespace brek::standin {
namespace {

bool is_tutorial_friend(const person& someone) { return someone.user_id == "-42"; }

// The portrait must hold all the children named here, as each is used without a test. A person who
// is no bot and has no avatar address keeps the photo that the layout gave.
void fill_portrait(widget& portrait, const person& someone) {
  widget& photo = *portrait.find_child("user_photo");
  if (someone.is_bot) {
    photo.set_texture_name(someone.bot_avatar);
  } else if (!someone.avatar_url.empty()) {
    photo.set_remote_texture(someone.avatar_url);
  }
  portrait.find_child("name_lbl")->set_caption(someone.full_name);
  portrait.find_child("star_count")->set_caption(std::to_string(someone.level));
  portrait.find_child("important")->set_visible(someone.needs_help);
  if (!is_tutorial_friend(someone)) portrait.find_child("ui_button_mery_blink_mask")->destroy();
}

}  // namespace

friends_panel::friends_panel(screen& windows, layout_factory& layouts, game_state& state,
                             network_service& networks, quest_service& quests, const people& known,
                             const tutorial_gate& gate, dialog_service& dialogs, callback open_hub)
    : desktop_(windows.desktop()),
      layouts_(layouts),
      state_(state),
      networks_(networks),
      people_(known),
      gate_(gate),
      dialogs_(dialogs),
      open_hub_(std::move(open_hub)),
      corner_(*desktop_.find_child("friends_corner")) {
  touch_actions& button = corner_.find_child("button_friends")->touch();
  // Remembered for the release below. A press before a lesson and a release within it do nothing,
  // but a press and a release both within it open the panel.
  button.press_action = [this] { was_guiding_at_press_ = gate_.is_guiding(); };
  button.action = [this, &quests] {
    // A lesson may have taken the screen between the press and the release.
    if (gate_.is_guiding() && !was_guiding_at_press_) return;
    open();
    quests.fire_quest_event("button_friends:click", 1);
  };
}

void friends_panel::update(milliseconds) {
  corner_.set_visible(state_.is_user_xml());
  // It goes with the dialogs when a lesson takes the screen, whose fader would leave no way to close it.
  const bool lesson_begins = !std::exchange(was_guiding_, gate_.is_guiding()) && was_guiding_;
  if (panel_ && (lesson_begins || state_.loader_active())) close();
}

void friends_panel::open() {
  if (panel_) return;
  panel_ = layouts_.create_from_resource("ui_friends_panel", desktop_);
  // An empty callback: these two taps have nothing to do beyond closing the panel.
  on_tap("block_touch_button", {});
  on_tap("friends_panel_close", {});
  on_tap("add_friends_button", open_hub_);
  on_tap("facebook_btn", [this] { networks_.connect_to(network_id::facebook); });
  panel_->find_child("facebook_btn")->set_active(networks_.current_network() != network_id::facebook);

  const auto friends = neighbours();
  const auto list = panel_->find<list_view>("friends_panel_list");
  // The delegate keeps its own copy of the list, so the count and the indexes stay in step even if
  // the people change while the panel is open.
  list->set_delegate({[count = static_cast<int>(friends.size())] { return count; },
                      [this, friends](list_view& view, int index, rectangle rect) {
                        return create_entry(friends[static_cast<std::size_t>(index)], view, rect);
                      }});
  // Comes after the delegate is set, so that the list has its count and its entries to ask for.
  list->on_create();
}

void friends_panel::close() { panel_->destroy(); }

// Whatever the player picks, the panel closes first.
void friends_panel::on_tap(std::string_view tag, callback then) {
  // Needs panel_ to be set and to hold the tag, so open calls it only after the layout is built.
  panel_->find_child(tag)->touch().action = [this, then = std::move(then)] {
    close();
    dispatch(then);
  };
}

// Those of the neighbours dialog's list, so that a friend who plays is in both or in neither.
std::vector<person> friends_panel::neighbours() const {
  std::vector<person> friends;
  std::ranges::copy_if(people_.all(), std::back_inserter(friends), [](const person& each) {
    return each.is_friend && each.is_in_game && each.is_neighbor;
  });
  // Puts the tutorial friend first and leaves the others in their order: A, T, B becomes T, A, B.
  std::ranges::stable_partition(friends, is_tutorial_friend);
  return friends;
}

ref<widget> friends_panel::create_entry(const person& someone, list_view& list, rectangle rect) {
  auto entry = list.create_child(rect);
  layouts_.build_from_resource("ui_friends_panel_entry", *entry);

  widget& portrait = *entry->find_child("avatar_widget");
  // The child is found by its plain tag first and renamed after. With the id at its end, the tag
  // tells the entries apart.
  portrait.set_tag(portrait.tag() + someone.user_id);
  fill_portrait(portrait, someone);

  widget& tap_area = *entry->find_child("touch_rect");
  tap_area.set_tag(tap_area.tag() + someone.user_id);
  // The callback goes with the tap area.
  tap_area.touch().action = [this, &tap_area, id = someone.user_id] {
    // The tag carries the id, so a lesson can allow a single friend's entry. A refused tap leaves
    // the panel open.
    if (!gate_.allows_tap_on(tap_area.tag()))
      return dialogs_.show_unavailable_tooltip(tap_area.screen_rect().center());
    close();
    state_.visit_friend(id);
  };
  return entry;
}

}  // namespace brek::standin
