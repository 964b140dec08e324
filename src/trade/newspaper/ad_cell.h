#pragma once

#include "core/ui_utils.h"
#include "core/users.h"
#include "engine/newspaper.h"

namespace brek {

// Shows an ad in a cell that holds the layout "newspaper_news_container". It can be called again when the
// advertiser's profile has arrived.
void fill_ad_cell(const ui_utils& ui, const users& friends, widget& cell, const newspaper_ad& ad,
                  bool visited);

}  // namespace brek
