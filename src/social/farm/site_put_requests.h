#pragma once

#include <map>

#include "core/single_request.h"

namespace brek {

// The put of each build site, by its id. The confirmation closes on its button, and the site asks for it
// again if tapped before the answer.
using site_put_requests = std::map<int, single_request>;

}  // namespace brek
