#pragma once
// The recycling mail list: idle rows wait in a pool, new ones come from the
// row template (hidden when the controller is created).
#include "meta/mail/EmailItemData.h"
#include "ui/PooledSVController.h"

class EmailSVController : public PooledSVController<EmailItemData> {
  public:
    const char* TypeName() const override { return "EmailSVController"; }
    static void Describe(eng::ComponentFields& f) { DescribePool(f, "pfCell"); }
};
