// The rules of the side menu's screens: the province picker's save, the
// settings' shown id, the agreement texts, the profile grids' cell states.
#include <gtest/gtest.h>

#include "config/ConfigRecords.h"
#include "meta/profile/UIHeadState.h"
#include "meta/profile/UI_HeadItem.h"
#include "meta/profile/UI_SelectProvince.h"
#include "meta/settings/UI_Setting.h"
#include "meta/settings/UI_YinSiXieYi.h"
#include "meta/sidemenu/UI_MenuDialog.h"

namespace {

using Route = UI_SelectProvince::SaveRoute;

// An empty `tapped` means no tap was made, and `initial` is the province the picker opened with.
// `result` counts only for routes other than NeedChoice.
struct SaveCase {
    const char* name;
    const char* tapped;
    const char* initial;
    bool needConfirm;
    Route route;
    const char* result;
};

// A tapped province takes precedence over the initial one. Without a tap the initial one is
// applied, unless it is empty or "未知". Confirm needs both a change of province and `needConfirm`:
// 北京 over 广东 gives Confirm with true and Apply with false.
TEST(ProvincePicker, SaveFollowsTheTapAndTheOpenersWish) {
    const SaveCase cases[] = {
        {"nothing tapped, unknown province", "", "未知", true, Route::NeedChoice, ""},
        {"nothing tapped, no province", "", "", false, Route::NeedChoice, ""},
        {"nothing tapped, known province", "", "广东", true, Route::Apply, "广东"},
        {"same as before, no question", "广东", "广东", true, Route::Apply, "广东"},
        {"another one from the profile", "北京", "广东", true, Route::Confirm, "北京"},
        {"another one from a ranking page", "北京", "广东", false, Route::Apply, "北京"},
        {"a first choice from the profile", "北京", "未知", true, Route::Confirm, "北京"},
    };
    for (const SaveCase& c : cases) {
        auto d = UI_SelectProvince::DecideSave(c.tapped, c.initial, c.needConfirm);
        EXPECT_EQ(d.route, c.route) << c.name;
        if (c.route != Route::NeedChoice) {
            EXPECT_EQ(d.province, c.result) << c.name;
        }
    }
}

// The ranked list is the plain one with "总榜" put in front, so each province sits one index later:
// 北京 moves from 0 to 1.
TEST(ProvincePicker, ListsTheWholeCountryFirstOnlyForTheRankings) {
    auto plain = UI_SelectProvince::ItemNames(false);
    auto ranked = UI_SelectProvince::ItemNames(true);
    ASSERT_EQ(plain.size(), 34u);
    ASSERT_EQ(ranked.size(), 35u);
    EXPECT_EQ(plain.front(), "北京");
    EXPECT_EQ(ranked.front(), "总榜");
    EXPECT_EQ(ranked[1], "北京");
    EXPECT_EQ(plain.back(), "台湾");
}

TEST(Settings, ShownIdDropsSeparatorsLowersAndKeeps24Characters) {
    EXPECT_EQ(UI_Setting::GetDisplayOpenId("oAb_Cd-EF_12"), "oabcdef12");
    // Thirty characters go in and the cut falls after the 24th, "x". In the next input a cut
    // before the separators are dropped would leave just twelve letters.
    EXPECT_EQ(UI_Setting::GetDisplayOpenId("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"),
              "abcdefghijklmnopqrstuvwx");
    // Separators do not count towards the 24.
    EXPECT_EQ(UI_Setting::GetDisplayOpenId("a_b_c_d_e_f_g_h_i_j_k_l_m_n_o_p_q_r_s_t_u_v_w_x_y_z"),
              "abcdefghijklmnopqrstuvwx");
    EXPECT_EQ(UI_Setting::GetDisplayOpenId(""), "");
}

// The text must parse as a JSON array that holds nothing but strings. An object, one number among
// the strings or broken JSON gives no result at all, not a partial list.
TEST(Agreements, EachStringIsOneParagraphInOrder) {
    auto three = UI_YinSiXieYi::Paragraphs(R"(["一", "二", "三"])");
    ASSERT_TRUE(three);
    EXPECT_EQ(*three, (std::vector<std::string>{"一", "二", "三"}));
    EXPECT_FALSE(UI_YinSiXieYi::Paragraphs(R"({"a": "b"})"));
    EXPECT_FALSE(UI_YinSiXieYi::Paragraphs(R"(["a", 2])"));
    EXPECT_FALSE(UI_YinSiXieYi::Paragraphs("[\"unclosed"));
    EXPECT_EQ(std::string(UI_YinSiXieYi::SourceFor(0).title), "隐私政策");
    EXPECT_EQ(std::string(UI_YinSiXieYi::SourceFor(0).path), "maingame/cfgs/vek_yinsi");
    EXPECT_EQ(std::string(UI_YinSiXieYi::SourceFor(1).title), "用户协议");
    // Index 7 gets the same source as index 1, so an index out of range falls back to the user
    // agreement.
    EXPECT_EQ(std::string(UI_YinSiXieYi::SourceFor(7).path), "maingame/cfgs/vek_userAgreement");
}

TEST(ProfileGrid, CellStateAndLockedTip) {
    // Equal ids win over the unlocked flag: 3 and 3 give Selected even with false.
    EXPECT_EQ(HeadStateFor(3, 3, false), UIHeadState::Selected);
    EXPECT_EQ(HeadStateFor(3, 4, true), UIHeadState::UnlockNotSelected);
    EXPECT_EQ(HeadStateFor(3, 4, false), UIHeadState::Locked);
    EXPECT_EQ(HeadStateFor(-1, -1, true), UIHeadState::Selected);
    // The last number is the level named in the tip, here 100; the ranking tip leaves it out.
    EXPECT_EQ(UI_HeadItemBase::LockedTip({9, 1, 1, 100}), "通过关卡100获得!");
    EXPECT_EQ(UI_HeadItemBase::LockedTip({9, 1, 2, 0}), "通过排行榜获得!");
    EXPECT_EQ(UI_HeadItemBase::LockedTip({9, 0, 0, 0}), "");
}

TEST(SideMenu, ProvinceShowsOnlyForAnAuthorisedPlayer) {
    EXPECT_EQ(UI_MenuDialog::ProvinceShown(true, "广东"), "广东");
    EXPECT_EQ(UI_MenuDialog::ProvinceShown(false, "广东"), "未知");
}

}  // namespace
