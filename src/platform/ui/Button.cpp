/*
 * Implements the custom button. Per-state values sit in four optional slots indexed by
 * ControlState, and current() resolves them by trying disabled, highlighted, selected and then
 * normal as the flags allow. Layout runs from contentRect through place(), which fits the image
 * and cuts the title to the room left, to titleRect and imageRect, which shift each rectangle by
 * its own insets. draw() paints into those rectangles and tints the images when highlighted or
 * disabled. Touch handling sets m_tracking in touchBegan and clears it on end or cancel, so a
 * touch begun on a disabled button goes to View's handling throughout.
 */
#include "platform/ui/Button.h"

#include <QPainter>

#include <algorithm>

#include "platform/text/TextMeasurer.h"

namespace platform {
namespace {

// How the phone darkens a pressed button's images and lightens a disabled one's.
const QColor kHighlightTint(0, 0, 0, 85);
const QColor kDisabledTint(255, 255, 255, 100);

// Indexes a PerState array by the enumerator's value, so ControlState's four enumerators must stay
// 0..3 in declaration order to match the array size of 4.
std::size_t slot(ControlState state) { return static_cast<std::size_t>(state); }

}  // namespace

Button::Button(const QRectF &frame) : View(frame) {}

void Button::setTitle(const QString &title, ControlState state)
{
    m_titles[slot(state)] = title;
    setNeedsDisplay();
}

void Button::setTitleColor(const QColor &color, ControlState state)
{
    m_titleColors[slot(state)] = color;
    setNeedsDisplay();
}

void Button::setImage(const Image &image, ControlState state)
{
    m_images[slot(state)] = image;
    setNeedsDisplay();
}

void Button::setBackgroundImage(const Image &image, ControlState state)
{
    m_backgroundImages[slot(state)] = image;
    setNeedsDisplay();
}

template <class T>
T Button::current(const PerState<T> &values, const T &fallback) const
{
    // Yields a slot only when its state applies and a value was set for it, so unset or
    // inapplicable states fall through to the next one.
    const auto pick = [&](ControlState state, bool applies) -> const std::optional<T> * {
        const auto &value = values[slot(state)];
        return applies && value ? &value : nullptr;
    };
    // Tried in this order. For example, a disabled, selected button with titles set only for
    // Selected and Normal finds no Disabled value, is not highlighted (setEnabled(false) cleared
    // that), and so shows the Selected title.
    for (const auto *value :
         {pick(ControlState::Disabled, !m_enabled), pick(ControlState::Highlighted, m_highlighted),
          pick(ControlState::Selected, m_selected), pick(ControlState::Normal, true)})
        if (value) return **value;
    // Reached only when not even the Normal slot holds a value.
    return fallback;
}

QString Button::currentTitle() const { return current(m_titles, QString()); }

QColor Button::currentTitleColor() const { return current(m_titleColors, QColor(Qt::white)); }

Image Button::currentImage() const { return current(m_images, Image()); }

Image Button::currentBackgroundImage() const { return current(m_backgroundImages, Image()); }

QString Button::title(ControlState state) const { return m_titles[slot(state)].value_or(QString()); }

Font Button::titleFont() const { return m_titleFont; }

void Button::setTitleFont(const Font &font)
{
    m_titleFont = font;
    setNeedsDisplay();
}

EdgeInsets Button::contentEdgeInsets() const { return m_contentInsets; }

void Button::setContentEdgeInsets(const EdgeInsets &insets)
{
    m_contentInsets = insets;
    setNeedsDisplay();
}

EdgeInsets Button::titleEdgeInsets() const { return m_titleInsets; }

void Button::setTitleEdgeInsets(const EdgeInsets &insets)
{
    m_titleInsets = insets;
    setNeedsDisplay();
}

EdgeInsets Button::imageEdgeInsets() const { return m_imageInsets; }

void Button::setImageEdgeInsets(const EdgeInsets &insets)
{
    m_imageInsets = insets;
    setNeedsDisplay();
}

HorizontalAlignment Button::contentHorizontalAlignment() const { return m_alignment; }

void Button::setContentHorizontalAlignment(HorizontalAlignment alignment)
{
    m_alignment = alignment;
    setNeedsDisplay();
}

bool Button::adjustsImageWhenHighlighted() const { return m_adjustsWhenHighlighted; }

void Button::setAdjustsImageWhenHighlighted(bool adjusts) { m_adjustsWhenHighlighted = adjusts; }

bool Button::adjustsImageWhenDisabled() const { return m_adjustsWhenDisabled; }

void Button::setAdjustsImageWhenDisabled(bool adjusts) { m_adjustsWhenDisabled = adjusts; }

bool Button::isSelected() const { return m_selected; }

void Button::setSelected(bool selected)
{
    m_selected = selected;
    setNeedsDisplay();
}

bool Button::isEnabled() const { return m_enabled; }

void Button::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // A disabled button cannot stay highlighted, and enabling it again does not restore the
    // highlight.
    if (!enabled) m_highlighted = false;
    setNeedsDisplay();
}

