#pragma once

#include "standin/scene/field_mirror.h"
#include "standin/server/railway.h"
#include "standin/windows/engine_dialogs.h"

namespace brek::standin {

// Has the train actor follow the station of the farm on view, one run at a time, and opens the platform's
// dialogs.
class train_dispatcher : public part {
 public:
  train_dispatcher(railway& books, const field_mirror& field, engine_dialogs& dialogs, game_host& game)
      : books_(books), field_(field), dialogs_(dialogs), game_(game) {}

  // A train that is there already does not run in.
  void on_farm_shown();
  void update(milliseconds elapsed) override;

  // Answers false when there is nothing to open: the train is running in, or a friend's train is away.
  bool open_platform_dialog();

 private:
  // The trip of the train that belongs at the platform now.
  std::optional<int> due_trip() const;

  railway& books_;
  const field_mirror& field_;
  engine_dialogs& dialogs_;
  game_host& game_;
  std::optional<int> shown_trip_;
  bool is_moving_ = false;
};

}  // namespace brek::standin
