#pragma once
// What a board copy needs while it is made: where each box, door, link and
// component of the old board went on the new one.
#include <stdexcept>
#include <unordered_map>

class BoardBox;
class BoardGame;
class IBoxLink;
class IBoxProp;

class BoardCopy {
  public:
    explicit BoardCopy(BoardGame& to) : to_(to) {}
    BoardGame& Game() const { return to_; }

    // The copy's box of the same index.
    BoardBox* Box(const BoardBox* old) const;
    void Note(const IBoxProp* old, IBoxProp* now) { props_[old] = now; }
    void Note(const IBoxLink* old, IBoxLink* now) { links_[old] = now; }
    template <class T>
    T* Prop(const T* old) const {
        return old ? static_cast<T*>(Find(props_, static_cast<const IBoxProp*>(old))) : nullptr;
    }
    template <class T>
    T* Link(const T* old) const {
        return old ? static_cast<T*>(Find(links_, static_cast<const IBoxLink*>(old))) : nullptr;
    }

  private:
    template <class K>
    static K* Find(const std::unordered_map<const K*, K*>& map, const K* old) {
        auto it = map.find(old);
        if (it == map.end()) throw std::logic_error("board copy: a pointer into the old board");
        return it->second;
    }
    BoardGame& to_;
    std::unordered_map<const IBoxProp*, IBoxProp*> props_;
    std::unordered_map<const IBoxLink*, IBoxLink*> links_;
};
