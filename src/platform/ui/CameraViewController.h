#pragma once

#include <functional>
#include <memory>

#include "platform/media/Image.h"
#include "platform/ui/ViewController.h"

namespace platform {

// The phone's camera screen with its own controls hidden, for owners that lay their own controls
// over the viewfinder: a black screen under the owner's overlay view. takePicture() takes the camera
// stand-in's next shot (see PhotoPicker), which reaches the shot handler in a later turn of the event
// loop; a device without a camera takes none. The owner presents and dismisses the screen.
class CameraViewController : public ViewController {
public:
    using ShotHandler = std::function<void(const Image &shot)>;

    void setShotHandler(ShotHandler handler) { m_shotHandler = std::move(handler); }
    // Replaces the overlay shown now, if any.
    void setCameraOverlayView(const std::shared_ptr<View> &overlay);

    void takePicture();

    void viewDidLoad() override;

private:
    ShotHandler m_shotHandler;
    std::shared_ptr<View> m_overlay;
};

}  // namespace platform
