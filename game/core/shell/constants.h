// Names shared across the game.
#pragma once

namespace game::Constants {

/// A member's name is the name of its scene.
enum class Scenes { Menu, Game, PerformanceDetecting, Club, ShopRoom };

/// What the menu opens on.
enum class MenuState { None, Levels };

/// Whether the device reports any network.
bool CheckInternet();

// Being inline, each array in this header exists once in the program, however many files include
// it. They are plain char arrays, so == between two of them compares addresses; compare the text
// through a string_view.
inline constexpr char NO_INTERNET[] = "No internet connection!";

// Preference and record keys.
inline constexpr char SESSION[] = "Session";
// The text is what identifies stored data, and the constant's name matters to the code alone: here
// the key is Rate_Game. With another text, a value saved under the old one would no longer be
// found.
inline constexpr char RATE5[] = "Rate_Game";
// The same word as the enumerator Scenes::Game, but not tied to it: LoadSceneController takes a
// scene's name from the enumerator, so changing one leaves the other as it was.
inline constexpr char GAMEPLAY[] = "Game";
inline constexpr char Total_Revenue[] = "Total_Revenue";
inline constexpr char CheckPerfomance[] = "CheckPerfomance";

// Rewarded-video placements.
inline constexpr char RW_Claim_Item[] = "RW_Claim_Item";
inline constexpr char RW_ClaimGem[] = "RW_ClaimGem";
inline constexpr char RW_ClaimMoney[] = "RW_ClaimMoney";
inline constexpr char RW_UpgradePoints[] = "RW_UpgradePoints";
// The text is RW_In_Game, which cannot be derived from the constant's name. Use the constant
// wherever the placement is meant, not a string typed from its name.
inline constexpr char RW_ADS_INGAME[] = "RW_In_Game";
// The text carries a _Yes that the constant's name lacks. FA_UNLOCKSLOT_NO below is a separate
// placement, of the interstitial kind.
inline constexpr char RW_UNLOCKSLOT[] = "RW_UnlockSlot_Yes";
inline constexpr char RW_FULL_STAMINA[] = "RW_FULL_STAMINA";
inline constexpr char RW_X2_REWARD_DAILY[] = "RW_X2_REWARD_DAILY";
inline constexpr char RW_X2_REWARD_PANEL[] = "RW_X2_REWARD_PANEL";
inline constexpr char RW_X2_COMPLETE_QUEST[] = "RW_X2_COMPLETE_QUEST";
inline constexpr char RW_SPIN[] = "RW_SPIN";
inline constexpr char RW_UNLOCK_SKILL[] = "RW_UNLOCK_SKILL";
inline constexpr char RW_SKIP_TUTORIAL[] = "RW_SKIP_TUTORIAL";

// Interstitial placements.
inline constexpr char FA_AmmoReload[] = "FA_AmmoReload";
inline constexpr char FA_Die[] = "FA_Die";
inline constexpr char FA_out_incar[] = "FA_out_incar";
inline constexpr char FA_UNLOCKSLOT_NO[] = "FA_UlockSlot_No";
inline constexpr char FA_ADS_INGAME[] = "FA_ADS_INGAME";
inline constexpr char FA_SettingMenu[] = "FA_SettingMenu";
inline constexpr char FA_CreditsMenu[] = "Fa_CreditsMenu";
inline constexpr char FA_PlayGame[] = "FA_PlayGame";
inline constexpr char FA_Resume[] = "FA_Resume";
inline constexpr char FA_Pause[] = "FA_Pause";
inline constexpr char FA_BodyArmorGameItem[] = "FA_BodyArmorGameItem";
inline constexpr char FA_HealthKitGameItem[] = "FA_HealthKitGameItem";
inline constexpr char FA_ChooseWeapon[] = "FA_ChooseWeapon";
inline constexpr char FA_ClosePanel[] = "FA_ClosePanel";
inline constexpr char FA_Change_Page_Tutorial[] = "FA_Change_Page_Tutorial";
inline constexpr char FA_Change_Page_Setting[] = "FA_Change_Page_Setting";
inline constexpr char FA_Get_Out_Vehicle[] = "FA_Get_Out_Vehicle";
inline constexpr char FA_Continue_Dialog[] = "FA_Continue_Dialog";
inline constexpr char FA_Exit_Dialog[] = "FA_Exit_Dialog";
inline constexpr char FA_Spin[] = "FA_Spin";

// Analytics user properties.
inline constexpr char kCurrentCoin[] = "current_coin";
inline constexpr char kTotalCoin[] = "total_coin";
inline constexpr char kSpendCoin[] = "spend_coin";
inline constexpr char kTimePlay[] = "time_play";
inline constexpr char kTimePlayLevel[] = "time_play_level";
inline constexpr char kAdsCount[] = "ads_count";

}  // namespace game::Constants
