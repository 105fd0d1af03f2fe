/*
 * Shows an optional overlay view on a black root view and passes the first image of a camera pick
 * to the shot handler. The overlay is added in viewDidLoad, or at once when it is set on a view
 * that is already loaded.
 */
#include "platform/ui/CameraViewController.h"

#include <vector>

#include "platform/media/PhotoPicker.h"

namespace platform {

void CameraViewController::viewDidLoad()
{
    view()->setBackgroundColor(Qt::black);
    if (m_overlay) view()->addSubview(m_overlay);
}

void CameraViewController::setCameraOverlayView(const std::shared_ptr<View> &overlay)
{
    // The old overlay leaves the view before the new one is added.
    if (m_overlay) m_overlay->removeFromSuperview();
    m_overlay = overlay;
    if (m_overlay && isViewLoaded()) view()->addSubview(m_overlay);
}

void CameraViewController::takePicture()
{
    PhotoPicker::presentPhotos(PhotoPicker::Source::Camera, 1,
                               [weak = weak_from_this(), this](const std::vector<Image> &shots) {
                                   // The weak reference is checked before the raw `this` is used,
                                   // so a shot that arrives after the controller is gone is
                                   // dropped, as is an empty result.
                                   if (weak.expired() || shots.empty() || !m_shotHandler) return;
                                   m_shotHandler(shots.front());
                               });
}

}  // namespace platform
