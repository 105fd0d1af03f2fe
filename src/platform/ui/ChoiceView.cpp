/*
 * Implements the shared lifecycle of alerts and sheets. showIn, or prepareToShow for a host that
 * adds the view itself, sizes the view to the window, builds the panel once through the subclass's
 * buildPanel, marks the choice visible and puts a strong reference in a static list. hide takes
 * the choice off that list and stops its touches, then either removes it at once or fades it out
 * and removes it only if it was not shown again in the meantime. A button tap copies the
 * completion, hides the choice and then reports the index.
 */
#include "platform/ui/ChoiceView.h"

#include <QtDebug>

#include "platform/foundation/LogCategories.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

namespace platform {
namespace {

// The phone keeps a shown alert alive; so does this list, oldest first.
std::vector<std::shared_ptr<ChoiceView>> &shownChoices()
{
    static std::vector<std::shared_ptr<ChoiceView>> choices;
    return choices;
}

const QColor kPanelColor(248, 248, 248);
const QColor kHairlineColor(219, 219, 223);
constexpr double kPanelCornerRadius = 13;
constexpr double kHairline = 0.5;

}  // namespace

const QColor ChoiceView::kBackdropColor(0, 0, 0, 102);
const QColor ChoiceView::kButtonColor(0, 122, 255);

ChoiceView::ChoiceView(QStringList titles, int cancelIndex, Completion completion)
    : m_titles(std::move(titles)), m_cancelIndex(cancelIndex), m_completion(std::move(completion))
{
    setBackgroundColor(kBackdropColor);
}

ChoiceView::~ChoiceView() = default;

int ChoiceView::numberOfButtons() const { return static_cast<int>(m_titles.size()); }

QString ChoiceView::buttonTitleAtIndex(int index) const { return m_titles.value(index); }

int ChoiceView::cancelButtonIndex() const { return m_cancelIndex; }

void ChoiceView::setCompletion(Completion completion) { m_completion = std::move(completion); }

bool ChoiceView::isVisible() const { return m_visible; }

void ChoiceView::show() { showIn(Window::keyWindow()); }

void ChoiceView::showIn(Window *window)
{
    if (!window) {
        qCWarning(logs::ui) << "ChoiceView: no window to show the choice in";
        return;
    }
    // Showing a choice that is already shown does nothing, so a choice appears in the shown list
    // at most once.
    if (m_visible) {
        return;
    }
    prepareToShow(window->bounds());
    window->addOverlay(shared_from_this());
    animateIn();
}

void ChoiceView::prepareToShow(const QRectF &windowBounds)
{
    if (m_visible) {
        return;
    }
    setFrame(windowBounds);
    // The panel is built on the first show only; a choice hidden and shown again reuses its panel
    // and buttons.
    if (!m_built) {
        buildPanel();
        m_built = true;
    }
    setUserInteractionEnabled(true);
    m_visible = true;
    shownChoices().push_back(sharedAs<ChoiceView>());
}

void ChoiceView::dismissWithClickedButtonIndex(int, bool animated) { hide(animated); }

void ChoiceView::hide(bool animated)
{
    if (!m_visible) {
        return;
    }
    // Keeps the view alive through the erase below, which may drop its last strong reference.
    const auto self = shared_from_this();
    m_visible = false;
    std::erase(shownChoices(), self);
    // What is behind takes touches again at once, while this fades.
    setUserInteractionEnabled(false);
    if (!animated) {
        removeFromSuperview();
        return;
    }
    // Removal waits for the fade and is skipped when the choice was shown again before the fade
    // ended, so a quick re-show is not pulled off the window.
    animateOut([weakSelf = weak_from_this()] {
        const auto choice = std::static_pointer_cast<ChoiceView>(weakSelf.lock());
        if (choice && !choice->m_visible) {
            choice->removeFromSuperview();
        }
    });
}

void ChoiceView::animateIn()
{
    const auto self = shared_from_this();
    setAlpha(0);
    Animator::animate(kFadeDuration, [self] { self->setAlpha(1); });
}

void ChoiceView::animateOut(std::function<void()> done)
{
    const auto self = shared_from_this();
    // The finished flag is dropped, so `done` runs even when a later alpha change cuts the fade
    // short.
    Animator::animate(
        kFadeDuration, [self] { self->setAlpha(0); }, [done = std::move(done)](bool) { done(); });
}

std::shared_ptr<Button> ChoiceView::makeButton(int index)
{
    auto button = makeView<Button>();
    button->setTitle(buttonTitleAtIndex(index));
    // This choice is the action's owner, so the action is skipped once the choice is gone.
    button->addAction(weak_from_this(), [this, index](Button &) { buttonTapped(index); });
    m_buttons.push_back(button);
    return button;
}

std::shared_ptr<View> ChoiceView::makePanel(const QRectF &frame)
{
    auto panel = View::make(frame);
    panel->setBackgroundColor(kPanelColor);
    panel->setCornerRadius(kPanelCornerRadius);
    panel->setClipsToBounds(true);
    return panel;
}

void ChoiceView::addHairline(View &panel, const QPointF &origin, double length, Qt::Orientation orientation)
{
    const QSizeF size = orientation == Qt::Horizontal ? QSizeF(length, kHairline) : QSizeF(kHairline, length);
    const auto line = View::make(QRectF(origin, size));
    line->setBackgroundColor(kHairlineColor);
    panel.addSubview(line);
}

std::shared_ptr<Label> ChoiceView::addWrappedLabel(View &panel, const QString &text, const Font &font,
                                                   const QPointF &topLeft, double width)
{
    auto label = makeView<Label>();
    label->setText(text);
    label->setFont(font);
    label->setTextAlignment(HorizontalAlignment::Center);
    label->setNumberOfLines(0);
    // The height comes from measuring at the fixed width with no line limit (0), so the label is
    // as tall as its wrapped text.
    label->setFrame(QRectF(topLeft, QSizeF(width, label->sizeThatFits(QSizeF(width, 0)).height())));
    panel.addSubview(label);
    return label;
}

void ChoiceView::buttonTapped(int index)
{
    if (!m_visible) {
        return;
    }
    const auto self = shared_from_this();
    // A copy is called, so a completion that replaces m_completion does not destroy itself while
    // running, and `self` keeps the view alive after hide() drops it from the shown list.
    const Completion completion = m_completion;
    // The choice is hidden before the report, so the completion already sees it as not visible and
    // can show another choice.
    hide(true);
    if (completion) {
        completion(index);
    }
}

const std::vector<std::shared_ptr<Button>> &ChoiceView::buttons() const { return m_buttons; }

// Returns a copy, so callers may show or hide choices while iterating over the result.
std::vector<std::shared_ptr<ChoiceView>> ChoiceView::visibleChoices() { return shownChoices(); }

}  // namespace platform
