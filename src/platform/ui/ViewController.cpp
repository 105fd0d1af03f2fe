/*
 * Implements screens. A controller makes its root view lazily, owns its child screens with weak
 * links back to the parent, and steps appearance callbacks through a four-state machine that
 * forwards each phase to its children. Presentation links live on the outermost container: it owns
 * the presented screen, which points back weakly. The presented view is added to the window as an
 * overlay and animated by a ScreenTransition, whose completion checks that the same screen is
 * still presented. Dismissal closes the whole chain presented above the presenter: only the first
 * screen is animated away, and the rest are removed at once.
 */
#include "platform/ui/ViewController.h"

#include <QtDebug>

#include <algorithm>

#include "platform/foundation/LogCategories.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenTransition.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"

namespace platform {
namespace {

QRectF screenBounds() { return QRectF(0, 0, screen::width(), screen::height()); }

// The root view made by the default loadView(): white, as a storyboard scene's view, and it tells its
// screen before each layout pass and of the touches that end on it. The screen detaches itself when it goes,
// since the view may outlive it in someone else's hands.
class ScreenRootView : public View {
public:
    ScreenRootView(ViewController *owner, const QRectF &frame) : View(frame), m_owner(owner)
    {
        setBackgroundColor(Qt::white);
    }

    // Called when the controller lets go of this view, so later layout and touch callbacks no
    // longer reach it.
    void detach() { m_owner = nullptr; }

    void layoutSubviews() override
    {
        if (m_owner) {
            // Each layout pass of the root view tells the screen first.
            m_owner->viewWillLayoutSubviews();
        }
    }

    void touchEnded(const Touch &touch) override
    {
        if (m_owner) {
            // Touches that end on the root view go to the screen instead of climbing the superview
            // chain.
            m_owner->touchesEnded(touch);
        }
    }

private:
    // Non-owning; cleared through detach.
    ViewController *m_owner;
};

void detachRootView(const std::shared_ptr<View> &view)
{
    // Only the default root views carry an owner pointer; other views given to setView are left as
    // they are.
    if (auto *root = dynamic_cast<ScreenRootView *>(view.get())) {
        root->detach();
    }
}

template <class Container>
Container *nearestAncestor(const ViewController *controller)
{
    // Walks up the parents and returns the closest one of the requested type, so a screen inside a
    // navigation stack that sits in a tab bar finds both containers.
    for (auto *parent = controller->parentViewController(); parent; parent = parent->parentViewController()) {
        if (auto *container = dynamic_cast<Container *>(parent)) {
            return container;
        }
    }
    return nullptr;
}

}  // namespace

ViewController::ViewController() = default;

ViewController::~ViewController()
{
    detachRootView(m_view);
    // A presented screen dies with its presenter; its view must not stay on the window.
    if (m_presented) {
        removeFromWindow(*m_presented);
    }
}

std::shared_ptr<View> ViewController::view()
{
    if (!m_view) {
        loadView();
        // If an overridden loadView leaves no view, a plain screen-sized View is used, so
        // viewDidLoad always finds one.
        if (!m_view) {
            setView(View::make(screenBounds()));
        }
        // viewDidLoad runs once, after m_view is set, so calling view() from inside it returns
        // without loading again.
        viewDidLoad();
    }
    return m_view;
}

bool ViewController::isViewLoaded() const { return m_view != nullptr; }

void ViewController::setView(const std::shared_ptr<View> &view)
{
    // A new view detaches the old default root view so it stops calling back; setting the same
    // view again leaves it attached.
    if (view != m_view) {
        detachRootView(m_view);
    }
    m_view = view;
}

void ViewController::loadView() { setView(std::make_shared<ScreenRootView>(this, screenBounds())); }

QString ViewController::title() const { return m_title; }

void ViewController::setTitle(const QString &title) { m_title = title; }

QString ViewController::storyboardName() const { return m_storyboard; }

NavigationController *ViewController::navigationController() const
{
    return nearestAncestor<NavigationController>(this);
}

TabBarController *ViewController::tabBarController() const { return nearestAncestor<TabBarController>(this); }

// The parent link is weak, because the parent owns its children through m_children.
ViewController *ViewController::parentViewController() const { return m_parent.lock().get(); }

ViewController *ViewController::outermostContainer() const
{
    auto *outermost = const_cast<ViewController *>(this);
    // Climbs to the top container, which is where presentation links are stored.
    while (auto *parent = outermost->parentViewController()) {
        outermost = parent;
    }
    return outermost;
}

ViewController *ViewController::presentingViewController() const
{
    // Reads the outermost container, so a child screen reports its container's presenter.
    return outermostContainer()->m_presenting.lock().get();
}

ViewController *ViewController::presentedViewController() const
{
    return outermostContainer()->m_presented.get();
}

Window *ViewController::window() const
{
    // An explicitly set window wins. Otherwise the window comes from the loaded view, so a screen
    // whose view was never loaded reports none.
    if (m_window) {
        return m_window;
    }
    return m_view ? m_view->window() : nullptr;
}

void ViewController::addChildViewController(const std::shared_ptr<ViewController> &child)
{
    // Null and the screen itself are ignored.
    if (child && child.get() != this) {
        attachChild(child);
    }
}

void ViewController::removeFromParentViewController()
{
    // The parent may hold the last shared pointer to this screen; this local keeps it alive until
    // detachChild returns.
    const auto keepAlive = weak_from_this().lock();
    if (auto parent = m_parent.lock()) {
        parent->detachChild(this);
    }
}

const std::vector<std::shared_ptr<ViewController>> &ViewController::childViewControllers() const
{
    return m_children;
}

void ViewController::attachChild(const std::shared_ptr<ViewController> &child)
{
    // Adding a child to its current parent is a no-op, so the list holds no duplicates. A child of
    // another parent is taken from that parent first.
    if (child->parentViewController() == this) {
        return;
    }
    child->removeFromParentViewController();
    m_children.push_back(child);
    child->m_parent = weak_from_this();
}

void ViewController::detachChild(const ViewController *child)
{
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [child](const auto &candidate) { return candidate.get() == child; });
    // The weak link is cleared before the erase, because the erase may destroy the child.
    if (found != m_children.end()) {
        (*found)->m_parent.reset();
        m_children.erase(found);
    }
}

