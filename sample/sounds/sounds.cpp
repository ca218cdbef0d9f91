/*
 * Turns a Sound into clips: RecipeOf() finds its recipe, and Take() synthesises one take, brings
 * it to the recipe's peak and stores it under a shared asset path.
 */
#include "sample/sounds/sounds.h"

#include "engine/audio/sound_clip.h"
#include "engine/reflect/enum.h"
#include "sample/prelude.h"
#include "sample/sounds/recipes.h"

namespace sample {
namespace {

const Recipe& RecipeOf(Sound sound) {
    for (const auto recipes :
         {ActionRecipes(), VehicleRecipes(), InterfaceRecipes(), AmbienceRecipes(), MusicRecipes()}) {
        // The result refers into the table behind the span, not to the loop's copy. If a sound is
        // listed twice, the first entry wins.
        const auto found = std::ranges::find(recipes, sound, &Recipe::Name);
        if (found != recipes.end()) return *found;
    }
    throw Error("the sound {} has no recipe", EnumName(sound));
}

SoundClip& Take(const Recipe& recipe, int take) {
    // Only sounds with several takes get a number, counted from 1.
    const std::string path = "Sounds/" + EnumName(recipe.Name) + (recipe.Takes > 1 ? std::to_string(take + 1) : "");
    return SharedAsset<SoundClip>(
        path, [&](SoundClip& clip) { clip.SetWave(recipe.Make(take).Peak(recipe.Peak).ToWaveform()); });
}

}  // namespace

Ref<SoundClip> ClipOf(Sound sound) {
    return Take(RecipeOf(sound), 0);
}

std::vector<Ref<SoundClip>> TakesOf(Sound sound) {
    const Recipe& recipe = RecipeOf(sound);
    std::vector<Ref<SoundClip>> takes;
    for (int take = 0; take < recipe.Takes; ++take) takes.push_back(Take(recipe, take));
    return takes;
}

}  // namespace sample
