#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/media/Image.h"

class QFileDialog;

namespace platform {

// Stand-ins for the phone's picture picker over its photo library and its camera, for screens that
// let the shopper pick a photo (the avatar, review and after-sale photos).
//
// - The photo library is a folder of pictures: present() opens a file dialog on it over the active
//   window and as large as it, with Qt's own texts in Chinese, and the picture the shopper picks there
//   is delivered.
// - The camera is a folder too: each shot takes the folder's next picture in name order (then starts
//   again), delivered in a later turn of the event loop, as a shot arrives after the shutter. A device
//   whose camera folder is unset or holds no picture has no camera.
//
// The launch sets both folders from the settings. With `allowsEditing` the delivery also carries the
// picture as the phone's editor crops it by default, its centred square. A picker that is cancelled,
// or whose file turns out to be no picture, delivers nothing (nullopt). Tests answer an open picker
// from code with choose() and cancel(). Main thread only.
//
// The library can also hand over several pictures at once, up to a limit (presentPhotos). Whether
// the user lets the client use a source is its access state: a refused source still opens, so
// screens ask access() first and say why they do not open it.
class PhotoPicker {
public:
    enum class Source { PhotoLibrary, Camera };

    struct Picked {
        Image original;
        Image edited;  // the centred square with editing allowed; else the original
    };
    using Completion = std::function<void(const std::optional<Picked> &picked)>;
    // The pictures picked, in the order picked; none when cancelled.
    using PhotosCompletion = std::function<void(const std::vector<Image> &photos)>;
    enum class Access { Authorized, NotDetermined, Restricted, Denied };

    // What the user allowed for the source; Authorized unless set otherwise.
    static Access access(Source source);
    static void setAccess(Source source, Access access);
    static bool isRefused(Source source);

    static void setFolder(Source source, const QString &folder);
    static QString folder(Source source);
    static bool isSourceTypeAvailable(Source source);

    // Opens the source and later calls `completion` once. Null, without a call, for a camera that is
    // not there.
    static std::shared_ptr<PhotoPicker> present(Source source, bool allowsEditing, Completion completion);
    // As present(), for up to `maximumCount` pictures of the library (the camera takes one shot);
    // `completion` gets the original pictures. A limit of 0 or less delivers none.
    static std::shared_ptr<PhotoPicker> presentPhotos(Source source, int maximumCount,
                                                      PhotosCompletion completion);
    // The pickers open now, oldest first.
    static std::vector<std::shared_ptr<PhotoPicker>> openPickers();

    Source source() const { return m_source; }
    // Picks the picture file at `path` (absolute, or a name in the source's folder) and closes.
    void choose(const QString &path);
    // Picks several files at once; those past the picker's limit, or that are no pictures, are left out.
    void chooseAll(const QStringList &paths);
    int maximumCount() const { return m_maximumCount; }
    void cancel();

    ~PhotoPicker();

private:
    using Delivery = std::function<void(const std::vector<Picked> &picked)>;

    PhotoPicker(Source source, bool allowsEditing, int maximumCount, Delivery delivery);
    static std::shared_ptr<PhotoPicker> open(Source source, bool allowsEditing, int maximumCount,
                                             Delivery delivery);
    void openDialog();
    void finish(const std::vector<Picked> &picked);

    Source m_source;
    bool m_allowsEditing;
    int m_maximumCount;
    Delivery m_delivery;
    QFileDialog *m_dialog = nullptr;
};

}  // namespace platform
