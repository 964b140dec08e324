#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/callback.h"

namespace brek {

// Exactly one of the two runs, on a later frame. Either may be absent.
struct command_callbacks {
  callback success;
  callback error;
};

class server_command {
 public:
  virtual ~server_command() = default;
  virtual std::string_view class_name() const = 0;
};

// A command is a struct of its arguments with a `class_name`; this carries one to the engine.
template <class Arguments>
class command_of : public server_command {
 public:
  explicit command_of(Arguments arguments) : arguments_(std::move(arguments)) {}

  std::string_view class_name() const override { return Arguments::class_name; }
  const Arguments& arguments() const { return arguments_; }

 private:
  Arguments arguments_;
};

class command_processor {
 public:
  virtual ~command_processor() = default;

  virtual bool has_command_class(std::string_view class_name) const = 0;
  // Priority 0 sends the command at once.
  virtual void schedule(std::unique_ptr<server_command> command, command_callbacks callbacks,
                        int priority) = 0;
};

// Buys goods for gold.
struct brek_create_items_command {
  static constexpr std::string_view class_name = "brek_create_items_command";

  std::string create_items_list;  // One type id for each unit, joined by ",".
  int room_id = 0;
  std::optional<std::string> user_id;
};

}  // namespace brek
