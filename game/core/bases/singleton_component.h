#pragma once

#include "engine/base/type_name.h"
#include "engine/scene/scene.h"
#include "game/prelude.h"

namespace game {

/// The base of a component of which there is one: found in the scenes or made when first asked for.
template <class T>
class SingletonComponent : public Component {
public:
    bool dontDestroyOnLoad = true;

    static Ref<T> Instance() {
        if (!instance) instance = engine::FindInScenes<T>();
        if (!instance) instance = Object::Create(engine::ShortName(typeid(T))).template Add<T>();
        instance->KeepIfAsked();
        return instance;
    }
    static bool IsInstanceExisting() { return static_cast<bool>(instance); }

    static void Describe(Description<SingletonComponent>& type) {
        type.Field("dontDestroyOnLoad", &SingletonComponent::dontDestroyOnLoad);
    }

protected:
    void OnCreate() override {
        isDuplicateIntance = instance && instance != this;
        if (isDuplicateIntance) return Host().Destroy();
        instance = static_cast<T*>(this);
        KeepIfAsked();
    }

    static inline Ref<T> instance;
    bool isDuplicateIntance = false;

private:
    void KeepIfAsked() {
        if (dontDestroyOnLoad) Host().KeepAcrossScenes();
    }
};

}  // namespace game
