#pragma once
#include "engine/base/Ref.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

/// The factories of a screen layer T: `create` and `scene`. It keeps no instance (a screen
/// that wants to be found remembers itself). T needs a default constructor and `init()`, and
/// befriends `eng::createAutoreleased` when they are not public.
template <class T>
class ClassSingleton : public eng::Layer {
public:
    /// A new initialised T (autoreleased), or null when its init fails.
    static T* create() { return eng::createAutoreleased<T>(); }
    /// A new scene holding a new T (the scene stays empty when T's init fails).
    static eng::Scene* scene() {
        eng::Scene* scene = eng::Scene::create();
        if (T* layer = create()) scene->addChild(layer);
        return scene;
    }
};
