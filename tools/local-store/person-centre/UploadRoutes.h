#pragma once

class RouteTable;
class Uploads;

// Serves the photos shoppers uploaded (GET /uploads/<name>) with the type of what they are; a style
// after the name (<name>!v1, the thumbnail a review's list shows) gets the photo, as on the picture host.
class UploadRoutes {
public:
    explicit UploadRoutes(const Uploads &uploads);

    void addTo(RouteTable &routes);

private:
    const Uploads &m_uploads;
};