// Returned by value, so the appearance loops below iterate over a copy that callbacks changing the
// children cannot disturb.
std::vector<std::shared_ptr<ViewController>> ViewController::appearanceChildren() const { return m_children; }

bool ViewController::hidesBottomBarWhenPushed() const { return m_hidesBottomBar; }

void ViewController::setHidesBottomBarWhenPushed(bool hides) { m_hidesBottomBar = hides; }

ModalPresentationStyle ViewController::modalPresentationStyle() const { return m_presentationStyle; }

void ViewController::setModalPresentationStyle(ModalPresentationStyle style) { m_presentationStyle = style; }

void ViewController::viewWillAppear(bool) {}
void ViewController::viewDidAppear(bool) {}
void ViewController::viewWillDisappear(bool) {}
void ViewController::viewDidDisappear(bool) {}

void ViewController::beginAppearance(bool animated)
{
    // The guards make the calls idempotent: beginning again while appearing or appeared does
    // nothing, and endAppearance acts only after beginAppearance.
    if (m_appearance == Appearance::Appearing || m_appearance == Appearance::Appeared) {
        return;
    }
    // The view is loaded before viewWillAppear, so the callback can use it.
    view();
    m_appearance = Appearance::Appearing;
    viewWillAppear(animated);
    // The parent hears first, then its children, in every phase.
    for (const auto &child : appearanceChildren()) {
        child->beginAppearance(animated);
    }
}

void ViewController::endAppearance(bool animated)
{
    if (m_appearance != Appearance::Appearing) {
        return;
    }
    m_appearance = Appearance::Appeared;
    viewDidAppear(animated);
    for (const auto &child : appearanceChildren()) {
        child->endAppearance(animated);
    }
}

