/*
 * Draws a two-button tab switch, each button half the screen wide. A grey bottom line, a vertical
 * divider between the halves and a red bar under the chosen button complete it. Owners call
 * initWithSate with the chosen tab to select the matching button and slide the bar under it.
 */
#include "product/RPProductDetailSectionView.h"

#include "platform/ui/Animator.h"

#include "ui/base/SmallViews.h"

#include "product/ProductRowLook.h"

RPProductDetailSectionView::RPProductDetailSectionView(const QRectF &frame) : View(frame)
{
    const double width = platform::screen::width();
    const double half = width / 2;
    const double height = frame.height();
    const QString titles[] = {QStringLiteral("图文详情"), QStringLiteral("产品参数")};
    for (int i = 0; i < 2; ++i) {
        auto button = platform::makeView<platform::Button>(QRectF(half * i, 0, half, height));
        button->setTitle(titles[i]);
        button->setTitleColor(smallviews::grey());
        button->setTitleColor(smallviews::ink(), platform::ControlState::Selected);
        // Tags start at 1 so they equal the tab numbers initWithSate compares them with.
        button->setTag(i + 1);
        addSubview(button);
        m_btns.push_back(std::move(button));
    }
    m_lineView = smallviews::filled(QRectF(0, height - 0.5, width, 0.5), smallviews::lineGrey());
    m_indicateView = smallviews::filled(QRectF(0, height - 3, half, 3), smallviews::red());
    m_verticalView = smallviews::filled(QRectF(half, 10, 0.5, height - 20), smallviews::lineGrey());
    addSubview(m_lineView);
    addSubview(m_indicateView);
    addSubview(m_verticalView);
}

void RPProductDetailSectionView::initWithSate(qint64 state)
{
    for (const auto &button : m_btns) button->setSelected(button->tag() == state);
    // Only 2 puts the bar on the right half; 1 and every other value put it on the left. With 3,
    // neither button is selected, yet the bar still goes left.
    const double x = state == 2 ? platform::screen::width() / 2 : 0;
    platform::View *bar = m_indicateView.get();
    platform::Animator::animate(kIndicatorDuration, [bar, x] { bar->setLeft(x); });
}
