/*
 * Names the entries under which settings and progress are stored, so that readers and writers
 * share one spelling. Saved data is found by these strings: changing one leaves the value stored
 * under the old name unread.
 */
#pragma once
// Keys of the stored game state, in one place.
namespace flow::keys {

inline constexpr const char* FirstSession = "FirstSession";
inline constexpr const char* PrivacyAccepted = "PrivacyAccepted";
inline constexpr const char* Music = "music";
inline constexpr const char* Sfx = "sfx";
inline constexpr const char* Shadows = "shadows";
inline constexpr const char* Sensitivity = "sensitivity";
inline constexpr const char* ModeUnlocked = "ModeUnlocked";
inline constexpr const char* SelectedVehicle = "SelectedVehicle";
inline constexpr const char* SelectedBike = "SelectedBike";
inline constexpr const char* Category = "Category";
inline constexpr const char* SelectedPlayer = "SelectedPlayer";
inline constexpr const char* PlayerUnlockSkin = "PlayerUnlockSkin";
// The record's number is appended to this prefix and the next, so each record has its own entry.
inline constexpr const char* RewardedWatchedPrefix = "RewardedWatched";
inline constexpr const char* BikeRewardedWatchedPrefix = "BikeRewardedWatched";
// Above 0, the HUD offers the skip button.
inline constexpr const char* Cutscene = "Cutscene";
inline constexpr const char* ReviewPanel = "ReviewPanel";
inline constexpr const char* MissionNumber = "mission_number";

/// The toggles' two values; anything else counts as neither.
inline constexpr const char* Enabled = "enabled";
inline constexpr const char* Disabled = "disabled";

}  // namespace flow::keys