void ViewController::beginDisappearance(bool animated)
{
    // A screen that is already disappearing or gone returns early and does not call
    // viewWillDisappear again.
    if (!isInView()) {
        return;
    }
    m_appearance = Appearance::Disappearing;
    viewWillDisappear(animated);
    for (const auto &child : appearanceChildren()) {
        child->beginDisappearance(animated);
    }
}

void ViewController::endDisappearance(bool animated)
{
    if (m_appearance != Appearance::Disappearing) {
        return;
    }
    m_appearance = Appearance::Disappeared;
    viewDidDisappear(animated);
    for (const auto &child : appearanceChildren()) {
        child->endDisappearance(animated);
    }
}

bool ViewController::isInView() const
{
    return m_appearance == Appearance::Appearing || m_appearance == Appearance::Appeared;
}

void ViewController::presentViewController(const std::shared_ptr<ViewController> &controller, bool animated,
                                           std::function<void()> completion)
{
    // The request is always handled by the outermost container, so a child screen presents on
    // behalf of its container.
    auto *presenter = outermostContainer();
    Window *window = presenter->windowToPresent(controller);
    if (!window) {
        return;
    }
    // The presenter owns the presented screen, and the link back to the presenter is weak.
    presenter->m_presented = controller;
    controller->m_presenting = presenter->weak_from_this();

    // Only FullScreen covers the presenter. When animated, a covering screen starts one screen
    // height below; any other style starts transparent in place. Both move to the full screen
    // bounds at alpha 1.
    const bool covers = controller->m_presentationStyle == ModalPresentationStyle::FullScreen;
    const QRectF bounds = screenBounds();
    const auto view = controller->view();
    view->setFrame(animated && covers ? bounds.translated(0, bounds.height()) : bounds);
    view->setAlpha(animated && !covers ? 0.0 : 1.0);
    window->addOverlay(view);
    if (covers) {
        // The presenter's viewWillDisappear comes before the presented screen's viewWillAppear.
        presenter->beginDisappearance(animated);
    }
    controller->beginAppearance(animated);

    auto finish = [weakPresenter = presenter->weak_from_this(), weakPresented = std::weak_ptr(controller),
                   animated, completion = std::move(completion)] {
        const auto presenter = weakPresenter.lock();
        const auto presented = weakPresented.lock();
        // The completion does nothing if either screen is gone, or if a dismissal replaced the
        // presentation meanwhile, so a late transition cannot finish a presentation that no longer
        // exists.
        if (!presenter || !presented || presenter->m_presented != presented) {
            return;
        }
        presenter->finishPresentation(animated);
        if (completion) {
            completion();
        }
    };
    // Without animation, the presentation and its completion finish before this call returns.
    if (!animated) {
        finish();
        return;
    }
    // The transition is kept on the presented screen, so dismissPresented can finish it early.
    controller->m_transition =
        ScreenTransition::start({{view, bounds, 1.0}}, kTransitionDuration, std::move(finish));
}

// The window this presenter shows `controller` in; nullptr (logged) when it cannot present it.
Window *ViewController::windowToPresent(const std::shared_ptr<ViewController> &controller) const
{
    // Refused: no screen, the presenter itself, a screen that is another screen's child, or one
    // that something already presents.
    if (!controller || controller.get() == this || controller->parentViewController() ||
        !controller->m_presenting.expired()) {
        qCWarning(logs::ui)
            << "presentViewController: the screen cannot be presented (none, or already shown)";
        return nullptr;
    }
    // A presenter holds a single presented screen at a time.
    if (m_presented) {
        qCWarning(logs::ui) << "presentViewController: the presenter already presents a screen";
        return nullptr;
    }
    Window *window = this->window();
    // The null window is still returned after the warning, and the caller takes it as a refusal.
    if (!window) {
        qCWarning(logs::ui) << "presentViewController: the presenter is in no window";
    }
    return window;
}

