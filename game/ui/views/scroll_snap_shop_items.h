#pragma once

#include "game/prelude.h"

namespace engine {
class ScrollView;
class SoundSource;
}  // namespace engine

namespace game {

/// A row of item buttons that snaps to one at a time: a tap on a button turns to its page, and the shop item that a
/// page comes to rest on is shown, as is the one it rests on when the row opens.
class ScrollSnapShopItems : public Component {
public:
    /// Its children are the pages, each with a button.
    Ref<Object> m_ContentHolder;
    Ref<engine::ScrollView> m_ScrollSnap;
    Ref<engine::SoundSource> m_AudioClipSnap;

    /// Wired to the scroll view's change of page. Shows the page's shop item, if it is one.
    void SelectionPageChangedHandle(int page);

    static void Describe(Description<ScrollSnapShopItems>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowPage(int page) const;
};

}  // namespace game
