/*
 * Declares the link between the neighbour dialogs and the books of the neighbourhood. Requests and
 * waiting times are read from the books at each call, whereas the suggestions are a copy that
 * changes when an answer is reported.
 */
#pragma once

#include "engine/neighbours.h"
#include "standin/client/friend_directory.h"
#include "standin/server/neighbourhood.h"

namespace brek::standin {

// A reference needs no more than the name; the source file includes the full type to go through
// the dialogs.
class screen;

// Each request is named after the method that sends it; "query_friends" follows an accepted request.
class neighbour_manager : public part, public neighbour_service {
 public:
  neighbour_manager(neighbourhood& book, server_link& link, friend_directory& friends, screen& windows)
      : book_(book), link_(link), friends_(friends), screen_(windows) {}

  // Handed out by reference for the dialogs to fill in. The callbacks are read when an answer
  // arrives, so a change made meanwhile takes effect.
  neighbour_callbacks& callbacks() override { return callbacks_; }

  void neighbors_query(bool paid) override;
  // Empty until the first suggestions are reported, which differs from a list with nobody in it.
  std::optional<std::vector<friend_record>> get_neighbors_list() const override { return suggestions_; }
  seconds wait_time() const override { return book_.wait_time(); }
  void neighbors_next(std::string_view user_id) override;
  void neighbors_invite(std::string_view user_id, callback answered) override;

  std::vector<friend_record> get_pending_buddies() const override { return book_.records_of(book_.requests); }
  void accept_invite_request(std::string_view user_id, callback done) override;
  void cancel_invite_request(std::string_view user_id, callback done) override;

  // This is the same number that neighbors_query tests for zero after a refusal.
  int max_neighbors() const override { return book_.free_slots; }
  void neighbors_expand_room(command_callbacks answers) override;
  void remove_neighbor(std::string_view user_id, callback success, callback error) override;

  void social_invite_friend(std::string_view user_id) override;
  void secondary_invite_friend(std::string_view user_id) override;

 private:
  using rule = bool (neighbourhood::*)(const std::string& user_id);

  void send(std::string_view name, rule check, std::string_view user_id, command_callbacks answers = {});
  void report_suggestions();
  void query_friends(const std::string& newcomer);

  neighbourhood& book_;
  server_link& link_;
  friend_directory& friends_;
  screen& screen_;
  neighbour_callbacks callbacks_;
  // Written by report_suggestions alone.
  std::optional<std::vector<friend_record>> suggestions_;
};

}  // namespace brek::standin