bool Button::isHighlighted() const { return m_highlighted; }

void Button::setHighlighted(bool highlighted)
{
    // Returns early when nothing changes, because touchMoved calls this on every move and would
    // otherwise redraw each time.
    if (highlighted == m_highlighted) return;
    m_highlighted = highlighted;
    setNeedsDisplay();
}

void Button::addAction(const std::weak_ptr<const void> &owner, Action action)
{
    m_actions.add(owner, std::move(action));
}

void Button::addAction(Action action) { m_actions.add(std::move(action)); }

void Button::removeAllActions() { m_actions.clear(); }

void Button::sendActions()
{
    // An action may drop the last reference to the button (it closes the panel the button is on).
    const auto keep = weak_from_this().lock();
    m_actions.send(*this);
}

// Layout -----------------------------------------------------------------------------------------

QRectF Button::contentRect(const QRectF &bounds) const { return m_contentInsets.inset(bounds); }

QSizeF Button::fittedImageSize(const QRectF &contentRect) const
{
    const QSizeF size = currentImage().size();
    // An empty or null image takes no room.
    if (size.isEmpty()) return QSizeF(0, 0);
    // An image larger than the room it has shrinks to fit, keeping its shape.
    const QSizeF room = m_imageInsets.inset(contentRect).size();
    if (size.width() <= room.width() && size.height() <= room.height()) return size;
    // The room is clamped at zero, so insets larger than the content give a zero size rather than
    // a negative one. For example, a 40×20 image in a 30×30 room becomes 30×15.
    return size.scaled(room.expandedTo(QSizeF(0, 0)), Qt::KeepAspectRatio);
}

QPointF Button::insetShift(const EdgeInsets &insets) const
{
    // Centred content moves by half the difference of opposite insets: left 10 and right 4 give dx
    // 3. Left alignment moves by the whole left inset and right alignment by minus the right
    // inset; the vertical shift is always the half-difference.
    double dx = (insets.left - insets.right) / 2;
    if (m_alignment == HorizontalAlignment::Left) dx = insets.left;
    if (m_alignment == HorizontalAlignment::Right) dx = -insets.right;
    return QPointF(dx, (insets.top - insets.bottom) / 2);
}

Button::Placement Button::place(const QRectF &contentRect) const
{
    const QSizeF imageSize = fittedImageSize(contentRect);
    const QString title = currentTitle();
    const TextMeasurer &measurer = TextMeasurer::shared();
    // The title gets the width left after the image and both title insets, never below zero, and a
    // longer measured title is cut to that width.
    const double titleRoom =
        std::max(0.0, contentRect.width() - imageSize.width() - m_titleInsets.left - m_titleInsets.right);
    const double titleWidth = title.isEmpty() ? 0 : std::min(measurer.width(title, m_titleFont), titleRoom);
    const double titleHeight = title.isEmpty() ? 0 : measurer.lineHeight(m_titleFont);

    const double total = imageSize.width() + titleWidth;
    // Image and title form one block of width `total`, placed by the alignment. For example, with
    // content 100 wide at x 0, a 20-wide image and a 40-wide title centred, x is 20: the image
    // spans 20..40 and the title 40..80.
    double x = contentRect.left() + (contentRect.width() - total) / 2;
    if (m_alignment == HorizontalAlignment::Left) x = contentRect.left();
    if (m_alignment == HorizontalAlignment::Right) x = contentRect.right() - total;
    // Both pieces are centred vertically on the content rectangle's middle, each by its own
    // height.
    const double middle = contentRect.center().y();
    return Placement{QRectF(QPointF(x, middle - imageSize.height() / 2), imageSize),
                     QRectF(x + imageSize.width(), middle - titleHeight / 2, titleWidth, titleHeight)};
}

QRectF Button::titleRect(const QRectF &contentRect) const
{
    // place() ignores the title's own insets; they are applied here as a shift, so a subclass
    // overriding this can skip them.
    return place(contentRect).title.translated(insetShift(m_titleInsets));
}

QRectF Button::imageRect(const QRectF &contentRect) const
{
    return place(contentRect).image.translated(insetShift(m_imageInsets));
}

