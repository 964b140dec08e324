/*
 * Declares the step that adds the visitor service.
 */
#pragma once

#include "standin/assembly.h"

namespace brek::standin {

void add_visitors(const assembly& with);

}  // namespace brek::standin
