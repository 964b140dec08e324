#pragma once

#include <gtest/gtest.h>

#include "standin/client/server_link.h"
#include "standin/journal.h"
#include "support/game_driver.h"

namespace brek::test {

// A running game. The test fails on any problem that is left when it ends.
class game_test : public ::testing::Test {
 protected:
  explicit game_test(game_setup setup = {}) : game(std::move(setup)) {}

  void TearDown() override {
    for (const auto& problem : game.problems()) ADD_FAILURE() << problem;
  }

  standin::server_link& link() { return game.get<standin::server_link>(); }
  standin::journal& journal() { return game.get<standin::journal>(); }

  game_driver game;
};

// The same once on the phone and once on the tablet: write TEST_P, and name the fixture in ON_BOTH_DEVICES.
class device_test : public ::testing::WithParamInterface<device_kind>, public game_test {
 protected:
  explicit device_test(game_setup setup = {}) : game_test(on_this_device(std::move(setup))) {}

 private:
  static game_setup on_this_device(game_setup setup) {
    setup.device = GetParam();
    return setup;
  }
};

inline std::string device_name(const ::testing::TestParamInfo<device_kind>& info) {
  return info.param == device_kind::phone ? "phone" : "tablet";
}

}  // namespace brek::test

#define ON_BOTH_DEVICES(fixture) \
  INSTANTIATE_TEST_SUITE_P(, fixture, ::testing::Values(device_kind::phone, device_kind::tablet), device_name)
