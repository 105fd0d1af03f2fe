#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/View.h"

// The switch between the product's picture-text tab (button tag 1) and its parameters (tag 2), with a
// red bar under the chosen one. Its owner attaches the buttons' action.
class RPProductDetailSectionView : public platform::View {
public:
    static constexpr double kIndicatorDuration = 0.3;

    explicit RPProductDetailSectionView(const QRectF &frame);

    // Selects the button whose tag is `state` and slides the bar under the second button for 2, else
    // under the first.
    void initWithSate(qint64 state);

    const std::vector<std::shared_ptr<platform::Button>> &btns() const { return m_btns; }
    const std::shared_ptr<platform::View> &indicateView() const { return m_indicateView; }

private:
    std::vector<std::shared_ptr<platform::Button>> m_btns;
    std::shared_ptr<platform::View> m_indicateView;
    std::shared_ptr<platform::View> m_verticalView;
    std::shared_ptr<platform::View> m_lineView;
};
