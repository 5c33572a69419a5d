#pragma once
// The mailbox: loaded from the mail service each time it opens, listed
// (read first, then newest first), with claim all and delete all read. On
// close the mail red point follows whether anything is still unread.
#include <memory>
#include <string>
#include <vector>

#include "data/EmailInfo.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
}  // namespace eng
class EmailListView;

class UI_EmailDialog : public UIPanel {
  public:
    using MailList = std::vector<std::shared_ptr<EmailInfo>>;
    using MailListPtr = std::shared_ptr<MailList>;

    const char* TypeName() const override { return "UI_EmailDialog"; }
    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    // Rebuilds the list from the mailbox as it is now.
    void Refresh();
    void Btn_Close();
    void Btn_Delete();
    void Btn_ClaimAll();
    std::shared_ptr<EmailInfo> FindEmailInfo(const std::string& emailId) const;

    const MailListPtr& emailList() const { return _emailList; }
    EmailListView* listView() const { return _emailListView; }
    static void Describe(eng::ComponentFields& f);

  private:
    void OnFinished(bool success, MailListPtr emailList);
    void ShowBlocker(bool shown);
    // A list action before the mailbox arrived does nothing (and no click).
    bool StillLoading() const;

    eng::GameObject* _objLoading = nullptr;
    EmailListView* _emailListView = nullptr;
    eng::GameObject* _objDontTouch = nullptr;
    bool _reqFinished = false;
    MailListPtr _emailList;
};
