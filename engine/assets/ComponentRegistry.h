#pragma once
// Component types by name, with the fields a prefab may set and the methods
// a prefab may bind (button clicks, clip ends). Each type declares them once:
//
//   void MyPanel::Describe(eng::ComponentFields& f) {
//       UIPanel::Describe(f);                      // fields of the base
//       f.Add("m_lbTitle", &MyPanel::m_lbTitle);    // Text* by node path
//       f.Add("kSpeed", &MyPanel::kSpeed);          // a number
//       f.Method("Btn_Close", &MyPanel::Btn_Close);
//   }
//   eng::ComponentRegistry::Shared().Register<MyPanel>("MyPanel");
//
// Field kinds: bool, int, float, double, std::string, Vec2, Vec3, Color
// ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]), enums by name, assets by key
// (std::shared_ptr<Sprite>, <Prefab>, <TextAsset>, ...), GameObject* and
// component pointers or Weak<> by node path ("" is the prefab root), and
// std::vector of any of these.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

// What a field setter may ask while a prefab is being instantiated.
class PrefabContext {
  public:
    virtual ~PrefabContext() = default;
    // Binds once every node exists; bind returns false when the node lacks
    // what the field wants.
    virtual void Defer(std::string path, std::function<bool(GameObject*)> bind) = 0;
    virtual AssetPtr FindAsset(const std::string& key) = 0;
    virtual void Error(const std::string& message) = 0;
};

using FieldSetter = std::function<bool(Component&, const nlohmann::json&, PrefabContext&)>;
using MethodFn = std::function<void(Component&, const std::string& argument)>;

struct FieldInfo {
    FieldSetter set;
    bool isAsset = false;  // the value names catalog keys (loaded with the prefab)
};

namespace fieldcodec {
bool Read(const nlohmann::json& j, bool& out);
bool Read(const nlohmann::json& j, int& out);
bool Read(const nlohmann::json& j, float& out);
bool Read(const nlohmann::json& j, double& out);
bool Read(const nlohmann::json& j, std::string& out);
bool Read(const nlohmann::json& j, Vec2& out);
bool Read(const nlohmann::json& j, Vec3& out);
bool Read(const nlohmann::json& j, Color& out);

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsAssetPtr : std::false_type {};
template <class T>
struct IsAssetPtr<std::shared_ptr<T>> : std::is_base_of<Asset, T> {};
template <class T>
struct IsWeak : std::false_type {};
template <class T>
struct IsWeak<Weak<T>> : std::true_type {
    using Target = T;
};

template <class T>
GameObject* AsObject(GameObject* g, T*& out) {
    if constexpr (std::is_same_v<T, GameObject>)
        out = g;
    else
        out = g ? g->GetComponent<T>() : nullptr;
    return out ? g : nullptr;
}

template <class T>
constexpr bool IsAssetField() {
    if constexpr (IsVector<T>::value)
        return IsAssetPtr<typename IsVector<T>::Element>::value;
    else
        return IsAssetPtr<T>::value;
}

template <class T>
bool ReadAny(const nlohmann::json& j, T& out, PrefabContext& ctx) {
    if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return false;
        out.clear();
        out.resize(j.size());
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) ok = ReadAny(j[i], out[i], ctx) && ok;
        return ok;
    } else if constexpr (IsAssetPtr<T>::value) {
        if (!j.is_string()) return false;
        AssetPtr a = ctx.FindAsset(j.get<std::string>());
        out = std::dynamic_pointer_cast<typename T::element_type>(a);
        if (a && !out) ctx.Error("not an asset of that kind: \"" + j.get<std::string>() + "\"");
        return true;
    } else if constexpr (std::is_pointer_v<T> &&
                         (std::is_base_of_v<Component, std::remove_pointer_t<T>> ||
                          std::is_same_v<GameObject, std::remove_pointer_t<T>>)) {
        if (j.is_null()) return (out = nullptr, true);
        if (!j.is_string()) return false;
        T* slot = &out;
        ctx.Defer(j.get<std::string>(), [slot](GameObject* g) { return AsObject(g, *slot); });
        return true;
    } else if constexpr (IsWeak<T>::value) {
        if (j.is_null()) return (out = {}, true);
        if (!j.is_string()) return false;
        T* slot = &out;
        ctx.Defer(j.get<std::string>(), [slot](GameObject* g) {
            typename IsWeak<T>::Target* t = nullptr;
            AsObject(g, t);
            *slot = t;
            return t != nullptr;
        });
        return true;
    } else {
        return Read(j, out);
    }
}
}  // namespace fieldcodec

