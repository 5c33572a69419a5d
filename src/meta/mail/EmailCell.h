#pragma once
// A row of the mail list: read or unread icon and badge, title and time.
// Tapping it opens the mail.
#include "engine/assets/Sprite.h"
#include "meta/mail/EmailItemData.h"
#include "ui/BaseCell.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class Text;
}  // namespace eng

class EmailCell : public BaseCell<EmailItemData> {
  public:
    const char* TypeName() const override { return "EmailCell"; }
    void UpdateContent(EmailItemData& data) override;
    void Btn_Click();
    static void Describe(eng::ComponentFields& f);

  private:
    eng::SpritePtr spUnread, spReaded;
    eng::GameObject *_objUnread = nullptr, *_objReaded = nullptr;
    eng::Text *_lbUnread = nullptr, *_lbReaded = nullptr;
    eng::Image* _imgIcon = nullptr;
    eng::Text *_lbTitle = nullptr, *_lbTime = nullptr;
};
