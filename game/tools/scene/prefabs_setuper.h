#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// Places a copy of a template under each of its holder objects, or of the template that a holder's respawner names.
class PrefabsSetuper : public Component {
public:
    Ref<Object> Prefab;
    std::vector<Ref<Object>> Holders;
    bool holdersEnabled = false;
    /// The copies of the last SetMeUp.
    std::vector<Ref<Object>> lastCreated;

    void SetMeUp();
    /// The holders become its own children, in order.
    void ReloadHolders();
    void DeleteLastCreated();
    /// Everything under the holders.
    void DeleteAllCreatedPrefabs();
    /// Switches the holders together, on and off in turn.
    void ActivateHolder();

    static void Describe(Description<PrefabsSetuper>& type);
};

/// Scatters trees: a copy of one of its templates, at random, on every placeholder of a name in its hierarchy.
class CreativeTree : public Component {
public:
    static constexpr std::string_view kTreeTag = "Tree";

    Ref<Object> Parent;  ///< of the trees planted
    std::vector<Ref<Object>> listTree;
    std::vector<Ref<Object>> Tree;  ///< the templates
    std::vector<Ref<Object>> listNewTree;
    std::string nameobj;  ///< of the placeholders

    /// Adds the placeholders to those listed before.
    void GetTranformTree();
    /// Throws without templates.
    void InstanceTree();

    static void Describe(Description<CreativeTree>& type);
};

}  // namespace game