// The offered size is ignored: the result is the unconstrained measurement, with the image at full
// size rather than fitted.
QSizeF Button::sizeThatFits(const QSizeF &) const
{
    const TextMeasurer &measurer = TextMeasurer::shared();
    const QString title = currentTitle();
    // A null image's size is (-1, -1); a button without one takes no room for it.
    const QSizeF imageSize = currentImage().isNull() ? QSizeF(0, 0) : currentImage().size();
    const double titleWidth = title.isEmpty() ? 0 : measurer.width(title, m_titleFont);
    const double titleHeight = title.isEmpty() ? 0 : measurer.lineHeight(m_titleFont);
    // For example, a 20×20 image and a title 50 wide and 18 tall, with content insets of 8 on each
    // side, give 86×36.
    const double width = imageSize.width() + titleWidth + m_contentInsets.left + m_contentInsets.right;
    const double height =
        std::max(imageSize.height(), titleHeight) + m_contentInsets.top + m_contentInsets.bottom;
    return QSizeF(width, height);
}

// Drawing ----------------------------------------------------------------------------------------

void Button::drawImage(QPainter &painter, const Image &image, const QRectF &target) const
{
    if (image.isNull() || target.isEmpty()) return;
    const bool darken = m_highlighted && m_adjustsWhenHighlighted;
    const bool lighten = !m_enabled && m_adjustsWhenDisabled;
    if (!darken && !lighten) {
        image.draw(painter, target);
        return;
    }
    // The tint covers the image's own pixels only, not its transparent surroundings.
    QImage tinted = image.pixels().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter tint(&tinted);
    tint.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // When a button is both highlighted and disabled, the highlight tint is the one used.
    tint.fillRect(tinted.rect(), darken ? kHighlightTint : kDisabledTint);
    tint.end();
    // The tinted pixels are drawn with the original image's size, so they appear at the same scale
    // as the untinted image.
    Image(tinted, image.size()).draw(painter, target);
}

void Button::draw(QPainter &painter) const
{
    const QRectF box = bounds();
    // The background image fills the whole bounds, ignoring the content insets; only the image and
    // title are placed inside the content rectangle.
    drawImage(painter, currentBackgroundImage(), box);
    const QRectF content = contentRect(box);
    drawImage(painter, currentImage(), imageRect(content));

    const QString title = currentTitle();
    const QRectF titleBox = titleRect(content);
    // Nothing more is drawn when there is no title or its rectangle was squeezed to no width.
    if (title.isEmpty() || titleBox.width() <= 0) return;
    // Laid out at the title rectangle's width with a limit of one line.
    const LaidOutText &text = m_titleLayout.layout(title, m_titleFont, titleBox.width(), 1);
    QRectF lineBox = titleBox;
    // Re-centred using the layout's own line height, so the line stays centred on the title
    // rectangle even if that height differs from the one place() measured.
    lineBox.setTop(titleBox.center().y() - text.lineHeight / 2);
    // Left alignment within the title rectangle, because place() has already positioned that
    // rectangle by the button's alignment.
    m_titleLayout.draw(painter, lineBox, currentTitleColor(), HorizontalAlignment::Left);
}

// Touches ----------------------------------------------------------------------------------------

bool Button::keepsTapsFromAncestors() const { return m_enabled; }

bool Button::isInside(const Touch &touch) const
{
    return pointInside(convertFromWindow(touch.windowLocation));
}

void Button::touchBegan(const Touch &touch)
{
    // While disabled, the touch goes to View's handling and m_tracking stays false, so the rest of
    // the same touch goes there too.
    if (!m_enabled) return View::touchBegan(touch);
    m_tracking = true;
    setHighlighted(true);
}

void Button::touchMoved(const Touch &touch)
{
    if (!m_tracking) return View::touchMoved(touch);
    // The highlight follows the finger in and out of the button's bounds.
    setHighlighted(isInside(touch));
}

void Button::touchEnded(const Touch &touch)
{
    if (!m_tracking) return View::touchEnded(touch);
    m_tracking = false;
    setHighlighted(false);
    // Actions are sent only when the finger lifts inside and the button is still enabled, so
    // disabling the button during a touch cancels the tap.
    if (isInside(touch) && m_enabled) sendActions();
}

void Button::touchCancelled(const Touch &touch)
{
    // A cancelled touch clears the highlight but never sends the actions.
    if (!m_tracking) return View::touchCancelled(touch);
    m_tracking = false;
    setHighlighted(false);
}

}  // namespace platform
