#pragma once
// The mail list with its empty state: Init rebuilds the rows from the
// mailbox (deleted mails left out, sorted) and shows them a frame later.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "meta/mail/EmailItemData.h"

namespace eng {
class ComponentFields;
class GameObject;
}  // namespace eng
class EmailSVController;

class EmailListView : public eng::Component {
  public:
    const char* TypeName() const override { return "EmailListView"; }
    void Init(const std::vector<std::shared_ptr<EmailInfo>>& emailList);
    void SetEmpty();
    // Cells already on screen are redrawn by the next Init.
    void RedrawVisibleRows();
    const std::vector<EmailItemData>& rows() const { return _rows; }
    EmailSVController* controller() const { return _svController; }

    static void Describe(eng::ComponentFields& f);

  private:
    void SetNotEmpty();
    EmailSVController* _svController = nullptr;
    eng::GameObject *_objEmpty = nullptr, *_objNotEmpty = nullptr;
    std::vector<EmailItemData> _rows;
    int _build = 0;
};
