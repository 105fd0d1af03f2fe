#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The provinces, cities and districts the area pickers offer, read from the list the client ships
// (share/ruva/areas/areas.json; RUVA_AREAS_DIR names another folder; resources/areas/README.md gives
// its format). A missing or malformed file gives an empty list, which the pickers show as empty
// columns.
class AreaList {
public:
    struct City {
        QString name;
        QStringList areas;
    };
    struct Province {
        QString name;
        std::vector<City> cities;
    };

    // The shipped list, read once.
    static const std::vector<Province> &shipped();
    // The list of one file; entries without a name are left out.
    static std::vector<Province> load(const QString &path);
};
