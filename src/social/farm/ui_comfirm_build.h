/*
 * Declares the build confirmation, which shares its layout handling with the storage-full box
 * through `building_box`.
 */
#pragma once

#include "engine/field.h"
#include "social/farm/building_box.h"
#include "social/farm/site_put_requests.h"

namespace brek {

// Asks before a construction is paid for and started.
class ui_comfirm_build : public building_box, public dialog_params<confirm_build_params> {
 public:
  ui_comfirm_build(dialog_context context, site_put_requests& puts) : building_box(context), puts_(puts) {}

  void on_init_dialog() override;

 private:
  void on_confirm_pressed();
  void propose_process_by_gold(int price);
  void process_confirm_action(const field_object& site);

  // Owned by `actors`, so a put stays on record after this dialog has closed.
  site_put_requests& puts_;
};

}  // namespace brek
