#include "ui/base/RPTabBarV.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"

#include "ui/base/RPTabBarBtn.h"
#include "ui/base/SmallViews.h"

namespace {

struct TabLook {
    int tag;
    const char *icon;
    const char *title;
    const char *selectedIcon;
};

constexpr TabLook kTabs[] = {
    {RPTabBarV::kHomeTag, "tab首页", "首页", "tab首页选中"},
    {RPTabBarV::kReportTag, "tab日报", "日报", "tab日报选中"},
    {RPTabBarV::kMyTag, "tab我的", "我的", "tab我的选中"},
};

}  // namespace

RPTabBarV::RPTabBarV(const QRectF &frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    m_topLine = platform::View::make();
    m_topLine->setBackgroundColor(smallviews::lineGrey());
    addSubview(m_topLine);
}

std::shared_ptr<RPTabBarV> RPTabBarV::loadFromNib()
{
    auto bar = platform::makeView<RPTabBarV>();
    for (const TabLook &look : kTabs) {
        auto button = platform::makeView<RPTabBarBtn>();
        button->setTag(look.tag);
        button->setIcon(QString::fromUtf8(look.icon), QString::fromUtf8(look.title),
                        QString::fromUtf8(look.selectedIcon));
        button->addAction(bar, [raw = bar.get()](platform::Button &sender) { raw->tabTabAction(sender); });
        bar->addSubview(button);
        bar->tabs.push_back(button);
    }
    bar->homeBtn = bar->tabs[kHomeTag];
    bar->reportBtn = bar->tabs[kReportTag];
    bar->myBtn = bar->tabs[kMyTag];
    bar->setCustomTabBarWithIndex(kHomeTag);
    platform::NotificationCenter::defaultCenter().addObserver(
        bar, QStringLiteral("clickTag"),
        [raw = bar.get()](const platform::Notification &notification) { raw->clickTag(notification); });
    return bar;
}

void RPTabBarV::tabTabAction(platform::Button &button)
{
    for (const auto &tab : tabs) {
        tab->setSelected(false);
    }
    if (normalBtn) {
        normalBtn->setSelected(false);
    }
    const auto tapped = button.sharedAs<platform::Button>();
    normalBtn = tapped;
    selectedBtn = tapped;
    tapped->setSelected(true);
    if (tabbarSelectBlock) {
        tabbarSelectBlock(tapped->tag());
        applyRetap(tapped->tag());
    }
}

// A tap on the tab already shown asks its list to go back to the top; a tap on another tab only
// remembers it.
void RPTabBarV::applyRetap(int tag)
{
    if (oneClick < kHomeTag || oneClick > kMyTag) {
        return;
    }
    const bool listTab = tag == kHomeTag || tag == kReportTag;
    if (listTab && tag == oneClick) {
        platform::NotificationCenter::defaultCenter().post(
            tag == kHomeTag ? QStringLiteral("HomeTab") : QStringLiteral("reportTab"), QString::number(tag));
    }
    oneClick = listTab ? tag : kMyTag;
}

void RPTabBarV::clickTag(const platform::Notification &notification)
{
    oneClick = static_cast<int>(platform::Value(notification.object.text()).intValue());
}

void RPTabBarV::setCustomTabBarWithIndex(int index)
{
    for (const auto &tab : tabs) {
        const bool chosen = tab->tag() == index;
        tab->setSelected(chosen);
        if (chosen) {
            normalBtn = tab;
            selectedBtn = tab;
        }
    }
}

void RPTabBarV::layoutSubviews()
{
    const QRectF area = bounds();
    const double width = area.width() / static_cast<double>(tabs.size());
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i]->setFrame(QRectF(width * static_cast<double>(i), 0, width, area.height()));
    }
    m_topLine->setFrame(QRectF(0, 0, area.width(), 0.5));
}
