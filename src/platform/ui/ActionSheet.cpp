/*
 * Builds the action sheet on top of ChoiceView. The constructor orders the titles as destructive,
 * then the others, then cancel, and tells ChoiceView where cancel sits. buildPanel lays out an
 * upper box and a separate cancel box inside one panel resting kMargin above the bottom edge, and
 * saves that resting frame in m_panelRest. animateIn, animateOut and belowScreen read m_panel and
 * m_panelRest, so buildPanel must have run before either animation. Sliding in moves the panel
 * from just below the view's bottom to its rest while the sheet fades from alpha 0 to 1; sliding
 * out does the reverse.
 */
#include "platform/ui/ActionSheet.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

namespace platform {
namespace {

constexpr double kTitlePadding = 14;
constexpr double kTitleInset = 16;
const QColor kTitleColor(143, 142, 148);
const QColor kDestructiveColor(255, 59, 48);

// Orders the titles to match the button indices, leaving out empty ones. For example, destructive
// "Delete", others {"A", "B"} and cancel "Cancel" give Delete, A, B, Cancel, with indices 0 to 3.
QStringList allTitles(const QString &cancelTitle, const QString &destructiveTitle,
                      const QStringList &otherTitles)
{
    QStringList titles;
    if (!destructiveTitle.isEmpty()) {
        titles.append(destructiveTitle);
    }
    titles.append(otherTitles);
    if (!cancelTitle.isEmpty()) {
        titles.append(cancelTitle);
    }
    return titles;
}

}  // namespace

// The cancel index is the number of titles before it. With two other titles and a destructive one
// it is 2 + 1 = 3. It is -1 when the cancel title is empty. The destructive button, when given, is
// always index 0.
ActionSheet::ActionSheet(const QString &title, const QString &cancelButtonTitle,
                         const QString &destructiveButtonTitle, const QStringList &otherButtonTitles,
                         Completion completion)
    : ChoiceView(allTitles(cancelButtonTitle, destructiveButtonTitle, otherButtonTitles),
                 cancelButtonTitle.isEmpty() ? -1
                                             : static_cast<int>(otherButtonTitles.size()) +
                                                   (destructiveButtonTitle.isEmpty() ? 0 : 1),
                 std::move(completion)),
      m_title(title),
      m_destructiveIndex(destructiveButtonTitle.isEmpty() ? -1 : 0)
{
}

QString ActionSheet::title() const { return m_title; }

int ActionSheet::destructiveButtonIndex() const { return m_destructiveIndex; }

void ActionSheet::showInView(View *view)
{
    // The key window is used both when view is null and when the view is in no window.
    Window *window = view ? view->window() : nullptr;
    showIn(window ? window : Window::keyWindow());
}

std::vector<std::shared_ptr<ActionSheet>> ActionSheet::visibleSheets()
{
    return visibleOfKind<ActionSheet>();
}

// The title rows of the upper box; returns where its buttons start.
double ActionSheet::addTitle(View &box) const
{
    // Without a title the buttons start at the box's top, so the first button gets no hairline
    // above it.
    if (m_title.isEmpty()) {
        return 0;
    }
    const double width = box.bounds().width() - 2 * kTitleInset;
    const auto label =
        addWrappedLabel(box, m_title, Font::system(13), QPointF(kTitleInset, kTitlePadding), width);
    label->setTextColor(kTitleColor);
    // The label sits kTitlePadding down, and the same padding is added below it. A 16-point label
    // gives 16 + 2 × 14 = 44.
    return label->frame().height() + 2 * kTitlePadding;
}

// The panel holds the upper box (title and every button but cancel) and the cancel box under it; it
// rests kMargin above the bottom edge and starts below it.
void ActionSheet::buildPanel()
{
    const double width = bounds().width() - 2 * kMargin;
    m_panel = View::make();
    const double upperHeight = addUpperBox(width);
    double height = upperHeight;
    if (cancelButtonIndex() >= 0) {
        // When the upper box is empty (no title and only a cancel button), the cancel box starts
        // at the panel's top with no gap.
        const double cancelTop = upperHeight > 0 ? upperHeight + kMargin : 0;
        const auto cancelBox = makePanel(QRectF(0, cancelTop, width, kRowHeight));
        const auto button = makeButton(cancelButtonIndex());
        button->setFrame(cancelBox->bounds());
        button->setTitleFont(Font::boldSystem(20));
        button->setTitleColor(kButtonColor);
        cancelBox->addSubview(button);
        m_panel->addSubview(cancelBox);
        height = cancelTop + kRowHeight;
    }
    // The bottom edge sits kMargin above the view's bottom. With a view height of 568 and a panel
    // height of 57, the top is 568 − 8 − 57 = 503.
    m_panelRest = QRectF(kMargin, bounds().height() - kMargin - height, width, height);
    m_panel->setFrame(m_panelRest);
    addSubview(m_panel);
}

// The title and every button but cancel, each under a hairline; returns the box's height (0 when it
// holds nothing and is left out).
double ActionSheet::addUpperBox(double width)
{
    // The box is made with zero height and is resized at the end, once top has summed the title
    // and the rows.
    const auto upper = makePanel(QRectF(0, 0, width, 0));
    double top = addTitle(*upper);
    for (int index = 0; index < numberOfButtons(); ++index) {
        if (index == cancelButtonIndex()) {
            continue;
        }
        // A hairline is drawn only between rows, or under a title, never at the box's very top.
        if (top > 0) {
            addHairline(*upper, QPointF(0, top), width);
        }
        const auto button = makeButton(index);
        button->setFrame(QRectF(0, top, width, kRowHeight));
        button->setTitleFont(Font::system(20));
        button->setTitleColor(index == m_destructiveIndex ? kDestructiveColor : kButtonColor);
        upper->addSubview(button);
        top += kRowHeight;
    }
    upper->setFrame(QRectF(0, 0, width, top));
    if (top > 0) {
        m_panel->addSubview(upper);
    }
    return top;
}

QRectF ActionSheet::belowScreen() const
{
    // Moves the rest frame down so its top meets the view's bottom edge. With a rest top of 503
    // and a height of 568, it moves down by 65.
    return m_panelRest.translated(0, bounds().height() - m_panelRest.top());
}

void ActionSheet::animateIn()
{
    const auto self = shared_from_this();
    // The panel is placed below the screen and the sheet made transparent before the animation, so
    // the slide starts from there.
    m_panel->setFrame(belowScreen());
    setAlpha(0);
    Animator::animate(kSlideDuration, [self, panel = m_panel, rest = m_panelRest] {
        self->setAlpha(1);
        panel->setFrame(rest);
    });
}

void ActionSheet::animateOut(std::function<void()> done)
{
    const auto self = shared_from_this();
    // done runs from the completion whether the slide finished or was interrupted.
    Animator::animate(
        kSlideDuration,
        [self, panel = m_panel, below = belowScreen()] {
            self->setAlpha(0);
            panel->setFrame(below);
        },
        [done = std::move(done)](bool) { done(); });
}

}  // namespace platform
