/*
 * Draws one mail in the list and opens it when tapped. The unread flag picks the icon and which of
 * the two badges is visible, while the badge wording depends on whether the mail carries rewards.
 * A tap passes the mail and the list dialog on to the detail panel.
 */
#include "meta/mail/EmailCell.h"

#include "assets/SoundMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/mail/UI_EmailDetail.h"
#include "meta/mail/UI_EmailDialog.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

void EmailCell::UpdateContent(EmailItemData& data) {
    BaseCell::UpdateContent(data);
    // A row without a mail leaves the cell's parts as they were.
    if (!data.emailInfo) return;
    const EmailInfo& mail = *data.emailInfo;
    const EmailRules::BadgeTexts badge = EmailRules::BadgeTextsFor(mail);
    // Both labels are set whatever the state, and only the matching badge object is switched on
    // below.
    if (_lbUnread) _lbUnread->SetText(badge.unread);
    if (_lbReaded) _lbReaded->SetText(badge.read);
    const bool unread = mail.IsUnread();
    if (_objUnread) _objUnread->SetActive(unread);
    if (_objReaded) _objReaded->SetActive(!unread);
    if (_imgIcon) _imgIcon->SetSprite(unread ? spUnread : spReaded);
    if (_lbTitle) _lbTitle->SetText(mail.title);
    if (_lbTime) _lbTime->SetText(mail.GetDateTime());
}

void EmailCell::Btn_Click() {
    SoundMgr::Click();
    EmailItemData* row = cellData();
    UIMgr* ui = UIMgr::Instance();
    if (!row || !row->emailInfo || !ui) return;
    auto data = std::make_shared<PanelData_EmailData>();
    data->uiEmailDialog = ui->GetPanel<UI_EmailDialog>(UIConfig::UI_EmailDialog);
    // The mail is shared, not copied, so a status set by the detail panel is seen by this row on
    // its next redraw.
    data->emailInfo = row->emailInfo;
    ui->AsyncOpenPanel(UIConfig::UI_EmailDetail, data);
}

void EmailCell::Describe(eng::ComponentFields& f) {
    f.Add("spUnread", &EmailCell::spUnread);
    f.Add("spReaded", &EmailCell::spReaded);
    f.Add("_objUnread", &EmailCell::_objUnread);
    f.Add("_objReaded", &EmailCell::_objReaded);
    f.Add("_lbUnread", &EmailCell::_lbUnread);
    f.Add("_lbReaded", &EmailCell::_lbReaded);
    f.Add("_imgIcon", &EmailCell::_imgIcon);
    f.Add("_lbTitle", &EmailCell::_lbTitle);
    f.Add("_lbTime", &EmailCell::_lbTime);
    f.Method("Btn_Click", &EmailCell::Btn_Click);
}