void ViewController::finishPresentation(bool animated)
{
    // Held: the presented screen's did-appear may dismiss it at once.
    const auto presented = m_presented;
    // The presented screen's viewDidAppear comes before the presenter's viewDidDisappear.
    presented->endAppearance(animated);
    if (presented->m_presentationStyle == ModalPresentationStyle::FullScreen) {
        endDisappearance(animated);
    }
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion)
{
    // When called on a presenter, this dismisses what it shows. When called on a presented screen
    // that shows nothing, it asks that screen's own presenter to dismiss it.
    auto *outermost = outermostContainer();
    if (outermost->m_presented) {
        outermost->dismissPresented(animated, std::move(completion));
    } else if (const auto presenter = outermost->m_presenting.lock()) {
        presenter->dismissPresented(animated, std::move(completion));
    }
}

std::vector<std::shared_ptr<ViewController>> ViewController::presentationChain() const
{
    std::vector<std::shared_ptr<ViewController>> chain;
    // Follows m_presented from this screen: the first entry is the screen it presents directly,
    // then each screen presented above that one.
    for (auto presented = m_presented; presented; presented = presented->m_presented) {
        chain.push_back(presented);
    }
    return chain;
}

void ViewController::dismissPresented(bool animated, std::function<void()> completion)
{
    const auto presented = m_presented;
    // A second dismissal while one is running is ignored; finishDismissal clears the flag.
    if (!presented || m_dismissing) {
        return;
    }
    m_dismissing = true;
    const auto chain = presentationChain();
    // Any transition still running on a screen of the chain is finished before the appearance
    // calls start.
    for (const auto &screen : chain) {
        if (screen->m_transition) {
            screen->m_transition->finish();
        }
    }
    // Only the screen in view gets disappearance calls: the guards skip those already covered.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->beginDisappearance(animated);
    }
    const bool covers = presented->m_presentationStyle == ModalPresentationStyle::FullScreen;
    if (covers) {
        // The presenter appears again only if a full-screen cover had made it disappear.
        beginAppearance(animated);
    }
    // Screens above the dismissed one vanish at once; only the dismissed one slides away.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        removeFromWindow(*chain[i]);
    }

    // Holds this presenter weakly: if it is gone when the transition ends, neither the cleanup nor
    // the completion runs.
    auto finish = [weakSelf = weak_from_this(), animated, covers, completion = std::move(completion)] {
        if (const auto self = weakSelf.lock()) {
            self->finishDismissal(animated, covers);
            if (completion) {
                completion();
            }
        }
    };
    if (!animated) {
        finish();
        return;
    }
    const auto view = presented->m_view;
    // A full-screen screen slides down by the screen height at alpha 1; any other style stays in
    // place and goes to alpha 0.
    const QRectF end = covers ? view->frame().translated(0, screenBounds().height()) : view->frame();
    presented->m_transition =
        ScreenTransition::start({{view, end, covers ? 1.0 : 0.0}}, kTransitionDuration, std::move(finish));
}

void ViewController::finishDismissal(bool animated, bool covers)
{
    // Every screen's view leaves the window and its back link is cut. The local chain keeps the
    // screens alive for the rest of this call.
    const auto chain = presentationChain();
    for (const auto &screen : chain) {
        removeFromWindow(*screen);
        screen->m_presenting.reset();
    }
    // This drops the presenter's ownership of the chain and allows a new presentation.
    m_presented.reset();
    m_dismissing = false;
    if (covers) {
        endAppearance(animated);
    }
    // viewDidDisappear runs from the top of the chain down, in the same order as
    // viewWillDisappear. Each screen's own link upward is cleared so that the chain comes apart.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->endDisappearance(animated);
        (*it)->m_presented.reset();
    }
}

void ViewController::removeFromWindow(const ViewController &presented)
{
    // A screen whose view was never loaded has nothing to remove.
    if (presented.m_view) {
        presented.m_view->removeFromSuperview();
    }
}

}  // namespace platform
