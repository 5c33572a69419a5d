/*
 * Switches the mail list between its rows and its empty state. Init sorts the rows at once but
 * hands them to the scroll controller a frame later, and a build number tells that delayed step
 * whether it is still wanted.
 */
#include "meta/mail/EmailListView.h"

#include "core/MyBehaviourExt.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "meta/mail/EmailSVController.h"

void EmailListView::Init(const std::vector<std::shared_ptr<EmailInfo>>& emailList) {
    _rows = EmailItemData::BuildRows(emailList);
    const int build = ++_build;
    if (_rows.empty()) {
        SetEmpty();
        return;
    }
    // The list lays out once its viewport has its size; a newer Init wins.
    MyBehaviourExt::DelayOneFrameRun(this, [this, build, rows = _rows] {
        // After two Inits in one frame the first callback holds 1 while _build is 2, so it does
        // nothing.
        if (build != _build) return;
        SetNotEmpty();
        if (_svController) _svController->Init(rows, 1.0f);
    });
}

void EmailListView::SetEmpty() {
    // Raising the number cancels a pending fill, which would otherwise bring the old rows back
    // over the empty state.
    ++_build;
    _rows.clear();
    if (_objEmpty) _objEmpty->SetActive(true);
    if (_objNotEmpty) _objNotEmpty->SetActive(false);
}

void EmailListView::SetNotEmpty() {
    if (_objEmpty) _objEmpty->SetActive(false);
    if (_objNotEmpty) _objNotEmpty->SetActive(true);
}

void EmailListView::RedrawVisibleRows() {
    if (_svController) _svController->forceRefrshExistItem = true;
}

void EmailListView::Describe(eng::ComponentFields& f) {
    f.Add("_svController", &EmailListView::_svController);
    f.Add("_objEmpty", &EmailListView::_objEmpty);
    f.Add("_objNotEmpty", &EmailListView::_objNotEmpty);
}
