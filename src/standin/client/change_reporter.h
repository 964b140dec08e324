#pragma once

#include "standin/scene/field_mirror.h"
#include "standin/server/server.h"
#include "standin/windows/dialog_node.h"
#include "standin/windows/screen.h"

namespace brek::standin {

// Tells the field and the open dialogs, at most once per frame, that the game state has changed.
class change_reporter : public part {
 public:
  change_reporter(const server& host, field_mirror& field, screen& windows)
      : server_(host), field_(field), screen_(windows), reported_(host.revision()) {}

  void update(milliseconds) override {
    if (std::exchange(reported_, server_.revision()) == server_.revision()) return;
    field_.sync();
    for (const auto& dialog : screen_.dialogs()) dialog->call_hook(&dialog_hooks::update_dialog);
  }

 private:
  const server& server_;
  field_mirror& field_;
  screen& screen_;
  unsigned reported_;
};

}  // namespace brek::standin
