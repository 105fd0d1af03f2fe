#pragma once

#include "platform/ui/View.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class NavigationController;
class TabBarController;
class Window;

// A screen: owns one root view, made once on first access by loadView() then viewDidLoad().
// The lifecycle calls come from whoever shows it (window root, navigation, tab frame, presentation):
// viewWillAppear / viewDidAppear each time it comes into view, also when a screen above it is popped;
// viewWillDisappear / viewDidDisappear when it leaves. Screens are shared objects; a container owns its
// children, children know their container weakly.
class ViewController : public std::enable_shared_from_this<ViewController> {
public:
    ViewController();
    virtual ~ViewController();

    // The root view, loaded on first call. Its frame defaults to the main screen's bounds.
    std::shared_ptr<View> view();
    bool isViewLoaded() const;

    QString title() const;
    void setTitle(const QString &title);

    // The containers this screen sits in (nullptr when none).
    NavigationController *navigationController() const;
    TabBarController *tabBarController() const;
    ViewController *parentViewController() const;
    ViewController *presentingViewController() const;
    ViewController *presentedViewController() const;
    // The window that shows the screen's view, or nullptr.
    Window *window() const;

    // Set before the screen is pushed: hide the tab frame's bar while this screen is on top.
    bool hidesBottomBarWhenPushed() const;
    void setHidesBottomBarWhenPushed(bool hides);

    // Modal presentation over the whole window; `completion` runs when the animation is over.
    void presentViewController(const std::shared_ptr<ViewController> &controller, bool animated,
                               std::function<void()> completion = {});
    void dismissViewController(bool animated, std::function<void()> completion = {});

    // Lifecycle, for subclasses; the defaults do nothing.
    virtual void loadView();  // default: a plain View of the screen's size
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated);
    virtual void viewDidAppear(bool animated);
    virtual void viewWillDisappear(bool animated);
    virtual void viewDidDisappear(bool animated);
    virtual void viewWillLayoutSubviews() {}

    // Containers call these to run the lifecycle of a child; they guard against double calls.
    void beginAppearance(bool animated);
    void endAppearance(bool animated);
    void beginDisappearance(bool animated);
    void endDisappearance(bool animated);

protected:
    void setView(const std::shared_ptr<View> &view);

private:
    friend class NavigationController;
    friend class TabBarController;
    friend class Window;

    std::shared_ptr<View> m_view;
    QString m_title;
    bool m_hidesBottomBar = false;
    bool m_appearing = false;
    std::weak_ptr<ViewController> m_parent;
    std::weak_ptr<ViewController> m_presenting;
    std::shared_ptr<ViewController> m_presented;
    Window *m_window = nullptr;
};

}  // namespace platform
