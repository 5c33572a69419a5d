#pragma once
// dynamic_cast for the scene's hot questions (which of an object's
// components draw, fade, clip), remembered per concrete type. The canvas
// walks ask them of every object twice a frame, and with our deep UI class
// chains a dynamic_cast costs a few hundred instructions; here it is a
// typeid and one table look-up.
//
// Each pair of types (`T`, `From`) has a table of its own, filled the first
// time a concrete type is seen: the distance from the `From` part of such an
// object to its `T` part, which is the same for every object of that type
// as long as no `From` part is reached two ways and no base is virtual (an
// object being built or torn down is then laid out as its current class is
// on its own; we have no virtual bases). The table is
// shared by all threads: an entry is one word, published by one
// compare-and-swap, so readers never see half of one. A full table, or a
// distance too large for an entry, falls back to dynamic_cast.
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace eng {

namespace fastcast {

// An entry: the type's address in its upper 48 bits, the distance in the
// lower 16 (kNotA: not a T); 0 is a free slot.
inline constexpr int kBits = 7, kSlots = 1 << kBits;
inline constexpr std::int64_t kNotA = -32768, kMiss = INT64_MIN;
using Table = std::atomic<std::uint64_t>[kSlots];

// The distance for `type` (kNotA when it is no T), or kMiss when the table
// cannot hold it. `compute` gives it the first time.
template <class Compute>
std::int64_t Distance(Table& table, const std::type_info* type, Compute compute) {
    const auto key = reinterpret_cast<std::uintptr_t>(type);
    if (key >> 48) return kMiss;
    auto slot = static_cast<std::uint32_t>((key >> 4) * 0x9E3779B97F4A7C15ull >> (64 - kBits));
    for (int probes = 0; probes < kSlots; ++probes, slot = (slot + 1) % kSlots) {
        std::uint64_t e = table[slot].load(std::memory_order_acquire);
        if (e == 0) {
            const std::int64_t d = compute();
            if (d != kNotA && (d <= kNotA || d > 32767)) return kMiss;
            const std::uint64_t mine = (std::uint64_t{key} << 16) | static_cast<std::uint16_t>(d);
            if (table[slot].compare_exchange_strong(e, mine, std::memory_order_acq_rel)) return d;
            // Another thread took the slot first: `e` is its entry.
        }
        if ((e >> 16) == key) return static_cast<std::int16_t>(e & 0xffff);
    }
    return kMiss;
}

}  // namespace fastcast

// What dynamic_cast<T*>(p) gives.
template <class T, class From>
T* FastCast(From* p) {
    static_assert(std::is_polymorphic_v<From> && !std::is_const_v<From>);
    if constexpr (std::is_base_of_v<T, From>) {
        return p;
    } else {
        if (!p) return nullptr;
        static fastcast::Table table{};
        auto bytes = [](auto* q) { return reinterpret_cast<char*>(q); };
        const std::int64_t d = fastcast::Distance(table, &typeid(*p), [&]() -> std::int64_t {
            T* t = dynamic_cast<T*>(p);
            return t ? bytes(t) - bytes(p) : fastcast::kNotA;
        });
        if (d == fastcast::kMiss) return dynamic_cast<T*>(p);
        if (d == fastcast::kNotA) return nullptr;
        return reinterpret_cast<T*>(bytes(p) + d);
    }
}

}  // namespace eng
