#pragma once

#include <memory>
#include <vector>

#include "ui/base/RPBaseViewController.h"

class RPHomeBannerEntity;
class RPHomeLightProductEntity;
class RPHomeTagEntity;
class ResponseEnvelope;

namespace platform {
class ImageView;
class Window;
}  // namespace platform

// The main storyboard's first screen: it shows the launch picture, then makes the tab frame the
// window's root, at once on the models "10" and "11" and otherwise after holding the picture for
// kHoldDuration. Early in the hold, once the first frame is up, it readies the fonts the tab frame
// draws in, so that their loading does not fall on the tab frame's first frame.
class RPStartViewController : public RPBaseViewController {
public:
    static constexpr double kHoldDuration = 2.0;
    static constexpr double kFontWarmUpDelay = 0.2;

    // The scene ("Main", "RPStartViewController"), made the main storyboard's initial scene.
    static void registerScene();

    std::shared_ptr<platform::ImageView> backgroundImageView;
    // Filled only by requestHomeInfo.
    std::vector<std::shared_ptr<RPHomeBannerEntity>> bannerContents;
    std::vector<std::shared_ptr<RPHomeTagEntity>> tagContents;
    std::vector<std::shared_ptr<RPHomeLightProductEntity>> freshProducts;
    // Seconds the flash sale of the first fresh product has left.
    double tempTime = 0;

    // Set before the view loads: the screen then only shows its picture, and begin() waits for the
    // launcher, which calls it once the picture is on screen and the launch has run.
    bool waitsForLaunch = false;

    void viewDidLoad() override;
    // Builds the tab frame and holds the picture (or shows the tab frame at once, see above).
    void begin();
    // Loads the home feed's first page into the lists above; a refusal shows its message.
    void requestHomeInfo();

private:
    void homeInfoArrived(const ResponseEnvelope &reply);
    // The window the start screen is in; while its view is still loading, the key window it is about
    // to show in.
    platform::Window *shownWindow() const;
};
