#pragma once

#include "engine/concat.h"
#include "standin/windows/node.h"
#include "support/game_driver.h"

namespace brek::test {

// The title, text and buttons of the message box on top, each "-" when hidden, and the goods that it lists by
// picture and count.
inline std::string message_box_text(game_driver& game) {
  const auto seen = [&game](std::string_view tag) {
    const std::string path = concat("ui_message_box/", tag);
    return game.shown(path) ? game.caption(path) : std::string("-");
  };
  std::string text =
      concat(seen("title"), " | ", seen("text"), " | ", seen("btn1_text"), " | ", seen("btn2_text"), " |");
  constexpr std::string_view strip = "ui_message_box/message_box_spinboard";
  if (!game.shown(strip)) return text;
  for (const auto& cell : standin::node_of(game.at(strip)).children()) {
    text += concat(" ", cell->find_child("cell_image")->texture_name(), "=",
                   cell->find_child("cell_label")->caption());
  }
  return text;
}

}  // namespace brek::test
