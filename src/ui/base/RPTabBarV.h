#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/View.h"

namespace platform {
class Button;
struct Notification;
}  // namespace platform

// The tab frame's own bar: the home, report and personal-centre buttons (tags 0, 1, 2) side by side.
// A tap switches the tab through `tabbarSelectBlock`; a tap on the tab already shown posts `HomeTab`
// ("0") or `reportTab` ("1") so that the list of that tab scrolls back to its top. `oneClick` remembers
// the tab last shown; screens that switch tabs from code tell it with `clickTag`.
class RPTabBarV : public platform::View {
public:
    using SelectBlock = std::function<void(int tag)>;
    static constexpr int kHomeTag = 0;
    static constexpr int kReportTag = 1;
    static constexpr int kMyTag = 2;

    explicit RPTabBarV(const QRectF &frame = QRectF());

    // The bar as the tab frame lays it over its own: the three buttons, the home button selected, and
    // `clickTag` observed for as long as the bar lives.
    static std::shared_ptr<RPTabBarV> loadFromNib();

    SelectBlock tabbarSelectBlock;
    std::vector<std::shared_ptr<platform::Button>> tabs;
    std::weak_ptr<platform::Button> homeBtn;
    std::weak_ptr<platform::Button> reportBtn;
    std::weak_ptr<platform::Button> myBtn;
    std::shared_ptr<platform::Button> normalBtn;
    std::shared_ptr<platform::Button> selectedBtn;
    // 0 home, 1 report, 2 personal centre.
    int oneClick = kHomeTag;

    void tabTabAction(platform::Button &button);
    void clickTag(const platform::Notification &notification);
    // Marks the button of `index` as selected and the others not; it does not switch the tab.
    void setCustomTabBarWithIndex(int index);

    void layoutSubviews() override;

private:
    void applyRetap(int tag);

    std::shared_ptr<platform::View> m_topLine;
};
