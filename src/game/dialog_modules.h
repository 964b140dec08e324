/*
 * Declares the builder of the dialog table; `actors` is only forward-declared, which spares
 * includers the headers of all modules.
 */
#pragma once

#include "core/script_dialog.h"

namespace brek {

struct actors;

dialog_table make_dialog_table(actors& game);

}  // namespace brek
