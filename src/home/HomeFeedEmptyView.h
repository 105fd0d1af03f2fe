#pragma once

#include <QRectF>

#include <memory>

#include "platform/ui/View.h"

namespace platform {
class Label;
}

// What the home feed shows in place of its blocks while it has never loaded: the store's mark and a
// line that says the feed could not be fetched and how to try again. It lies inside the feed's grid and
// takes no touches, so the pull-down that retries works on it as on the grid.
class HomeFeedEmptyView : public platform::View {
public:
    static constexpr double kPictureSide = 100;

    explicit HomeFeedEmptyView(const QRectF &frame);

    const std::shared_ptr<platform::Label> &messageLabel() const { return m_message; }
    const std::shared_ptr<platform::Label> &hintLabel() const { return m_hint; }

private:
    std::shared_ptr<platform::Label> m_message;
    std::shared_ptr<platform::Label> m_hint;
};
