#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "LocalStore.h"
#include "local-store/StoreClient.h"

// A store with the shipped data and its state in memory, listening on loopback, and a client of it.
class ShippedStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        store = LocalStore::create(LocalStore::shippedDataFolder(), &error);
        ASSERT_TRUE(store) << error.toStdString();
        ASSERT_NE(store->listen(0), 0);
        client = std::make_unique<StoreClient>(store->origin());
    }

    std::unique_ptr<LocalStore> store;
    std::unique_ptr<StoreClient> client;
};
