#pragma once

#include <string_view>

namespace brek {

// clang-format off

// In the models download bundle, and loaded into memory at the first field load.
inline constexpr std::string_view essential_models[] = {
    "0_road", "back_1", "back_2", "back_3", "back_4", "back_5", "back_6", "back_7", "back_8", "barn_1",
    "barn_buildsite_1", "bean_seed_icon", "berth_1", "big_family_house_1", "big_family_house_buildsite_1",
    "bird_fx_1", "bird_fx_2", "board_sawmill_buildsite_1", "bridge_1", "bush_1", "bush_2", "bush_3",
    "butterfly_fx", "cactus_1", "cactus_2", "cargo_boat", "click_fx", "country_girl_1", "cow_1",
    "cow_yard_1", "dust_fx", "farm_plot_1", "feed_mill_1", "feed_mill_buildsite_1", "fence_1", "fence_2",
    "flower_1", "flower_2", "grass_1", "grass_2", "ground_1", "ground_2", "ground_3", "hammer_fx", "hen_1",
    "jill_1", "log_1", "mailbox_1", "market_1", "milk_factory_1", "milk_factory_buildsite_1",
    "mine_buildsite_1", "npc_bubble_model", "npc_hunter", "orders_board_1", "pig_1", "pig_yard_1", "pine_1",
    "pine_2", "platform_1", "platform_buildsite_1", "ready_assistance_fx", "ready_fx", "river_1", "river_2",
    "road_1", "road_2", "rock_1", "rock_2", "rock_3", "rr_bridge", "rr_broken_bridge",
    "rr_broken_end_of_line", "rr_broken_fragment", "rr_end_of_line", "rr_end_of_line_dirt", "rr_fragment",
    "rr_fragment_dirt", "sheep_1", "sheriff_1", "silo_1", "silo_buildsite_1", "sky", "smoke_fx", "stump_1",
    "townsman_1", "townswoman_1", "train_1", "train_box_1", "tree_1", "tree_2", "wagon_1", "well_1",
    "hammer_fx", "mine_buildsite_1", "bean_1", "bean_2", "bean_3", "carrot_1", "carrot_2", "carrot_3",
    "carrot_seed_icon", "clover_1", "clover_2", "clover_3", "clover_seed_icon", "corn_1", "corn_2",
    "corn_3", "corn_seed_icon", "pumpkin_1", "pumpkin_2", "pumpkin_3", "pumpkin_seed_icon", "wheat_1",
    "wheat_2", "wheat_3", "wheat_seed_icon", "apple_tree_icon", "bakery_icon", "barrel_icon", "bench_icon",
    "bush_icon", "cactus_icon", "cherry_tree_icon", "cow_icon", "cow_yard_icon", "farm_plot_icon",
    "feed_mill_icon", "fence_icon", "flower_icon", "haystack_icon", "hen_icon", "hen_coop_icon",
    "lantern_icon", "milk_factory_icon", "pig_icon", "pig_yard_icon", "scarecrow_icon", "sheep_icon",
    "sheep_yard_icon", "smeltery_icon", "trough_icon", "well_icon", "wheelbarrow_icon", "pole_bell_1",
    "smeltery_1", "apple_tree_1", "sheep_yard_1", "hen_coop_1",
};

// In the models download bundle without being preloaded. Only the tool that packs that bundle reads this list.
inline constexpr std::string_view bundle_models[] = {
    "quarry_1", "goldmine_1", "sawmill_1", "mill_1", "mine_1", "bakery_1", "bakery_buildsite_1",
    "cherry_tree_1", "forge_1", "forge_buildsite_1", "goldmine_buildsite_1", "grill_1", "grill_buildsite_1",
    "loom_1", "loom_buildsite_1", "mill_buildsite_1", "quarry_buildsite_1", "saloon_1",
    "saloon_buildsite_1", "sawmill_buildsite_1", "smeltery_buildsite_1", "tailor_1", "tailor_buildsite_1",
};

// clang-format on

}  // namespace brek