class ComponentFields {
  public:
    template <class C, class T>
    ComponentFields& Add(const std::string& name, T C::*member) {
        fields_[name] = {[member](Component& c, const nlohmann::json& j, PrefabContext& ctx) {
                             auto* self = dynamic_cast<C*>(&c);
                             return self && fieldcodec::ReadAny(j, self->*member, ctx);
                         },
                         fieldcodec::IsAssetField<T>()};
        return *this;
    }
    // An enum written by the names of its values, in order.
    template <class C, class E>
    ComponentFields& Enum(const std::string& name, E C::*member, std::vector<std::string> names) {
        fields_[name] = {[member, names](Component& c, const nlohmann::json& j, PrefabContext&) {
                             auto* self = dynamic_cast<C*>(&c);
                             if (!self) return false;
                             for (size_t i = 0; i < names.size(); ++i) {
                                 if ((j.is_string() && j.get<std::string>() == names[i]) ||
                                     (j.is_number_integer() && j.get<int>() == int(i))) {
                                     self->*member = static_cast<E>(i);
                                     return true;
                                 }
                             }
                             return false;
                         },
                         false};
        return *this;
    }
    ComponentFields& Custom(const std::string& name, FieldSetter set, bool isAsset = false) {
        fields_[name] = {std::move(set), isAsset};
        return *this;
    }

    template <class C>
    ComponentFields& Method(const std::string& name, void (C::*fn)()) {
        methods_[name] = [fn](Component& c, const std::string&) {
            if (auto* self = dynamic_cast<C*>(&c)) (self->*fn)();
        };
        return *this;
    }
    template <class C>
    ComponentFields& Method(const std::string& name, void (C::*fn)(int)) {
        methods_[name] = [fn](Component& c, const std::string& arg) {
            if (auto* self = dynamic_cast<C*>(&c)) (self->*fn)(std::atoi(arg.c_str()));
        };
        return *this;
    }
    template <class C>
    ComponentFields& Method(const std::string& name, void (C::*fn)(const std::string&)) {
        methods_[name] = [fn](Component& c, const std::string& arg) {
            if (auto* self = dynamic_cast<C*>(&c)) (self->*fn)(arg);
        };
        return *this;
    }

    const FieldInfo* Field(std::string_view name) const;
    const MethodFn* FindMethod(std::string_view name) const;

  private:
    std::map<std::string, FieldInfo, std::less<>> fields_;
    std::map<std::string, MethodFn, std::less<>> methods_;
};

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;  // null for abstract types
    std::function<bool(const Component&)> isInstance;
    ComponentFields fields;
};

class ComponentRegistry {
  public:
    // The registry every prefab uses; the engine's own types are in it.
    static ComponentRegistry& Shared();

    // Registers C (which needs a static Describe(ComponentFields&)).
    template <class C>
    ComponentType& Register(const std::string& name) {
        ComponentType& t = types_[name];
        t.name = name;
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
            t.create = [] { return std::make_unique<C>(); };
        t.isInstance = [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; };
        t.fields = {};
        C::Describe(t.fields);
        return t;
    }
    const ComponentType* Find(std::string_view name) const;

    // Calls the named method on the first component of `target` whose type
    // declares it; falls back to Component::OnMessage. False when none took it.
    bool Invoke(GameObject& target, std::string_view method, const std::string& argument = {});
    // The same, trying `from` and then each ancestor in turn.
    bool InvokeUpwards(GameObject& from, std::string_view method, const std::string& argument = {});

  private:
    std::map<std::string, ComponentType, std::less<>> types_;
};

}  // namespace eng
