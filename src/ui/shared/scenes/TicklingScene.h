/*
 * Names the storyboard and identifier that open the feedback form.
 */
#pragma once

// The feedback form.
struct TicklingScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPTicklingViewController";
};
