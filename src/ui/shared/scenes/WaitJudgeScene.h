#pragma once

// The bought items awaiting a review.
struct WaitJudgeScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPWaitJudgeViewController";
};
