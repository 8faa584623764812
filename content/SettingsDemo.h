// The sample settings screen "SettingsDemo": a coin counter over the kept save-data manager, "+100"
// (coins up with a floating word and a small burst), "Spend 50", a localised title, "English" and
// "中文" buttons (over both panels) that store the language and reload the scene under the loader's
// fade, and "Next", which swaps the panel for a second one under the black cover ("Back" swaps it
// back). Coins and
// language are in the preference store at once, so a second run shows them again.
//
// The log shows "SettingsDemo: coins <n>" at the start and after every change, "SettingsDemo:
// language <English|Chinese>" at the start, and "SettingsDemo: panels swapped" / "SettingsDemo: swap
// done" at 0.5 s and 1 s of a swap. On the 1920 x 1080 screen the buttons are at pixel "+100"
// (660, 560), "Spend 50" (1260, 560), "English" (660, 340), "中文" (1260, 340), "Next" and "Back"
// (960, 140). A first run starts with 500 coins.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The resource template "SaveDataManager": an object carrying the save-data manager.
engine::GameObject* BuildSaveDataManagerTemplate();

// Registers the scene "SettingsDemo", its word and burst templates and its sound groups.
void RegisterSettingsDemo();

}  // namespace content
