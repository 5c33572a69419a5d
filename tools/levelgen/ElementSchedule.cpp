#include "levelgen/ElementSchedule.h"

#include <stdexcept>

#include "game/model/BoxPropRegistry.h"
#include "game/model/ExitPropRegistry.h"

namespace {

using B = LevelBoxProp;
using E = LevelExitProp;

const std::vector<ElementInfo>& Table() {
    static const std::vector<ElementInfo> table = {
        {Element::Arrow, 7, "arrow boxes", {B::Arrow}, {}},
        {Element::Double, 15, "double boxes", {B::Double}, {}},
        {Element::Frozen, 25, "frozen boxes", {B::Frozen}, {}},
        {Element::Star, 35, "star boxes", {B::Star}, {E::Star}},
        {Element::Chain, 44, "chained boxes", {B::Chain, B::Key}, {}},
        {Element::Link, 52, "linked boxes", {B::Link}, {}},
        {Element::AutomaticDoor, 61, "automatic doors", {}, {E::Automatic}},
        {Element::TimeBomb, 70, "time bombs", {B::Bomb}, {}},
        {Element::Rope, 85, "roped boxes", {B::Rope, B::Scissors}, {}},
        {Element::Gate, 120, "colour gates", {}, {}},
        {Element::FrozenDoor, 170, "frozen doors", {}, {E::Frozen}},
        {Element::MoveDoor, 220, "moving doors", {}, {E::MoveDoor}},
        {Element::Wood, 270, "crates", {}, {}},
        {Element::Gray, 272, "grey boxes", {B::Unbreakable}, {}},
        {Element::Pinned, 323, "pinned boxes", {B::Pinned}, {}},
        {Element::ColorDoor, 403, "colour-changing doors", {}, {E::ColorChange}},
        {Element::ChainDoor, 482, "chained doors", {B::Key}, {E::Chain}},
        {Element::SizeDoor, 580, "size-changing doors", {}, {E::SizeChange}},
        {Element::CountedLink, 641, "counted links", {B::Link2}, {}},
        {Element::Hide, 701, "hidden boxes", {B::Hide}, {}},
        {Element::CountingBomb, 752, "counting bombs", {B::Bomb2}, {}},
        {Element::Curtain, 812, "curtain boxes", {B::Curtain}, {}},
        {Element::MoveWood, 874, "movable crates", {B::MoveWood}, {}},
        {Element::LoopDoor, 1008, "loop doors", {}, {E::LoopDoor}},
        {Element::AddTime, 1132, "time boxes", {B::AddTime}, {}},
        {Element::ColorChange, 1184, "colour-changing boxes", {B::ColorChange}, {}},
        {Element::MoveBarrier, 1244, "moving barriers", {}, {E::MoveDoor2}},
    };
    return table;
}

}  // namespace

ElementSchedule::ElementSchedule() {
    for (const ElementInfo& info : Table()) {
        bool ok = true;
        for (LevelBoxProp k : info.boxKinds) ok = ok && BoxPropRegistry::KindBuilt(k);
        for (LevelExitProp k : info.doorKinds) ok = ok && ExitPropRegistry::Has(k);
        supported_.push_back(ok);
    }
}

ElementSchedule::ElementSchedule(std::vector<Element> supported)
    : supported_(Table().size(), false) {
    for (Element e : supported) supported_[static_cast<size_t>(e)] = true;
}

const ElementSchedule& ElementSchedule::Current() {
    static const ElementSchedule schedule;
    return schedule;
}

const std::vector<ElementInfo>& ElementSchedule::All() const {
    return Table();
}

const ElementInfo& ElementSchedule::Info(Element e) const {
    return Table()[static_cast<size_t>(e)];
}

bool ElementSchedule::Supported(Element e) const {
    return supported_[static_cast<size_t>(e)];
}

std::vector<Element> ElementSchedule::Available(int level) const {
    std::vector<Element> out;
    for (const ElementInfo& info : Table())
        if (info.firstLevel <= level && Supported(info.element)) out.push_back(info.element);
    return out;
}

const ElementInfo* ElementSchedule::IntroducedAt(int level) const {
    for (const ElementInfo& info : Table())
        if (info.firstLevel == level && Supported(info.element)) return &info;
    return nullptr;
}
