/*
 * Declares the step that adds the guide, cursor and arrow.
 */
#pragma once

#include "standin/assembly.h"

namespace brek::standin {

void add_guidance(const assembly& with);

}  // namespace brek::standin
