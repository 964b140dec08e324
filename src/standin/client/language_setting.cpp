/*
 * Maps the saved language code to a `language` and back to the numbers of the picker. Saving a
 * choice leaves the texts as they are; reload_language then reads the store again and switches
 * them.
 */
#include "standin/client/language_setting.h"

#include <algorithm>
#include <array>

namespace brek::standin {
namespace {

// In the order of `language`.
constexpr std::array<std::string_view, 2> codes{"en", "ru"};

// The position in `codes` is the enum's value, so "ru" gives 1. A code not in the list falls back
// to English.
language saved_language(const preference_store& store) {
  const auto* saved = std::ranges::find(codes, store.language_code());
  return saved == codes.end() ? language::english : static_cast<language>(saved - codes.begin());
}

}  // namespace

language_setting::language_setting(preference_store& store, localization& strings, development_log& log)
    : store_(store), strings_(strings), log_(log) {
  strings.set_language(saved_language(store));
}

languages_params language_setting::picker_params() const {
  return {static_cast<int>(strings_.current_language()) + 1, {codes.begin(), codes.end()}};
}

void language_setting::save_language_to_preferences(int index) {
  // The picker counts from 1, so index 2 saves "ru". An index of 0 or 3 makes at() throw.
  if (!store_.save_language_code(std::string(codes.at(static_cast<std::size_t>(index - 1)))))
    log_.error("the chosen language cannot be saved");
}

void language_setting::reload_language() { strings_.set_language(saved_language(store_)); }

}  // namespace brek::standin
