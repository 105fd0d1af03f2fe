#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "platform/media/Image.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/EdgeInsets.h"
#include "platform/ui/KeptTextLayout.h"
#include "platform/ui/View.h"
#include "platform/text/Alignment.h"
#include "platform/text/Font.h"

namespace platform {

// The look a button is in. A value set for a state shows in that state; where none is set the button
// falls back, disabled → selected → normal and highlighted → selected → normal, as far as the flags hold.
enum class ControlState { Normal, Highlighted, Selected, Disabled };

// The phone's custom-type button: per state a title, title colour (white unless set), image and
// background image (stretched over the bounds); an image left of the title, the pair placed across the
// content rectangle by contentHorizontalAlignment and centred down it, then each moved by its insets
// the phone's way (centred: by half the difference of the opposite insets; left or right aligned: by the
// left or right inset). A title too wide for its room ends in the ellipsis.
//
// A touch that lifts inside the button sends the touch-up-inside actions; while the finger is on it the
// button is highlighted, which darkens its images unless adjustsImageWhenHighlighted is off. A disabled
// button passes its touches on to its superview and lightens its images unless adjustsImageWhenDisabled
// is off. Views inside a button that take no touches let the button have them, and a tap recogniser of
// a view around the button does not see a touch on it. Subclasses may lay out their content by
// overriding titleRect() and imageRect().
class Button : public View {
public:
    using Action = std::function<void(Button &)>;
    // The phone's title font for buttons nobody gave one.
    static constexpr double kDefaultTitleSize = 15;

    explicit Button(const QRectF &frame = QRectF());

    void setTitle(const QString &title, ControlState state = ControlState::Normal);
    void setTitleColor(const QColor &color, ControlState state = ControlState::Normal);
    void setImage(const Image &image, ControlState state = ControlState::Normal);
    void setBackgroundImage(const Image &image, ControlState state = ControlState::Normal);
    // What the button shows in its current state.
    QString currentTitle() const;
    QColor currentTitleColor() const;
    Image currentImage() const;
    Image currentBackgroundImage() const;
    // What was set for `state` itself (no fallback).
    QString title(ControlState state) const;

    Font titleFont() const;
    void setTitleFont(const Font &font);
    EdgeInsets contentEdgeInsets() const;
    void setContentEdgeInsets(const EdgeInsets &insets);
    EdgeInsets titleEdgeInsets() const;
    void setTitleEdgeInsets(const EdgeInsets &insets);
    EdgeInsets imageEdgeInsets() const;
    void setImageEdgeInsets(const EdgeInsets &insets);
    HorizontalAlignment contentHorizontalAlignment() const;
    void setContentHorizontalAlignment(HorizontalAlignment alignment);
    bool adjustsImageWhenHighlighted() const;
    void setAdjustsImageWhenHighlighted(bool adjusts);
    bool adjustsImageWhenDisabled() const;
    void setAdjustsImageWhenDisabled(bool adjusts);

    bool isSelected() const;
    void setSelected(bool selected);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isHighlighted() const;
    void setHighlighted(bool highlighted);

    // Touch-up-inside actions, sent in the order added. One added with an owner is skipped once the
    // owner is gone.
    void addAction(const std::weak_ptr<const void> &owner, Action action);
    void addAction(Action action);
    void removeAllActions();
    // Sends the touch-up-inside actions as a tap would.
    void sendActions();

    // The layout of the content, in bounds coordinates.
    virtual QRectF contentRect(const QRectF &bounds) const;
    virtual QRectF titleRect(const QRectF &contentRect) const;
    virtual QRectF imageRect(const QRectF &contentRect) const;

    // Image and title side by side plus the content insets, as measured: the fraction is kept, so views
    // laid end to end (a tag cloud's) do not drift by a rounded point each.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    void draw(QPainter &painter) const override;
    bool keepsTapsFromAncestors() const override;

    void touchBegan(const Touch &touch) override;
    void touchMoved(const Touch &touch) override;
    void touchEnded(const Touch &touch) override;
    void touchCancelled(const Touch &touch) override;

private:
    template <class T>
    using PerState = std::array<std::optional<T>, 4>;

    template <class T>
    T current(const PerState<T> &values, const T &fallback) const;
    // Where the image and the title sit before their own insets move them.
    struct Placement {
        QRectF image;
        QRectF title;
    };
    Placement place(const QRectF &contentRect) const;
    QSizeF fittedImageSize(const QRectF &contentRect) const;
    QPointF insetShift(const EdgeInsets &insets) const;
    bool isInside(const Touch &touch) const;
    void drawImage(QPainter &painter, const Image &image, const QRectF &target) const;

    PerState<QString> m_titles;
    PerState<QColor> m_titleColors;
    PerState<Image> m_images;
    PerState<Image> m_backgroundImages;
    Font m_titleFont = Font::system(kDefaultTitleSize);
    KeptTextLayout m_titleLayout;
    EdgeInsets m_contentInsets;
    EdgeInsets m_titleInsets;
    EdgeInsets m_imageInsets;
    HorizontalAlignment m_alignment = HorizontalAlignment::Center;
    bool m_adjustsWhenHighlighted = true;
    bool m_adjustsWhenDisabled = true;
    bool m_selected = false;
    bool m_enabled = true;
    bool m_highlighted = false;
    bool m_tracking = false;
    ActionList<Button &> m_actions;
};

}  // namespace platform
