/*
 * Serves GET requests under Uploads::folder(). It strips the folder from the path, drops any style
 * suffix with MediaRoutes::withoutStyle(), and looks the photo up in Uploads. An unknown name
 * answers as a missing file; a known one is sent with its stored content type.
 */
#include "person-centre/UploadRoutes.h"

#include <optional>

#include "media/MediaRoutes.h"
#include "person-centre/Uploads.h"
#include "server/RouteTable.h"

UploadRoutes::UploadRoutes(const Uploads &uploads) : m_uploads(uploads) {}

void UploadRoutes::addTo(RouteTable &routes)
{
    routes.addFolder(QStringLiteral("GET"), Uploads::folder(), [this](const StoreRequest &request) {
        const std::optional<Uploads::Photo> photo =
            m_uploads.photo(MediaRoutes::withoutStyle(request.path.mid(Uploads::folder().size())));
        if (!photo) return StoreReply::missingFile(request.path);
        return StoreReply::content(photo->contentType, photo->bytes);
    });
}
