/*
 * Reads the area pickers' province, city and district tree from a JSON file, once per process for
 * the shipped copy. load walks the array level by level and keeps only entries whose name is a
 * string.
 */
#include "account/AreaList.h"

#include <QFile>

#include "platform/foundation/InstallLayout.h"
#include "platform/foundation/Value.h"

using platform::Value;

// The function-local static makes the file read happen on the first call only; later calls return
// the same vector, including an empty one after a failed read.
const std::vector<AreaList::Province> &AreaList::shipped()
{
    static const std::vector<Province> list =
        load(platform::InstallLayout::folder("RUVA_AREAS_DIR", QStringLiteral("areas")) +
             QStringLiteral("/areas.json"));
    return list;
}

// An unopenable file or unparsable JSON returns an empty list without error.
std::vector<AreaList::Province> AreaList::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const std::optional<Value> json = Value::fromJson(file.readAll());
    if (!json) return {};
    std::vector<Province> provinces;
    for (const Value &province : json->array()) {
        // A province without a string `state` is dropped; one whose cities are all dropped is
        // still kept with no cities.
        if (!province[QStringLiteral("state")].isString()) continue;
        Province entry{province[QStringLiteral("state")].text(), {}};
        for (const Value &city : province[QStringLiteral("cities")].array()) {
            if (!city[QStringLiteral("city")].isString()) continue;
            City cityEntry{city[QStringLiteral("city")].text(), {}};
            for (const Value &area : city[QStringLiteral("areas")].array()) {
                // Non-string districts are skipped one by one, so a city keeps the names that are
                // text.
                if (area.isString()) cityEntry.areas.append(area.text());
            }
            entry.cities.push_back(std::move(cityEntry));
        }
        provinces.push_back(std::move(entry));
    }
    return provinces;
}
