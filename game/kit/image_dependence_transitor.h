#pragma once

#include "game/kit/activable_image.h"

namespace game {

/// An image whose look can follow whether some object is shown.
struct ObserveImage {
    Ref<engine::Image> buttonImage;
    Ref<Object> transformImage;  ///< what is scaled
    Ref<Object> observeObject;

    static void Describe(Description<ObserveImage>& type);
};

/// A style that many images share: it is pushed into them, or eases them towards a state.
struct ImageDependenceTransitor : ImageLooks {
    void SetTransition(ActivableImage& target) const { target.transitor.TakeRecordsOf(*this); }
    void SetActivate(ActivableImage& target, bool active) const;
    bool CheckActivate(ActivableImage& target, bool active) const;

    /// Moves colour and scale by that fraction of the way. The sprite changes at once.
    void UpdateViewState(const ObserveImage& observer, bool active, float fraction) const;

    /// The same records, none of which applies yet.
    explicit operator ImageTransitor() const;
};

}  // namespace game
