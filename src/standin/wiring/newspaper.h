/*
 * Declares the step that adds the newspaper and the mailbox.
 */
#pragma once

#include "standin/assembly.h"

namespace brek::standin {

void add_newspaper(const assembly& with);

}  // namespace brek::standin
