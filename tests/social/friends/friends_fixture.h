#pragma once

#include "engine/concat.h"
#include "engine/game_state.h"
#include "standin/client/network_accounts.h"
#include "standin/server/neighbourhood.h"
#include "standin/windows/list_node.h"
#include "support/game_test.h"

namespace brek::test {

// The friends dialogs, reached as a player reaches them: through the HUD.
class friends_fixture : public device_test {
 protected:
  using names = std::vector<std::string>;

  standin::neighbourhood& book() { return game.server().get<standin::neighbourhood>(); }
  standin::people& people() { return game.server().get<standin::people>(); }
  standin::network_accounts& accounts() { return game.get<standin::network_accounts>(); }

  standin::person& add_person() {
    const auto id = concat("9", people().all().size());
    people().add({{{.user_id = id}}});
    return *people().find(id);
  }

  void open_hub() {
    game.tap("button_friends");
    game.tap("add_friends_button");
  }

  void open_neighbours(std::string_view tab = {}) {
    open_hub();
    game.tap("invite_neighbors");
    game.settle();
    if (!tab.empty()) tap_and_settle(tab);
  }

  // Also lets the dialog's timer tick, and waits for what that asks for.
  void tap_and_settle(std::string_view path) {
    game.tap(path);
    settle();
  }

  void settle() {
    game.settle();
    game.run_for(0.1s);
    game.settle();
  }

  const auto& cells() { return standin::node_of(game.at("friends_spinboard")).children(); }

  // The buy cell has no name, and is listed as "+".
  names listed() {
    names result;
    for (const auto& cell : cells()) {
      const auto label = cell->find_child("name_lbl");
      result.push_back(label ? label->caption() : "+");
    }
    return result;
  }

  void tap_cell(std::size_t index, const std::string& button) {
    cells().at(index)->set_tag("chosen_cell");
    const auto point = game.reach("chosen_cell/" + button);
    cells().at(index)->set_tag("");
    game.tap_at(point);
  }

  // A box as "title|text|button", with each button of the script's box, and "+" for a green one.
  // The captions of a cell's two buttons.
  std::string button_titles(std::size_t index) {
    std::string titles;
    for (const auto* button : {"visit_button", "delete_button"}) {
      const auto shown = cells().at(index)->find_visible_child(button);
      titles += concat(titles.empty() ? "" : "|", shown ? shown->find_child("button_title")->caption() : "-");
    }
    return titles;
  }

  std::string engine_box() {
    return concat(game.caption("ui_native_message_box/title"), "|",
                  game.caption("ui_native_message_box/text"), "|",
                  game.caption("ui_native_message_box/ok_button"));
  }
  std::string script_box() {
    std::string box = concat(game.shown("ui_message_box/title") ? game.caption("ui_message_box/title") : "",
                             "|", game.caption("ui_message_box/text"));
    for (const std::string button : {"btn1", "btn2"}) {
      const std::string path = "ui_message_box/" + button;
      if (!game.shown(path)) continue;
      box += "|" + game.caption(path + "/" + button + "_text");
      if (game.shown(path + "_image_green")) box += "+";
    }
    return box;
  }
};

}  // namespace brek::test
