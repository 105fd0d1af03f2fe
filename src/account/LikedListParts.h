#pragma once

#include <QRectF>

#include <functional>
#include <memory>

#include "ui/shared/paging/RecordPager.h"

class RPPromptView;

namespace platform {
class ScrollView;
}

// The parts the favourites' two lists (liked products, liked reports) share around their list view:
// the empty-list prompt, the pull-down header and load-more footer, and how an answer shows.
namespace likedlist {

// "空空如也~" over `frame`, its text moved to the band from height / 2 − 70; hidden.
std::shared_ptr<RPPromptView> makePrompt(const QRectF &frame);
// A pull-down header that calls `down` and a load-more footer, without an idle text, that calls `up`,
// both only while `owner` lives; each control stops refreshing at once (the list shows the answer
// when it comes).
void addRefreshControls(platform::ScrollView &list, const std::weak_ptr<const void> &owner,
                        std::function<void()> down, std::function<void()> up);
// After an answer that changed the records: the list shows them, or the prompt when there are none,
// and the footer tells whether more may come.
void showRecords(platform::ScrollView &list, RPPromptView &prompt, RecordPager::Outcome outcome, bool empty);

}  // namespace likedlist
