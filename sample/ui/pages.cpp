#include "sample/ui/pages.h"

#include "engine/audio/sound_source.h"
#include "sample/sounds/sounds.h"

namespace sample::ui {

Object& AddUiRoot() {
    Object& root = Object::Create("UI");
    root.Add<SoundSource>().SetClip(ClipOf(Sound::Click));
    return AddCanvas(root);
}

}  // namespace sample::ui
