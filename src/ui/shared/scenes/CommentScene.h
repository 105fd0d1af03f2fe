#pragma once

#include <QString>

// The comments of one daily report, given the report's id.
struct CommentScene {
    static constexpr auto storyboard = u"Report";
    static constexpr auto identifier = u"RPCommentViewController";
    QString dailyId;
};
