/*
 * Poses a door that switches between a narrow and a wide band. Setup picks the meshes and marks
 * that depend on the two sizes and poses at once; Refresh poses again over 0.3 seconds when the
 * change counter has moved. Both go through Pose, which derives the whole layout from the model
 * each time, so no part depends on its previous pose.
 */
#include "game/ExitSizeViews.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/DravelinGameExit.h"
#include "game/DravelinGameScene.h"
#include "game/DravelinMatRes.h"
#include "game/model/ExitChangeColorSize.h"

// The cast is unchecked: prop_ must be set and must be an ExitChangeSize or a kind derived from
// it.
const ExitChangeSize& ExitChangeSizeView::Kind() const {
    return static_cast<const ExitChangeSize&>(*prop_);
}

void ExitChangeSizeView::Setup(DravelinGameExit& door, IExitProp& prop) {
    door_ = &door;
    prop_ = &prop;
    const ExitChangeSize& k = Kind();
    const LevelExitConfig& c = door.Model()->Config;
    // The mesh has the largest width, and Pose scales it down by width / maxW for the narrow band.
    if (eng::MeshRenderer* edge = PartRenderer("edge"))
        edge->SetMesh(door.Scene().GetEdgeMesh(k.MaxSize()));
    if (c.direction == LevelDirection::Down || c.direction == LevelDirection::Right)
        if (eng::Transform* arrow = Part("arrow")) arrow->SetLocalEulerAngles({0, 180, 0});
    // Only the size marks of this door's width difference show.
    int diff = k.MaxSize() - k.MinSize();
    for (size_t i = 0; i < transform()->childCount(); ++i) {
        eng::GameObject* child = transform()->GetChild(i)->gameObject();
        // rfind at position 0 tests for a prefix. With sizes 2 and 4 only "arrows2" stays active;
        // the single "arrow" part does not match the prefix and is left alone.
        if (child->name().rfind("arrows", 0) == 0)
            child->SetActive(child->name() == "arrows" + std::to_string(diff));
    }
    shownChanges_ = k.Changes();
    Pose(0);
}

void ExitChangeSizeView::Refresh() {
    if (Kind().Changes() == shownChanges_) return;
    shownChanges_ = Kind().Changes();
    Pose(0.3f);
}

void ExitChangeSizeView::Pose(float seconds) {
    const ExitChangeSize& k = Kind();
    DravelinMatRes& res = door_->Res();
    float maxW = static_cast<float>(k.MaxSize()), minW = static_cast<float>(k.MinSize());
    bool narrow = k.IsMinSize();
    // The band in force and the other one, as (first column, width) along the door.
    auto band = [&](bool n) {
        // With sizes 2 and 4, a narrow band at the far end starts at 2 and covers 2 to 4. The wide
        // band starts at 0 in either case.
        float first = n && k.FarEnd() ? maxW - minW : 0;
        return std::pair<float, float>{first, n ? minW : maxW};
    };
    auto [first, width] = band(narrow);
    auto [otherFirst, otherWidth] = band(!narrow);
    float coverFirst = k.FarEnd() ? 0 : minW;
    // The cover lies over the closed cells, 2 to 4 for a near band of sizes 2 and 4. When the band
    // is wide it shrinks to a thin, low sliver.
    float cover = narrow ? maxW - minW : 0.05f;
    GameColor now = door_->Model()->Config.color;
    auto* colorSize = dynamic_cast<const ExitChangeColorSize*>(&k);
    GameColor other =
        colorSize ? (now == colorSize->Color1() ? colorSize->Color2() : colorSize->Color1()) : now;

    // Ends a change still in progress, so its tweens cannot pull the parts back toward the old
    // pose.
    if (tween_) tween_->Kill();
    tween_ = eng::Tween::Sequence();
    auto to = [&](eng::Transform* t, eng::Vec3 pos, eng::Vec3 scale) {
        if (!t) return;
        // Zero seconds sets the pose directly, and the new sequence stays empty.
        if (seconds <= 0) {
            t->SetLocalPosition(pos);
            t->SetLocalScale(scale);
            return;
        }
        tween_->Join(eng::DOLocalMove(t, pos, seconds));
        tween_->Join(eng::DOScale(t, scale, seconds));
    };
    // Only x moves along the door; height and depth stay as the template has them. The zero vector
    // for a missing part is never used, because `to` skips null.
    auto keepYZ = [](eng::Transform* t, float x) {
        return t ? eng::Vec3{x, t->localPosition().y, t->localPosition().z} : eng::Vec3{};
    };
    eng::Transform* edge = Part("edge");
    eng::Transform* hint = Part("hint");
    eng::Transform* arrow = Part("arrow");
    eng::Transform* telescopic = Part("telescopic");
    // At width 2 of 4 the edge gets scale 0.5, as its mesh already has the full width, whereas the
    // hint takes the other band's width, 4, directly as its scale.
    to(edge, keepYZ(edge, first), {width / maxW, 1, 1});
    to(hint, keepYZ(hint, otherFirst), {otherWidth, 1, 1});
    to(arrow, keepYZ(arrow, first + width * 0.5f), {1, 1, 1});
    to(telescopic, keepYZ(telescopic, coverFirst), {cover, narrow ? 1.0f : 0.1f, 1});
    // Colours switch at once, even when the pose takes time to follow.
    if (eng::MeshRenderer* r = PartRenderer("edge")) r->SetSharedMaterial(res.GetColorMat(now));
    if (eng::MeshRenderer* r = PartRenderer("hint")) r->SetSharedMaterial(res.GetColorMat(other));
    if (eng::MeshRenderer* r = PartRenderer("arrow"))
        r->SetSharedMaterial(res.GetArrowColorMat(now));
    std::string marks = "arrows" + std::to_string(k.MaxSize() - k.MinSize());
    if (eng::Transform* set = Part(marks)) {
        // The marks stand over the cells that open or close, pointing the way the band will go.
        to(set, keepYZ(set, coverFirst + (maxW - minW) * 0.5f), {1, 1, 1});
        // A narrow near band and a wide far band give 0 degrees, the other two cases 180.
        set->SetLocalEulerAngles({0, (narrow != k.FarEnd()) ? 0.0f : 180.0f, 0});
        for (size_t i = 0; i < set->childCount(); ++i)
            if (auto* r = set->GetChild(i)->gameObject()->GetComponent<eng::MeshRenderer>())
                r->SetSharedMaterial(res.GetArrowColorMat(now));
    }
}
