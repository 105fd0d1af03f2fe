#pragma once

#include <memory>
#include <vector>

#include "platform/foundation/Value.h"

// One new record per item of a reply array, each filled by its own initWithDictionary, in reply
// order; anything but an array gives an empty list. Records are shared because cards write their
// fade-in flag back into the record the list holds.
template <class Record>
std::vector<std::shared_ptr<Record>> recordsWithArray(const platform::Value &items)
{
    std::vector<std::shared_ptr<Record>> records;
    records.reserve(items.array().size());
    for (const platform::Value &item : items.array()) {
        auto record = std::make_shared<Record>();
        record->initWithDictionary(item);
        records.push_back(std::move(record));
    }
    return records;
}

// As recordsWithArray, leaving out the records `keep` turns down (those the server marked deleted).
template <class Record, class Keep>
std::vector<std::shared_ptr<Record>> keptRecordsWithArray(const platform::Value &items, Keep keep)
{
    std::vector<std::shared_ptr<Record>> records = recordsWithArray<Record>(items);
    std::erase_if(records, [&keep](const std::shared_ptr<Record> &record) { return !keep(*record); });
    return records;
}
