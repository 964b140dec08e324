#pragma once

namespace brek {

// The tutorial's quests that the board and the wagon look out for.
inline constexpr int orders_board_quest = 10046;
inline constexpr int wagon_quest = 10047;
inline constexpr int friends_panel_quest = 10053;

}  // namespace brek
