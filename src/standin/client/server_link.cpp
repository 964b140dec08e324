/*
 * Carries requests to the server and brings the answers back after a delay on the server's clock.
 * send files a request in pending_, update takes out those that are due, and answer books them.
 * The callback then runs in the same frame, or waits in reported_ for the next update.
 */
#include "standin/client/server_link.h"

#include "engine/concat.h"

namespace brek::standin {
namespace {

constexpr milliseconds latency = 120ms;

}  // namespace

// Priority 0 sends a command at once, which is all that the game asks for; there is no queue for others.
void server_link::schedule(std::unique_ptr<server_command> command, command_callbacks callbacks,
                           int priority) {
  // A std::function has to be copyable, so the lambda shares the command instead of owning a
  // unique_ptr.
  const std::shared_ptr<const server_command> shared = std::move(command);
  if (priority != 0)
    log_.error(concat(shared->class_name(), " is scheduled with priority ", priority, ", not at once"));
  send(shared->class_name(), [this, shared] { return server_.execute(*shared); }, std::move(callbacks));
}

void server_link::send(std::string_view name, std::function<bool()> book, command_callbacks callbacks,
                       delivery how) {
  sent.add(name);
  const auto [delay, refused] = trouble ? trouble() : link_trouble{};
  if (refused) book = [] { return false; };
  // A trouble delay of 80 ms makes the request due in 120 + 80 = 200 ms, refused or not.
  pending_.push_back({std::string(name), std::move(book), std::move(callbacks), std::move(how),
                      server_.now() + latency + delay});
}

void server_link::disconnect() {
  reported_.clear();
  // The list is emptied before the callbacks run, so what they send is not lost with the rest.
  for (const request& lost : std::exchange(pending_, {})) dispatch(lost.how.lost);
  // What the clients showed of the lost requests is gone, which the open dialogs have to see.
  server_.changed();
}

void server_link::update(milliseconds) {
  for (const callback& answer : std::exchange(reported_, {})) log_.attempt([&] { dispatch(answer); });
  for (auto next = pending_.begin(); next != pending_.end();) {
    if (next->due > server_.now() || held_.contains(next->name)) {
      ++next;
      continue;
    }
    // Taken out before its callback runs, so is_idle no longer counts it; callbacks may send more,
    // as adding to a list leaves next valid.
    const request asked = std::move(*next);
    next = pending_.erase(next);
    answer(asked);
  }
}

void server_link::answer(const request& asked) {
  bool accepted = false;
  if (const auto refusal = refused_.find(asked.name); refusal != refused_.end()) {
    // Erasing by iterator uses up one refusal, so two calls of refuse_next refuse two answers.
    refused_.erase(refusal);
  } else {
    const farm& home = server_.home();
    const int gold = home.count("gold");
    const int coins = home.count("coins");
    log_.attempt([&] { accepted = asked.book(); });
    if ((home.count("gold") < gold || home.count("coins") < coins) && !server_.is_paid(asked.name))
      log_.error(
          concat("the server took gold or coins for ", asked.name, ", which it does not list as paid"));
  }
  server_.changed();
  dispatch(on_booked);
  const callback& answer = accepted ? asked.callbacks.success : asked.callbacks.error;
  if (asked.how.after_report) return reported_.push_back(answer);
  log_.attempt([&] { dispatch(answer); });
}

}  // namespace brek::standin
