/*
 * Lays the search box out directly on a given bar: a white rounded container holding a magnifier
 * picture and the text field, plus a hidden cancel button beside it. setEditing is the only later
 * change; it swaps the widths and the button's visibility. The field's delegate and the cancel
 * action are fixed at construction.
 */
#include "search/SearchBox.h"

#include "platform/ui/ImageView.h"
#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

namespace {

constexpr double kBoxHeight = 35;
constexpr double kFieldLeft = 32;

QColor text() { return smallviews::ink(); }

}  // namespace

SearchBox::SearchBox(platform::View &bar, const std::weak_ptr<platform::TextFieldDelegate> &delegate,
                     std::function<void()> canle)
{
    const double width = platform::screen::width();
    // Sits 41 above the bar's bottom, starts at x 50 and ends 10 short of the right edge, so it is
    // 315 wide on a 375-wide screen.
    m_searchView = platform::View::make(QRectF(50, bar.frame().height() - 41, width - 60, kBoxHeight));
    m_searchView->setBackgroundColor(Qt::white);
    m_searchView->setCornerRadius(4);
    m_searchView->setClipsToBounds(true);
    bar.addSubview(m_searchView);
    m_searchView->addSubview(platform::makeView<platform::ImageView>(
        QRectF(8.5, 10, 15, 15), platform::Image::named(QStringLiteral("搜索页面放大镜"))));

    // Starts after the magnifier (8.5 + 15 = 23.5) and is 40 narrower than the box, which gives
    // 275 on that screen.
    m_searchTF = platform::makeView<platform::TextField>(
        QRectF(kFieldLeft, 1, m_searchView->frame().width() - 40, kBoxHeight));
    m_searchTF->setBackgroundColor(Qt::white);
    m_searchTF->setTextColor(text());
    m_searchTF->setCornerRadius(4);
    m_searchTF->setClipsToBounds(true);
    m_searchTF->setPlaceholder(QStringLiteral("请输入商品关键词搜索"));
    m_searchTF->setClearButtonMode(platform::TextField::ClearButtonMode::Always);
    m_searchTF->setReturnKeyType(platform::TextField::ReturnKeyType::Search);
    m_searchTF->setDelegate(delegate);
    m_searchView->addSubview(m_searchTF);

    m_canleBtn = platform::makeView<platform::Button>(QRectF(width - 45, 21, 40, 40));
    m_canleBtn->setTitle(QStringLiteral("取消"));
    m_canleBtn->setTitleFont(platform::Font::system(15));
    m_canleBtn->setTitleColor(text());
    m_canleBtn->setTitleColor(text(), platform::ControlState::Selected);
    // The button belongs to the bar of the screen that handed over `canle`.
    m_canleBtn->addAction([canle = std::move(canle)](platform::Button &) { canle(); });
    m_canleBtn->setHidden(true);
    bar.addSubview(m_canleBtn);
}

void SearchBox::setEditing(bool editing)
{
    const double width = platform::screen::width();
    // At width 375 the box shrinks from 315 to 275 and ends at 325, clear of the cancel button at
    // 330; the field stays 40 narrower than the box.
    m_searchView->setSize(QSizeF(editing ? width - 100 : width - 60, kBoxHeight));
    m_searchTF->setFrame(
        QRectF(kFieldLeft, 1, editing ? width - 140 : width - 100, m_searchView->frame().height()));
    m_canleBtn->setHidden(!editing);
}
