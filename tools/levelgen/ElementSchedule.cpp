#include "levelgen/ElementSchedule.h"

#include <stdexcept>

#include "game/model/BoxPropRegistry.h"
#include "game/model/ExitPropRegistry.h"

namespace {

using B = LevelBoxProp;
using E = LevelExitProp;

const std::vector<ElementInfo>& Table() {
    static const std::vector<ElementInfo> table = [] {
        std::vector<ElementInfo> t = {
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
            // Taught at a player level beyond the stored files: its tutorial plays
            // lv_320, which therefore carries the door (the one element a player
            // meets before its tutorial, at level 320).
            {Element::ColorSizeDoor,
             1311,
             "colour-and-size doors",
             {},
             {E::SizeColorChange},
             {},
             320},
            {Element::FrozenStarDoor,
             171,
             "frozen star doors",
             {},
             {E::FrozenStar},
             {Element::FrozenDoor, Element::Star}},
            {Element::AutomaticStarDoor,
             62,
             "automatic star doors",
             {},
             {E::AutomaticStar},
             {Element::AutomaticDoor, Element::Star}},
            {Element::DoubleFrozen,
             26,
             "frozen double boxes",
             {B::DoubleFrozen},
             {},
             {Element::Double, Element::Frozen}},
            {Element::ArrowFrozen,
             27,
             "frozen arrow boxes",
             {B::ArrowFrozen},
             {},
             {Element::Arrow, Element::Frozen}},
            {Element::ArrowStar,
             36,
             "star arrow boxes",
             {B::ArrowStar},
             {E::Star},
             {Element::Arrow, Element::Star}},
            {Element::DoubleChain,
             45,
             "chained double boxes",
             {B::DoubleChain, B::Key},
             {},
             {Element::Double, Element::Chain}},
            {Element::ArrowKey,
             46,
             "arrow keys",
             {B::ArrowKey, B::Chain},
             {},
             {Element::Arrow, Element::Chain}},
            {Element::ArrowBomb,
             71,
             "arrow time bombs",
             {B::ArrowBoom},
             {},
             {Element::Arrow, Element::TimeBomb}},
            {Element::ArrowScissors,
             86,
             "arrow scissors",
             {B::ArrowScissors, B::Rope},
             {},
             {Element::Arrow, Element::Rope}},
            {Element::DoubleRope,
             87,
             "roped double boxes",
             {B::DoubleRope, B::Scissors},
             {},
             {Element::Double, Element::Rope}},
            {Element::ArrowGray,
             273,
             "grey arrow boxes",
             {B::ArrowUnbreakable},
             {},
             {Element::Arrow, Element::Gray}},
            {Element::RopeGray,
             274,
             "roped grey boxes",
             {B::RopeUnbreakable, B::Scissors},
             {},
             {Element::Rope, Element::Gray}},
            {Element::ChainGray,
             275,
             "chained grey boxes",
             {B::ChainUnbreakable, B::Key},
             {},
             {Element::Chain, Element::Gray}},
            {Element::ArrowHide,
             702,
             "hidden arrow boxes",
             {B::ArrowHide},
             {},
             {Element::Arrow, Element::Hide}},
            {Element::ArrowCountingBomb,
             753,
             "arrow counting bombs",
             {B::ArrowBoom2},
             {},
             {Element::Arrow, Element::CountingBomb}},
            {Element::AddTimeRope,
             1133,
             "roped time boxes",
             {B::AddTimeRope, B::Scissors},
             {},
             {Element::AddTime, Element::Rope}},
            {Element::AddTimeChain,
             1134,
             "chained time boxes",
             {B::AddTimeChain, B::Key},
             {},
             {Element::AddTime, Element::Chain}},
        };
        for (size_t i = 0; i < t.size(); ++i) {
            // Looked up by position.
            if (static_cast<size_t>(t[i].element) != i)
                throw std::logic_error("element table out of order");
            if (t[i].boardLevel == 0) t[i].boardLevel = t[i].firstLevel;
        }
        return t;
    }();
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
        if (info.Taught() && info.boardLevel == level && Supported(info.element)) return &info;
    return nullptr;
}
