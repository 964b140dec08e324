#pragma once

#include <string>
#include <utility>

#include "engine/interactive_object.h"
#include "engine/services.h"
#include "engine/widget.h"

namespace brek {

struct npc_bubble_params {
  std::string text;
  bool left = false;  // It hangs on the NPC's left.
  bool side = false;  // The tail is at its side rather than below it.
};

// A text that hangs over an NPC for as long as this handle lives. An empty handle does nothing.
class [[nodiscard]] npc_bubble {
 public:
  npc_bubble() = default;
  // Stays empty when the layout is broken.
  npc_bubble(services& services, brek_npc_interactive_object& npc, const npc_bubble_params& params);
  npc_bubble(npc_bubble&& other) noexcept { *this = std::move(other); }
  npc_bubble& operator=(npc_bubble&& other) noexcept;
  ~npc_bubble() { destroy(); }

  // The bubble keeps its size.
  void set_text(std::string_view text);
  // Fits the bubble to a text, from the sizes that it has now.
  void bubble_settings(const npc_bubble_params& params);
  void destroy();

 private:
  void place_beside_tail(bool left, screen_point growth, double margin);
  void place_above_tail(bool left, screen_point growth, double margin);

  services* services_ = nullptr;
  ref<widget> widget_;
};

}  // namespace brek
