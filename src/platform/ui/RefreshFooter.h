#pragma once

#include "platform/ui/RefreshControl.h"

namespace platform {

// The load-more footer, below the content. Automatic (the default): it stays in view after the last
// row and starts refreshing as soon as a drag or fling brings all of it into view. Otherwise it
// waits below the content: a drag that uncovers all of it turns it to Pulling and letting go there
// starts refreshing. With no more data it says so and never runs its action, until reset.
class RefreshFooter : public RefreshControl {
public:
    static constexpr double kHeight = 44;

    explicit RefreshFooter(std::function<void()> action = {});
    static std::shared_ptr<RefreshFooter> withAction(std::function<void()> action);

    bool isAutomatic() const;
    void setAutomatic(bool automatic);

    // Ends refreshing (if it was) and shows that there is nothing more to load.
    void endRefreshingWithNoMoreData();
    // Back to Idle from no more data.
    void resetNoMoreData();

    void layoutSubviews() override;

protected:
    void stateDidChange(State previous) override;
    void placeInScrollView() override;
    void scrollViewDidScroll() override;
    void scrollViewDidEndDragging() override;
    bool holdsRoomAtTop() const override { return false; }

private:
    void updateRoom();

    bool m_automatic = true;
};

}  // namespace platform
