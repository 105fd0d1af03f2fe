/*
 * Manages the tag cloud's buttons and lays them out in two phases. Adding, inserting or removing
 * tags, or a new wrapping width, clears m_didSetup and requests layout; layoutSubviews then
 * computes the frames once and applies them in subview order. intrinsicContentSize follows the
 * same wrapping rule without placing anything, so owners can size the view before layout. Taps go
 * to onTag, which either posts the title as a notification or pushes the hot-shop list through
 * baseVC.
 */
#include "ui/shared/SKTagView.h"

#include <algorithm>

#include "platform/foundation/NotificationCenter.h"

#include "ui/shared/SKTagButton.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/HotShopListScene.h"

namespace {

QSizeF naturalSize(const platform::View &button) { return button.sizeThatFits(QSizeF()); }

}  // namespace

std::shared_ptr<platform::Button> SKTagView::makeButton(const SKTag &tag)
{
    auto button = SKTagButton::buttonWithTag(tag);
    button->addAction([this](platform::Button &tapped) { onTag(tapped); });
    return button;
}

void SKTagView::addTag(const SKTag &tag)
{
    btn = makeButton(tag);
    addSubview(btn);
    m_tags.push_back(tag);
    // The button's tag is its 1-based position when added: the third tag added gets 3.
    btn->setTag(int(m_tags.size()));
    invalidate();
}

void SKTagView::insertTag(const SKTag &tag, std::size_t index)
{
    // An index at or past the end appends; index 5 with three tags appends.
    if (index >= m_tags.size()) {
        addTag(tag);
        return;
    }
    // The button goes in at the same index as its tag, so subviews stay in tag order, which layout
    // relies on.
    insertSubview(makeButton(tag), index);
    m_tags.insert(m_tags.begin() + std::ptrdiff_t(index), tag);
    invalidate();
}

void SKTagView::removeAllTags()
{
    m_tags.clear();
    removeAllSubviews();
    invalidate();
}

void SKTagView::initArr(const std::vector<SKTag> &tags) { m_tags = tags; }

void SKTagView::invalidate()
{
    // Clearing the flag is what lets updateWrappingConstrains compute the frames again on the next
    // layout pass.
    m_didSetup = false;
    setNeedsLayout();
}

void SKTagView::onTag(platform::Button &tapped)
{
    const QString text = tapped.currentTitle();
    // When pushSwitch is on and baseVC has expired, the tap does nothing.
    if (!pushSwitch) {
        platform::NotificationCenter::defaultCenter().post(QStringLiteral("receiveTagName"), text);
    } else if (const auto screen = baseVC.lock()) {
        SceneOpener::push(*screen, HotShopListScene{text});
    }
}

void SKTagView::setPreferredMaxLayoutWidth(double width)
{
    // The early return keeps repeated layout passes at the same width from discarding the computed
    // frames.
    if (width == m_preferredMaxLayoutWidth) return;
    m_preferredMaxLayoutWidth = width;
    invalidate();
}

QSizeF SKTagView::intrinsicContentSize() const
{
    const auto &buttons = subviews();
    if (buttons.empty()) return QSizeF(0, 0);
    if (!wraps()) {
        // On one line the width is both paddings, plus insets between neighbours, plus every
        // button's width. For example, three 40-wide buttons with insets 5 and padding 10 give 10
        // + 10 + 10 + 120 = 150. The height uses the first button only.
        double width = padding.left + padding.right + insets * double(buttons.size() - 1);
        for (const auto &button : buttons) width += naturalSize(*button).width();
        return QSizeF(width, padding.top + naturalSize(*buttons.front()).height() + padding.bottom);
    }
    double x = padding.left;
    double height = padding.top;
    double right = padding.left;
    int lines = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const QSizeF size = naturalSize(*buttons[i]);
        const double stayingX = x + insets + size.width();
        // A button opens a new line when it is the first, or when appending it plus the right
        // padding passes the preferred width. For example, with width 200, padding 10, x at 150,
        // insets 5 and a 40-wide button: 10 + 195 = 205 > 200, so it wraps.
        if (i == 0 || padding.right + stayingX > m_preferredMaxLayoutWidth) {
            ++lines;
            height += size.height();
            // x becomes the new button's right end; for the first button, x already holds the left
            // padding.
            x = (i == 0 ? x : padding.left) + size.width();
        } else {
            x = stayingX;
        }
        right = std::max(right, x + padding.right);
    }
    // lineSpace is added once between each pair of lines; the height sums the height of the button
    // that opens each line.
    return QSizeF(right, height + padding.bottom + lineSpace * (lines - 1));
}

QSizeF SKTagView::sizeThatFits(const QSizeF &) const { return intrinsicContentSize(); }

void SKTagView::layoutSubviews()
{
    // In wrapping mode the current width becomes the wrap limit before frames are computed; a
    // changed width clears m_didSetup through setPreferredMaxLayoutWidth.
    if (!singleLine) setPreferredMaxLayoutWidth(width());
    updateWrappingConstrains();
    const auto &buttons = subviews();
    // Frames are matched to buttons by position, up to the shorter of the two lists.
    for (std::size_t i = 0; i < buttons.size() && i < m_tagFrames.size(); ++i)
        buttons[i]->setFrame(m_tagFrames[i]);
}

void SKTagView::updateWrappingConstrains()
{
    // Returns early while the frames are current; with no buttons it keeps the old frames and
    // leaves the flag unset.
    if (m_didSetup || subviews().empty()) return;
    m_tagFrames.clear();
    const double trailing = width() - padding.right;
    double x = padding.left;
    QRectF previous;
    for (const auto &button : subviews()) {
        const QSizeF size = naturalSize(*button);
        QRectF frame;
        if (m_tagFrames.empty()) {
            frame = QRectF(QPointF(padding.left, padding.top), size);
            x += size.width();
        } else if (!wraps() || padding.right + x + insets + size.width() <= m_preferredMaxLayoutWidth) {
            // Beside the previous tag, centred on it.
            frame =
                QRectF(QPointF(previous.right() + insets, previous.center().y() - size.height() / 2), size);
            x += insets + size.width();
        } else {
            // A wrapped tag starts at the left padding, lineSpace below the previous tag's bottom,
            // which is the last tag on the line above.
            frame = QRectF(QPointF(padding.left, previous.bottom() + lineSpace), size);
            x = padding.left + size.width();
        }
        // A tag wider than the room left on its line is cut to that room.
        if (wraps()) frame.setRight(std::max(frame.left(), std::min(frame.right(), trailing)));
        m_tagFrames.push_back(frame);
        previous = frame;
    }
    // Marks the frames current, so later layout passes only apply them again.
    m_didSetup = true;
}
