/*
 * Enters the mail, game-club and share component types in the shared registry, each under a string
 * key spelled like its class. The order of the entries carries no dependency between them.
 */
#include "meta/share/SocialScreens.h"

#include "engine/assets/ComponentRegistry.h"
#include "meta/club/UI_YXQDialog.h"
#include "meta/mail/EmailCell.h"
#include "meta/mail/EmailListView.h"
#include "meta/mail/EmailSVController.h"
#include "meta/mail/UI_EmailDetail.h"
#include "meta/mail/UI_EmailDialog.h"
#include "meta/mail/UI_EmailRewardDialog.h"
#include "meta/share/DailyShare.h"
#include "meta/share/InviteFriendShare.h"
#include "meta/share/UI_ShareDialog.h"
#include "meta/share/UI_ShareFriendItem.h"
#include "meta/share/UI_ShareTab.h"

void SocialScreens::Register() {
    auto& r = eng::ComponentRegistry::Shared();
    r.Register<UI_EmailDialog>("UI_EmailDialog");
    r.Register<EmailListView>("EmailListView");
    r.Register<EmailSVController>("EmailSVController");
    r.Register<EmailCell>("EmailCell");
    r.Register<UI_EmailDetail>("UI_EmailDetail");
    r.Register<UI_EmailRewardDialog>("UI_EmailRewardDialog");
    r.Register<UI_YXQDialog>("UI_YXQDialog");
    // From here on the key is also the string that TypeName() returns in the type's own header, so
    // renaming one of these classes means keeping the class, its TypeName() and this key in step.
    r.Register<UI_ShareDialog>("UI_ShareDialog");
    r.Register<UI_ShareTab>("UI_ShareTab");
    r.Register<DailyShare>("DailyShare");
    r.Register<InviteFriendShare>("InviteFriendShare");
    r.Register<UI_ShareFriendItem>("UI_ShareFriendItem");
}
