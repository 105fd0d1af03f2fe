#pragma once

#include <optional>

#include "platform/ui/RefreshControl.h"

namespace platform {

// The pull-to-refresh header: it sits just above the content; a drag that uncovers all of it turns it
// to Pulling, and letting go there starts refreshing, which keeps it in view until endRefreshing().
// Under the title it shows when it last finished refreshing, unless that line is hidden.
class RefreshHeader : public RefreshControl {
public:
    static constexpr double kHeight = 54;

    explicit RefreshHeader(std::function<void()> action = {});
    static std::shared_ptr<RefreshHeader> withAction(std::function<void()> action);

    bool isLastUpdatedTimeHidden() const;
    void setLastUpdatedTimeHidden(bool hidden);
    // "最后更新：今天 10:30", or that there is no record yet.
    QString lastUpdatedText() const;

    void layoutSubviews() override;

protected:
    void stateDidChange(State previous) override;
    void placeInScrollView() override;
    void scrollViewDidScroll() override;
    void scrollViewDidEndDragging() override;
    bool holdsRoomAtTop() const override { return true; }

private:
    std::shared_ptr<Label> m_lastUpdated;
    std::optional<double> m_lastUpdatedTime;  // Clock wall time
};

}  // namespace platform
