/*
 * Names the storyboard and identifier that open the settings screen.
 */
#pragma once

// The settings.
struct SettingTabelScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPSettingTabelViewController";
};
