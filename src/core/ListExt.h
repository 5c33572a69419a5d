#pragma once
// List helpers of the game's common namespace.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/platform/Clock.h"

namespace Common {

class ListExt {
  public:
    // Fisher-Yates from the end, with the engine's random source.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
            const int j = eng::Random::Range(0, i + 1);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }

    template <class T>
    static void RemoveFromIndex(std::vector<T>& list, int fromIndex) {
        if (fromIndex >= 0 && static_cast<size_t>(fromIndex) < list.size())
            list.erase(list.begin() + fromIndex, list.end());
    }

    template <class T>
    static void RemoveLast(std::vector<T>& list) {
        if (!list.empty()) list.pop_back();
    }

    // Walks `source` from its end and drops every t that some e of `removeList` matches.
    template <class T, class U, class Match>
    static void RemoveByList(std::vector<T>& source, const std::vector<U>& removeList,
                             Match match) {
        for (size_t i = source.size(); i-- > 0;) {
            for (const U& e : removeList) {
                if (match(e, source[i])) {
                    source.erase(source.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
        }
    }
};

}  // namespace Common
