#pragma once

#include <memory>
#include <stdexcept>

#include "engine/commands.h"
#include "engine/concat.h"
#include "engine/services.h"

namespace brek {

// The one way in which the game layer sends a command. It returns before either callback runs.
template <class Command>
void run_server_command(services& services, Command command, command_callbacks callbacks = {}) {
  auto& processor = services.cmd_processor();
  if (!processor.has_command_class(Command::class_name)) {
    throw std::runtime_error(concat("not found command class ", Command::class_name));
  }
  processor.schedule(std::make_unique<command_of<Command>>(std::move(command)), std::move(callbacks), 0);
}

}  // namespace brek
