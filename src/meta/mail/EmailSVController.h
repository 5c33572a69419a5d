#pragma once
// The recycling mail list: idle rows wait in a pool, new ones come from the
// row template (hidden when the controller is created).
#include "engine/assets/Prefab.h"
#include "meta/mail/EmailItemData.h"
#include "ui/CellPool.h"
#include "ui/VertScrollViewController.h"

class EmailSVController : public VertScrollViewController<EmailItemData> {
  public:
    const char* TypeName() const override { return "EmailSVController"; }
    EmailSVController();
    static void Describe(eng::ComponentFields& f);

  protected:
    eng::GameObject* GetObjectFromCache(EmailItemData& data, eng::RectTransform* parent) override;
    void PutCellToCache(BaseCell<EmailItemData>* baseCell) override;

  private:
    eng::PrefabPtr pfCell;
    CellPool<EmailItemData> _pool;
};
