#pragma once
// Argument records of panels. PanelData<> is the base of every record; a
// panel casts it to its own type (DataAs), and a record of another type reads
// as none.
#include <memory>

#include "core/AAItem.h"
#include "core/From.h"

template <class T = void>
struct PanelData;

template <>
struct PanelData<void> {
    virtual ~PanelData() = default;
};

using PanelDataPtr = std::shared_ptr<PanelData<>>;

// One value.
template <class T>
struct PanelData : PanelData<> {
    T value{};
    PanelData() = default;
    explicit PanelData(T v) : value(std::move(v)) {}
};

struct PanelData_Home : PanelData<> {
    From from = From::Boot;
    explicit PanelData_Home(From f) : from(f) {}
};

// The item part of PanelDataWithAAItem, whatever its value type.
struct PanelDataAAItemBase : PanelData<> {
    AAItemPtr aaItem;
};

// A value and an item the opener waits on; the panel completes it when it closes.
template <class T>
struct PanelDataWithAAItem : PanelDataAAItemBase {
    T value{};
    PanelDataWithAAItem(AAItemPtr pItem, T t) : value(std::move(t)) { aaItem = std::move(pItem); }
};

// The item a record hands its panel to complete, if it has one.
inline AAItemPtr WaitingItemOf(const PanelDataPtr& data) {
    if (auto with = std::dynamic_pointer_cast<PanelDataAAItemBase>(data)) return with->aaItem;
    if (auto plain = std::dynamic_pointer_cast<PanelData<AAItemPtr>>(data)) return plain->value;
    return nullptr;
}
