#pragma once

#include <functional>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "engine/commands.h"
#include "standin/log_book.h"
#include "standin/server/server.h"

namespace brek::standin {

struct link_trouble {
  milliseconds delay{};
  bool refused = false;
};

// What a client asks of the line besides the game layer's callbacks.
struct delivery {
  // The answer waits for the next frame, once the open dialogs have been told what the booking changed.
  bool after_report = false;
  // Runs in place of the callbacks when the line loses the request.
  callback lost;
};

// The line to the server. A request is booked and answered a little later, in the order of sending, unless it
// is held back or refused on the way. Requests are told apart by name; a command's name is its class name.
// Everything under way waits here, so that a disconnection loses all of it.
class server_link : public part, public command_processor {
 public:
  server_link(server& host, log_book& log) : server_(host), log_(log) {}

  bool has_command_class(std::string_view class_name) const override { return server_.knows(class_name); }
  void schedule(std::unique_ptr<server_command> command, command_callbacks callbacks, int priority) override;

  // `book` runs on the server, and answers whether it accepts the request.
  void send(std::string_view name, std::function<bool()> book, command_callbacks callbacks = {},
            delivery how = {});
  void update(milliseconds elapsed) override;

  // Keeps requests of this name waiting, which lets later ones overtake them.
  void hold(std::string_view name) { held_.emplace(name); }
  void release(const std::string& name) { held_.erase(name); }
  // The next answer to a request of this name is a refusal, and nothing is booked.
  void refuse_next(std::string_view name) { refused_.emplace(name); }
  // Loses what is under way, with its callbacks, and the answers that wait for their report.
  void disconnect();

  bool is_idle() const { return pending_.empty() && reported_.empty(); }

  recent_lines sent;
  // When it is set, it decides how each request fares on the way.
  std::function<link_trouble()> trouble;
  // Runs between the booking of a request and its callback.
  callback on_booked;

 private:
  struct request {
    std::string name;
    std::function<bool()> book;
    command_callbacks callbacks;
    delivery how;
    milliseconds due;
  };

  void answer(const request& asked);

  server& server_;
  log_book& log_;
  std::list<request> pending_;
  // Answers booked in the frame before, which the change reporter, a later part, has reported since.
  std::vector<callback> reported_;
  std::set<std::string> held_;
  std::multiset<std::string> refused_;
};

}  // namespace brek::standin
