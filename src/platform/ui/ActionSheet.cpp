#include "platform/ui/ActionSheet.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

namespace platform {
namespace {

constexpr double kTitlePadding = 14;
constexpr double kTitleInset = 16;
constexpr double kLine = 0.5;
const QColor kBoxColor(248, 248, 248);
const QColor kLineColor(219, 219, 223);
const QColor kTitleColor(143, 142, 148);
const QColor kButtonColor(0, 122, 255);
const QColor kDestructiveColor(255, 59, 48);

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
    Window *window = view ? view->window() : nullptr;
    showIn(window ? window : Window::keyWindow());
}

std::vector<std::shared_ptr<ActionSheet>> ActionSheet::visibleSheets()
{
    std::vector<std::shared_ptr<ActionSheet>> sheets;
    for (const auto &choice : visibleChoices()) {
        if (auto sheet = std::dynamic_pointer_cast<ActionSheet>(choice)) {
            sheets.push_back(std::move(sheet));
        }
    }
    return sheets;
}

std::shared_ptr<View> ActionSheet::makeBox(const QRectF &frame) const
{
    auto box = View::make(frame);
    box->setBackgroundColor(kBoxColor);
    box->setCornerRadius(13);
    box->setClipsToBounds(true);
    return box;
}

// The title rows of the upper box; returns where its buttons start.
double ActionSheet::addTitle(View &box) const
{
    if (m_title.isEmpty()) {
        return 0;
    }
    const double width = box.bounds().width() - 2 * kTitleInset;
    const auto label = makeView<Label>();
    label->setText(m_title);
    label->setFont(Font::system(13));
    label->setTextColor(kTitleColor);
    label->setTextAlignment(HorizontalAlignment::Center);
    label->setNumberOfLines(0);
    const double height = label->sizeThatFits(QSizeF(width, 0)).height();
    label->setFrame(QRectF(kTitleInset, kTitlePadding, width, height));
    box.addSubview(label);
    return height + 2 * kTitlePadding;
}

// The panel holds the upper box (title and every button but cancel) and the cancel box under it; it
// rests kMargin above the bottom edge and starts below it.
void ActionSheet::buildPanel()
{
    const double width = bounds().width() - 2 * kMargin;
    const auto upper = makeBox(QRectF(0, 0, width, 0));
    double top = addTitle(*upper);
    for (int index = 0; index < numberOfButtons(); ++index) {
        if (index == cancelButtonIndex()) {
            continue;
        }
        if (top > 0) {
            const auto line = View::make(QRectF(0, top, width, kLine));
            line->setBackgroundColor(kLineColor);
            upper->addSubview(line);
        }
        const auto button = makeButton(index);
        button->setFrame(QRectF(0, top, width, kRowHeight));
        button->setTitleFont(Font::system(20));
        button->setTitleColor(index == m_destructiveIndex ? kDestructiveColor : kButtonColor);
        upper->addSubview(button);
        top += kRowHeight;
    }
    upper->setFrame(QRectF(0, 0, width, top));

    m_panel = View::make();
    double height = top;
    if (top > 0) {
        m_panel->addSubview(upper);
    }
    if (cancelButtonIndex() >= 0) {
        const double cancelTop = top > 0 ? top + kMargin : 0;
        const auto cancelBox = makeBox(QRectF(0, cancelTop, width, kRowHeight));
        const auto button = makeButton(cancelButtonIndex());
        button->setFrame(cancelBox->bounds());
        button->setTitleFont(Font::boldSystem(20));
        button->setTitleColor(kButtonColor);
        cancelBox->addSubview(button);
        m_panel->addSubview(cancelBox);
        height = cancelTop + kRowHeight;
    }
    m_panelRest = QRectF(kMargin, bounds().height() - kMargin - height, width, height);
    m_panel->setFrame(m_panelRest);
    addSubview(m_panel);
}

QRectF ActionSheet::belowScreen() const
{
    return m_panelRest.translated(0, bounds().height() - m_panelRest.top());
}

void ActionSheet::animateIn()
{
    const auto self = shared_from_this();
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
    Animator::animate(
        kSlideDuration,
        [self, panel = m_panel, below = belowScreen()] {
            self->setAlpha(0);
            panel->setFrame(below);
        },
        [done = std::move(done)](bool) { done(); });
}

}  // namespace platform
