/*
 * Hands out mail rows from a single pool and takes them back, creating new ones from the row
 * template.
 */
#include "meta/mail/EmailSVController.h"

#include "engine/assets/ComponentRegistry.h"

EmailSVController::EmailSVController() {
    // The factory looks at pfCell when a row is needed, so the template may be set after
    // construction.
    _pool.SetFactory([this](eng::RectTransform* parent) -> eng::GameObject* {
        return pfCell ? pfCell->Instantiate(parent) : nullptr;
    });
}

eng::GameObject* EmailSVController::GetObjectFromCache(EmailItemData&, eng::RectTransform* parent) {
    return _pool.Get(parent);
}

void EmailSVController::PutCellToCache(BaseCell<EmailItemData>* baseCell) {
    _pool.Put(baseCell);
}

void EmailSVController::Describe(eng::ComponentFields& f) {
    VertScrollViewController<EmailItemData>::Describe(f);
    f.Add("pfCell", &EmailSVController::pfCell);
}
