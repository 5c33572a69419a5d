/*
 * Holds FastCast to the answers of dynamic_cast over a small family of classes: a single chain,
 * siblings, and classes with a second base. Mix and ManyKinds build the objects and hand them out
 * as Base pointers. The tests ask the same questions in several rounds, because a first answer and
 * a repeated one may be reached differently. Further tests use more classes than kSlots and let
 * eight threads ask at the same time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/FastCast.h"

using eng::FastCast;

namespace {

// The virtual destructor makes the family polymorphic, which dynamic_cast and typeid(*p) need, and
// lets unique_ptr<Base> delete derived objects properly.
struct Base {
    virtual ~Base() = default;
    int base = 1;
};
struct Drawn : Base {
    int drawn = 2;
};
struct Picture : Drawn {
    int picture = 3;
};
struct Plain : Base {};
// A second base puts the interface part away from the Base part.
struct Clicks {
    virtual ~Clicks() = default;
    double clicks = 4;
};
// Its Clicks part lies at another address than its Base part, so a right cast must shift the
// pointer and not merely retype it.
struct Button : Base, Clicks {
    int button = 5;
};
struct PictureButton : Picture, Clicks {};

// Each N is a distinct type, which gives as many runtime classes as a test asks for.
template <int N>
struct Many : Base {};
struct Raced : Picture, Clicks {};  // asked for only by the threads

std::vector<std::unique_ptr<Base>> Mix() {
    std::vector<std::unique_ptr<Base>> all;
    all.push_back(std::make_unique<Base>());
    all.push_back(std::make_unique<Drawn>());
    all.push_back(std::make_unique<Picture>());
    all.push_back(std::make_unique<Plain>());
    all.push_back(std::make_unique<Button>());
    all.push_back(std::make_unique<PictureButton>());
    return all;
}

// Needs a non-null p, because the failure message applies typeid to *p to name the object's real
// class.
template <class T>
void ExpectAsDynamicCast(Base* p) {
    EXPECT_EQ(FastCast<T>(p), dynamic_cast<T*>(p))
        << typeid(*p).name() << " as " << typeid(T).name();
}

// The fold expression pushes one object per index in order, so element i is a Many<i>.
template <size_t... I>
std::vector<std::unique_ptr<Base>> ManyKinds(std::index_sequence<I...>) {
    std::vector<std::unique_ptr<Base>> all;
    (all.push_back(std::make_unique<Many<static_cast<int>(I)>>()), ...);
    return all;
}

}  // namespace

TEST(FastCast, AnswersAsDynamicCastForEveryKindAskedAgainAndAgain) {
    const auto all = Mix();
    // The first round fills the tables; the later ones read them.
    for (int round = 0; round < 3; ++round) {
        for (const auto& p : all) {
            ExpectAsDynamicCast<Drawn>(p.get());
            ExpectAsDynamicCast<Picture>(p.get());
            ExpectAsDynamicCast<Plain>(p.get());
            ExpectAsDynamicCast<Clicks>(p.get());  // across, to a part that is elsewhere
            ExpectAsDynamicCast<Button>(p.get());
            ExpectAsDynamicCast<PictureButton>(p.get());
        }
    }
    EXPECT_EQ(FastCast<Drawn>(static_cast<Base*>(nullptr)), nullptr);
    auto button = std::make_unique<Button>();
    // Starts from a Base pointer, so the cast has to cross to a sibling base. Reading 4 below
    // shows that the result points at a real Clicks.
    Clicks* clicks = FastCast<Clicks>(static_cast<Base*>(button.get()));
    ASSERT_NE(clicks, nullptr);
    EXPECT_EQ(clicks->clicks, 4);
    EXPECT_NE(static_cast<void*>(clicks), static_cast<void*>(button.get()));
}

TEST(FastCast, MoreKindsThanTheTableHoldsStillAnswerRight) {
    // Forty kinds more than kSlots. The last is Many<kSlots + 39>, the only one for which the
    // first question below has a non-null answer.
    const auto all = ManyKinds(std::make_index_sequence<eng::fastcast::kSlots + 40>());
    for (int round = 0; round < 2; ++round) {
        for (const auto& p : all) {
            EXPECT_EQ(FastCast<Many<eng::fastcast::kSlots + 39>>(p.get()),
                      dynamic_cast<Many<eng::fastcast::kSlots + 39>*>(p.get()));
            EXPECT_EQ(FastCast<Drawn>(p.get()), nullptr);
        }
    }
}

TEST(FastCast, ThreadsFillingOneTableTogetherAllAnswerRight) {
    const auto all = Mix();
    const auto many = ManyKinds(std::make_index_sequence<60>());
    // Mix leaves Raced out, so the threads are the first to ask about it.
    auto raced = std::make_unique<Raced>();
    std::vector<Base*> objects{static_cast<Picture*>(raced.get())};
    for (const auto& p : all) objects.push_back(p.get());
    for (const auto& p : many) objects.push_back(p.get());
    // One counter per thread, so no lock is needed, and the totals are read only after the joins.
    std::vector<int> wrong(8, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            // Each thread starts at another object, so they race for the slots.
            for (int round = 0; round < 200; ++round) {
                for (size_t i = 0; i < objects.size(); ++i) {
                    // Offsets of 7 spread the starting points: of the 67 objects (1 + 6 + 60),
                    // thread 3 begins at index 21 and thread 7 at 49.
                    Base* p = objects[(i + static_cast<size_t>(t) * 7) % objects.size()];
                    if (FastCast<Raced>(p) != dynamic_cast<Raced*>(p)) ++wrong[t];
                    if (FastCast<Many<7>>(p) != dynamic_cast<Many<7>*>(p)) ++wrong[t];
                }
            }
        });
    }
    for (auto& th : threads) th.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}
