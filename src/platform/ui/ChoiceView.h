#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/View.h"

namespace platform {

class Button;
class Font;
class Label;
class Window;

// A full-window overlay over a dimmed backdrop that asks the user to pick one of its buttons: the base
// of alerts and action sheets. A tap on a button hides it and then reports the button's index to the
// completion; a dismissal from code hides it without a report. Several may be shown at once, the newest
// in front. While shown, the list of shown choices keeps it alive.
class ChoiceView : public View {
public:
    using Completion = std::function<void(int buttonIndex)>;

    ~ChoiceView() override;

    int numberOfButtons() const;
    // Empty out of range.
    QString buttonTitleAtIndex(int index) const;
    // -1 when there is no cancel button.
    int cancelButtonIndex() const;
    void setCompletion(Completion completion);
    bool isVisible() const;

    // Shows the choice in front of everything on the key window (nothing when there is none).
    void show();
    // Hides it as if the button had been tapped, but without calling the completion: the phone's
    // dismissal from code, which the client uses to close reminders on a timer. The index would only
    // matter to dismissal observers, which this layer does not have.
    void dismissWithClickedButtonIndex(int buttonIndex, bool animated);

    // The panel's buttons in the order it made them; none before it is first shown.
    const std::vector<std::shared_ptr<Button>> &buttons() const;

    // The choices shown now, oldest first.
    static std::vector<std::shared_ptr<ChoiceView>> visibleChoices();
    // The shown choices of one kind, oldest first.
    template <class Kind>
    static std::vector<std::shared_ptr<Kind>> visibleOfKind()
    {
        std::vector<std::shared_ptr<Kind>> found;
        for (const auto &choice : visibleChoices()) {
            if (auto kind = std::dynamic_pointer_cast<Kind>(choice)) {
                found.push_back(std::move(kind));
            }
        }
        return found;
    }

protected:
    // `titles` in index order.
    ChoiceView(QStringList titles, int cancelIndex, Completion completion);

    // Shows in `window`: sizes the view to it, builds the panel once, puts it in front, fades it in.
    void showIn(Window *window);
    // Sizes and builds the panel and counts the choice as shown, for a host that puts the view on the
    // window itself (an alert presented as a screen).
    void prepareToShow(const QRectF &windowBounds);

    // Builds the panel inside this full-window view, making the buttons with makeButton().
    virtual void buildPanel() = 0;
    // Animations of showing and hiding; animateOut calls `done` when the view may leave the window.
    virtual void animateIn();
    virtual void animateOut(std::function<void()> done);
    std::shared_ptr<Button> makeButton(int index);
    // The pieces alerts and sheets are drawn with: the light rounded panel their rows sit on, the
    // hairline between rows, and a centred label wrapped to `width`, added at `topLeft` as tall as its
    // text needs.
    static std::shared_ptr<View> makePanel(const QRectF &frame);
    static void addHairline(View &panel, const QPointF &origin, double length,
                            Qt::Orientation orientation = Qt::Horizontal);
    static std::shared_ptr<Label> addWrappedLabel(View &panel, const QString &text, const Font &font,
                                                  const QPointF &topLeft, double width);

    // The dim over what is behind the choice.
    static const QColor kBackdropColor;
    static const QColor kButtonColor;
    // Shows and hides take this long, on the Clock.
    static constexpr double kFadeDuration = 0.2;

private:
    void buttonTapped(int index);
    void hide(bool animated);

    QStringList m_titles;
    int m_cancelIndex;
    Completion m_completion;
    bool m_built = false;
    bool m_visible = false;
    std::vector<std::shared_ptr<Button>> m_buttons;
};

}  // namespace platform
