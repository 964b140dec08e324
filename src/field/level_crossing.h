#pragma once

namespace brek {

// Where the visitors' routes cross the track. Each side tells the other when to wait.
struct level_crossing {
  bool is_running = false;    // Written by the train: a departure has started and not ended.
  bool npc_crossing = false;  // Written every frame by the visitor manager: a visitor crosses or is about to.
};

}  // namespace brek
