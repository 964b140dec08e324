/*
 * Serves the newspaper by reading the server's current edition, people and neighbour requests at
 * each call. It keeps no copy and sends no request, and its one visible action is a message box.
 */
#pragma once

#include <algorithm>

#include "engine/dialogs.h"
#include "engine/strings.h"
#include "standin/server/neighbourhood.h"
#include "standin/server/newsroom.h"

namespace brek::standin {

class newspaper_stand : public part, public newspaper_service {
 public:
  newspaper_stand(const server& host, dialog_service& dialogs, string_table& strings)
      : server_(host), dialogs_(dialogs), strings_(strings) {}

  // The edition is returned by value, so the caller's list stays the same when the newsroom's
  // changes.
  std::vector<newspaper_response> get_responses_for_newspaper() const override {
    return server_.get<newsroom>().edition;
  }

  // A request to become a neighbour, or one for help.
  bool is_user_send_request(std::string_view user_id) const override {
    // The sender may be unknown. The null check skips the question of help, and the neighbour
    // requests are still searched for the id.
    const person* sender = server_.get<people>().find(user_id);
    return (sender && sender->needs_help) ||
           std::ranges::count(server_.get<neighbourhood>().requests, user_id) > 0;
  }

  void show_facebook_page() override {
    dialogs_.show_message_box({strings_.load("*EngineFacebookPageTitle"),
                               strings_.load("*EngineFacebookPage"), strings_.load("*BrekOk")});
  }

 private:
  // Const, as the stand only reads from the server.
  const server& server_;
  dialog_service& dialogs_;
  string_table& strings_;
};

}  // namespace brek::standin
