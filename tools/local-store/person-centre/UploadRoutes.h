#pragma once

class RouteTable;
class Uploads;

// Serves the photos shoppers uploaded (GET /uploads/<name>) with the type of what they are.
class UploadRoutes {
public:
    explicit UploadRoutes(const Uploads &uploads);

    void addTo(RouteTable &routes);

private:
    const Uploads &m_uploads;
};
