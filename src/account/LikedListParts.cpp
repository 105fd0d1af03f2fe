/*
 * Builds the pieces the liked lists share around a scroll view: a hidden empty-list prompt,
 * pull-down and load-more controls that call back only while the owner lives, and the switch
 * between list and prompt after an answer.
 */
#include "account/LikedListParts.h"

#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextView.h"

#include "ui/base/RPPromptView.h"

namespace likedlist {

std::shared_ptr<RPPromptView> makePrompt(const QRectF &frame)
{
    auto prompt = platform::makeView<RPPromptView>(frame, QStringLiteral("空空如也~"));
    prompt->textView->setFrame(QRectF(0, frame.height() / 2 - 70, frame.width(), 50));
    prompt->setHidden(true);
    return prompt;
}

void addRefreshControls(platform::ScrollView &list, const std::weak_ptr<const void> &owner,
                        std::function<void()> down, std::function<void()> up)
{
    platform::ScrollView *view = &list;
    list.setRefreshHeader(platform::RefreshHeader::withAction([owner, view, down] {
        if (owner.expired()) return;
        down();
        // The header ends as soon as `down` returns, before any reply; the records appear later
        // through showRecords.
        view->refreshHeader()->endRefreshing();
    }));
    auto footer = platform::RefreshFooter::withAction([owner, view, up] {
        if (owner.expired()) return;
        up();
        // The footer is ended only while it is still Refreshing, so a state set during `up` is
        // kept.
        if (view->refreshFooter()->state() == platform::RefreshControl::State::Refreshing)
            view->refreshFooter()->endRefreshing();
    });
    footer->setTitle(QString(), platform::RefreshControl::State::Idle);
    list.setRefreshFooter(footer);
}

void showRecords(platform::ScrollView &list, RPPromptView &prompt, RecordPager::Outcome outcome, bool empty)
{
    list.setHidden(empty);
    prompt.setHidden(!empty);
    const auto footer = list.refreshFooter();
    // Without a footer, only the visibility of the list and prompt changes.
    if (!footer) return;
    // End marks that no more data will come; any other outcome, Dropped included, lets the footer
    // load more again.
    if (outcome == RecordPager::Outcome::End) {
        footer->endRefreshingWithNoMoreData();
    } else {
        footer->resetNoMoreData();
    }
}

}  // namespace likedlist
