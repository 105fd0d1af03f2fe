#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/SharedFromThis.h"
#include "platform/ui/View.h"

namespace platform {

class NavigationController;
class ScreenTransition;
class TabBarController;
class Window;

// How a presented screen covers its presenter: FullScreen slides up over the whole window and the
// presenter disappears (it gets its disappearance calls); OverFullScreen fades in over a presenter that
// stays in view (alerts presented as screens).
enum class ModalPresentationStyle { FullScreen, OverFullScreen };

// A screen: owns one root view, made once on first access by loadView() then viewDidLoad().
// The lifecycle calls come from whoever shows it (window root, navigation, tab frame, presentation):
// viewWillAppear / viewDidAppear each time it comes into view, also when a screen above it is popped;
// viewWillDisappear / viewDidDisappear when it leaves. Screens are shared objects; a container owns its
// children, children know their container weakly.
//
// Order of the calls, as on the phone, for a transition from screen A to screen B:
//   push, pop, tab switch:  A will-disappear, B will-appear, (animation), A did-disappear, B did-appear
//   present, dismiss:       A will-disappear, B will-appear, (animation), B did-appear, A did-disappear
// A container's calls come first, then those of the children it shows (appearanceChildren()).
class ViewController : public SharedFromThis<ViewController> {
public:
    // Push, pop, present and dismiss animations last this long (seconds, on the Clock).
    static constexpr double kTransitionDuration = 0.3;

    ViewController();
    virtual ~ViewController();

    // The root view, loaded on first call. Its frame defaults to the main screen's bounds.
    std::shared_ptr<View> view();
    bool isViewLoaded() const;

    QString title() const;
    void setTitle(const QString &title);

    // The storyboard the screen was instantiated from; empty for a screen made in code.
    QString storyboardName() const;

    // The containers this screen sits in (nullptr when none).
    NavigationController *navigationController() const;
    TabBarController *tabBarController() const;
    ViewController *parentViewController() const;
    // For a screen inside a presented container these answer for that container.
    ViewController *presentingViewController() const;
    ViewController *presentedViewController() const;
    // The window that shows the screen's view, or nullptr.
    Window *window() const;

    // Child screens: the parent owns them and forwards its appearance calls to them; the caller places
    // the child's view. Navigation and tab frames keep their screens as their children.
    void addChildViewController(const std::shared_ptr<ViewController> &child);
    void removeFromParentViewController();
    const std::vector<std::shared_ptr<ViewController>> &childViewControllers() const;

    // Set before the screen is pushed: hide the tab frame's bar while this screen is on top.
    bool hidesBottomBarWhenPushed() const;
    void setHidesBottomBarWhenPushed(bool hides);

    ModalPresentationStyle modalPresentationStyle() const;
    void setModalPresentationStyle(ModalPresentationStyle style);

    // Modal presentation over the whole window; `completion` runs when the animation is over. The
    // presenter is the outermost container of this screen (or this screen when it has none); a
    // presenter that already presents a screen, or is in no window, presents nothing (logged).
    void presentViewController(const std::shared_ptr<ViewController> &controller, bool animated,
                               std::function<void()> completion = {});
    // On a presenter: dismisses what it presents (and whatever that presents). On a presented screen
    // (or a screen inside one): dismisses that presented screen.
    void dismissViewController(bool animated, std::function<void()> completion = {});

    // Lifecycle, for subclasses; the defaults do nothing.
    virtual void loadView();  // default: a plain View of the screen's size
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated);
    virtual void viewDidAppear(bool animated);
    virtual void viewWillDisappear(bool animated);
    virtual void viewDidDisappear(bool animated);
    // Runs before each layout pass of the root view made by the default loadView().
    virtual void viewWillLayoutSubviews() {}
    // A touch that ended on the root view made by the default loadView(), or that a view on it passed up
    // (a label, a plain view), as the responder chain hands it to the screen. Default: nothing.
    virtual void touchesEnded(const Touch &) {}

    // Containers call these to run the lifecycle of a child; they guard against double calls.
    void beginAppearance(bool animated);
    void endAppearance(bool animated);
    void beginDisappearance(bool animated);
    void endDisappearance(bool animated);
    // Between beginAppearance and beginDisappearance.
    bool isInView() const;

protected:
    void setView(const std::shared_ptr<View> &view);
    // The children that are on screen whenever this screen is; they get its appearance calls.
    // Default: every child.
    virtual std::vector<std::shared_ptr<ViewController>> appearanceChildren() const;

private:
    friend class NavigationController;
    friend class TabBarController;
    friend class Window;
    friend class Storyboard;

    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    // The root of the containers this screen sits in (this screen when it sits in none).
    ViewController *outermostContainer() const;

    void attachChild(const std::shared_ptr<ViewController> &child);
    void detachChild(const ViewController *child);
    Window *windowToPresent(const std::shared_ptr<ViewController> &controller) const;
    void finishPresentation(bool animated);
    std::vector<std::shared_ptr<ViewController>> presentationChain() const;
    void dismissPresented(bool animated, std::function<void()> completion);
    void finishDismissal(bool animated, bool covers);
    static void removeFromWindow(const ViewController &presented);

    std::shared_ptr<View> m_view;
    QString m_title;
    QString m_storyboard;
    bool m_hidesBottomBar = false;
    Appearance m_appearance = Appearance::Disappeared;
    ModalPresentationStyle m_presentationStyle = ModalPresentationStyle::FullScreen;
    bool m_dismissing = false;
    std::weak_ptr<ViewController> m_parent;
    std::vector<std::shared_ptr<ViewController>> m_children;
    std::weak_ptr<ViewController> m_presenting;
    std::shared_ptr<ViewController> m_presented;
    std::unique_ptr<ScreenTransition> m_transition;
    Window *m_window = nullptr;
};

}  // namespace platform
