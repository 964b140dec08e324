/*
 * Holds the table of lessons in their order and hands out its rows. Small constexpr builders fill
 * the rows, so that each gets a matching pair of checks: quest rows go by the state of their
 * quest, restore rows by what stands on the field. The checks take the row itself and read from it
 * the quest or house they need.
 */
#include "tutorial/stages.h"

#include <array>

#include "core/existing.h"
#include "engine/concat.h"
#include "engine/field.h"
#include "engine/game_state.h"
#include "engine/quests.h"

namespace brek {
namespace {

// More than a query: an active quest whose requirements fail is completed by force, and the lesson
// does not start.
bool is_self_quest_started(services& services, const stage_record& row) {
  quest_service& quests = services.quests_processor();
  // Rows made by restore have no quest, so this check and the next one fit quest rows.
  const int id = existing(row.quest_id, "the row's quest");
  if (!quests.is_quest_active(id)) return false;
  if (quests.check_requires(id)) return true;
  quests.force_complete(id);
  return false;
}

bool is_self_quest_completed(services& services, const stage_record& row) {
  const auto quest = services.quests_processor().get_quest_by(existing(row.quest_id, "the row's quest"));
  // A quest that cannot be found counts as completed, so its row can be skipped.
  return !quest || quest->completed;
}

bool is_owner_field_and_is_self_quest_started(services& services, const stage_record& row) {
  // The owner test comes first, so on another player's farm the quest check does not run and
  // cannot complete the quest by force.
  return services.native().owner_id() == services.native().user_id() && is_self_quest_started(services, row);
}

bool is_build_restore_completed(services& services, const stage_record& row) {
  // Above level 1 the house counts as restored, whatever stands on the field.
  return services.native().level() > 1 || !services.field().get_objects_by_type_name(row.house).empty();
}

bool is_build_restore_started(services& services, const stage_record& row) {
  // For the house "barn" this looks for "barn_buildsite". The site alone is not enough, as the
  // finished house or a higher level rules the start out.
  return !is_build_restore_completed(services, row) &&
         !services.field().get_objects_by_type_name(concat(row.house, "_buildsite")).empty();
}

// A row can bring its own start check, as the one for the owner's field does; the skip check is
// the same for quest rows.
constexpr stage_record quest(std::string_view script, int id,
                             stage_check* check_start = is_self_quest_started) {
  return {script, id, {}, true, check_start, is_self_quest_completed};
}

constexpr stage_record restore(std::string_view script, std::string_view house) {
  return {script, {}, house, true, is_build_restore_started, is_build_restore_completed};
}

// For the lessons that travel between farms.
constexpr stage_record across_resets(stage_record row) {
  // The row is a copy, so this can wrap any builder's result.
  row.can_reset = false;
  return row;
}

// A row's place is its number, so inserting one renumbers those after it.
constexpr std::array stages{
    quest("brek_tutorial_stage_1", 10001),
    restore("brek_tutorial_stage_restore_bcd", "big_family_house"),
    restore("brek_tutorial_stage_restore_barn", "barn"),
    restore("brek_tutorial_stage_restore_silo", "silo"),
    quest("brek_tutorial_stage_2", 10002),
    quest("brek_tutorial_stage_3", 10003),
    quest("brek_tutorial_stage_7", 10007),
    quest("brek_tutorial_stage_8", 10008),
    quest("brek_tutorial_stage_9", 10009),
    quest("brek_tutorial_stage_10", 10010),
    quest("brek_tutorial_stage_11", 10011),
    quest("brek_tutorial_stage_12", 10012),
    quest("brek_tutorial_stage_13", 10013),
    quest("brek_tutorial_stage_14", 10014),
    quest("brek_tutorial_stage_15", 10015),
    quest("brek_tutorial_stage_16", 10016),
    quest("brek_tutorial_stage_17", 10017),
    quest("brek_tutorial_stage_46", 10046),
    quest("brek_tutorial_stage_47", 10047),
    across_resets(quest("brek_tutorial_stage_53", 10053)),
    across_resets(quest("brek_tutorial_stage_56", 10054)),
    across_resets(quest("brek_tutorial_stage_65", 10065)),
    quest("brek_tutorial_stage_66", 10066),
    quest("brek_tutorial_stage_67", 10067, is_owner_field_and_is_self_quest_started),
    quest("brek_tutorial_stage_68", 10068),
    quest("brek_tutorial_stage_100", 10100),
    quest("brek_tutorial_stage_101", 10100),
    quest("brek_tutorial_stage_102", 10101),
};
// The array takes its size from the list; this keeps the count in the header in step when a row is
// added or removed.
static_assert(stages.size() == stage_count);

}  // namespace

// Row 1 is index 0 and row 28 index 27. Row 0 turns into a huge index, for which at() throws, as
// it does for row 29.
const stage_record& stage_at(int row) { return stages.at(static_cast<std::size_t>(row - 1)); }

}  // namespace brek
